// The signs between operands. All are centred on the axis of the formula, the height of a fraction bar, and their
// straight parts are whole pixels so that they stay crisp on any screen, unless a small zoom makes a pixel too coarse.
#include "equation/layout/glyphs.h"

#include "core/documents/draw_origin.h"
#include "equation/layout/paint.h"
#include "graphics/draw/draw_outlines.h"
#include "graphics/draw/draw_text.h"
#include "graphics/fonts/font_styles.h"

#include <array>
#include <cmath>

namespace solvane {

namespace {

// In design units.
constexpr int half_sign = 3;
constexpr int bar_spacing = 3;
constexpr double slant_width = 0.85;
constexpr double dot_radius = 0.95;

// Rows grow downwards, so the axis lies above the baseline at a smaller row.
int axis_row(const sign_place& at) {
    return at.baseline - at.font.axis();
}

fine_point centre_of(const sign_place& at) {
    // The middle of a rule placed at this pixel, not the pixel itself, so that discs and slanted
    // strokes share their centre with the bars whatever the thickness of a rule.
    return {at.font.rule_middle(at.column), at.font.rule_middle(axis_row(at))};
}

// A slanted stroke between two points given in design units from a centre.
void draw_slant(fine_point centre, fine_point from, fine_point to, const glyph_metrics& font) {
    const double unit = font.unit();
    fill_stroke({centre.x + from.x * unit, centre.y + from.y * unit}, {centre.x + to.x * unit, centre.y + to.y * unit},
                slant_width * unit);
}

draw_rect bar_block(const sign_place& at, int row) {
    const int half = at.font.units(half_sign);
    const int top = at.font.rule_start(row);
    // The end column is not filled, so one is added and the bar reaches equally far to both sides.
    // With a half of 3 at column 20 it fills columns 17 to 23, seven pixels.
    return {top, at.column - half, top + at.font.rule(), at.column + half + 1};
}

void draw_bar(const sign_place& at, int row) {
    fill_sign_block(bar_block(at, row));
}

struct bar_rows {
    int upper;
    int lower;
};

bar_rows equals_rows(const sign_place& at) {
    const int spacing = at.font.units(bar_spacing);
    // An odd spacing puts its extra pixel above the axis: 3 gives rows 2 above and 1 below, while
    // 4 gives 2 above and 2 below.
    const int upper = axis_row(at) - (spacing + 1) / 2;
    return {upper, upper + spacing};
}

// `direction` is 1 for a point on the right, -1 for one on the left.
void draw_chevron(fine_point centre, double direction, double half_height, const glyph_metrics& font) {
    // A direction of -1 makes the reach negative, which mirrors both strokes. Each ends 0.1 past
    // the axis, on opposite sides, so that they overlap at the point instead of just touching.
    const double reach = direction * (half_sign + 0.3);
    draw_slant(centre, {-reach, -half_height}, {reach, 0.1}, font);
    draw_slant(centre, {-reach, half_height}, {reach, -0.1}, font);
}

void draw_or_equal_sign(const sign_place& at, double direction) {
    fine_point centre = centre_of(at);
    // Raised to make room for the bar: the lower end of the chevron is 2.6 - 1.5 = 1.1 units below
    // the axis, and the bar is 3 units below it.
    centre.y -= 1.5 * at.font.unit();
    draw_chevron(centre, direction, 2.6, at.font);
    draw_bar(at, axis_row(at) + at.font.units(half_sign));
}

} // namespace

void draw_horizontal_rule(int row, int left, int right, const glyph_metrics& font) {
    const int top = font.rule_start(row);
    // The column `right` is itself filled, hence the one added.
    fill_sign_block({top, left, top + font.rule(), right + 1});
}

void draw_vertical_rule(int column, int top, int bottom, const glyph_metrics& font) {
    const int left = font.rule_start(column);
    fill_sign_block({top, left, bottom + 1, left + font.rule()});
}

void draw_axis_rule(int baseline, int left, int right, const glyph_metrics& font) {
    draw_horizontal_rule(baseline - font.axis(), left, right, font);
}

void draw_minus_rule(int baseline, int left, int right, const glyph_metrics& font) {
    const sign_letters letters(sign_text::minus, baseline, right + 2);
    draw_axis_rule(baseline, left, right, font);
}

void draw_text_at(int baseline, int column, std::string_view text) {
    move_to_at_origin(baseline, column);
    text_at_origin(text);
}

void draw_sign_text_at(int baseline, int column, std::string_view text) {
    const font_tag tag = get_current_font();
    // The pop needs the same tag, so the current font is read before the symbol font is pushed.
    push_plain_symbol_font(tag);
    draw_text_at(baseline, column, text);
    pop_symbol_font(tag);
}

void draw_plus_sign(const sign_place& at) {
    // Exists until the function returns, so it also spans the object that draw_minus_sign makes
    // for itself.
    const sign_letters letters(sign_text::plus, at.baseline);
    const int half = at.font.units(half_sign);
    draw_minus_sign(at);
    // Both ends are filled, which gives 2 * half + 1 pixels, the length of the horizontal bar.
    draw_vertical_rule(at.column, axis_row(at) - half, axis_row(at) + half, at.font);
}

void draw_minus_sign(const sign_place& at) {
    const sign_letters letters(sign_text::minus, at.baseline);
    draw_bar(at, axis_row(at));
}

void draw_times_dot(const sign_place& at) {
    const sign_letters letters(sign_text::times, at.baseline);
    fill_disc(centre_of(at), dot_radius * at.font.unit());
}

void draw_cross_sign(const sign_place& at) {
    const sign_letters letters(sign_text::cross, at.baseline);
    constexpr double reach = 2.7;
    draw_slant(centre_of(at), {-reach, -reach}, {reach, reach}, at.font);
    draw_slant(centre_of(at), {-reach, reach}, {reach, -reach}, at.font);
}

void draw_equals_sign(const sign_place& at) {
    const sign_letters letters(sign_text::equals, at.baseline);
    const bar_rows rows = equals_rows(at);
    fill_sign_bars(std::array{bar_block(at, rows.upper), bar_block(at, rows.lower)});
}

void draw_bold_equals(const sign_place& at) {
    const sign_letters letters(sign_text::equals, at.baseline);
    const bar_rows rows = equals_rows(at);
    const int half = at.font.units(half_sign);
    const int rule = at.font.rule();
    std::array<draw_rect, 2> bars;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // Each bar is two rules thick and grows outwards, away from the other, so that the gap
        // between them stays open. With a rule of 1, bars for rows 10 and 13 fill rows 9 to 10 and
        // 13 to 14.
        const int top = i == 0 ? rows.upper - rule / 2 - rule : rows.lower - rule / 2;
        bars[i] = {top, at.column - half, top + 2 * rule, at.column + half + 1};
    }
    fill_sign_bars(bars);
}

void draw_not_equals_sign(const sign_place& at) {
    const sign_letters letters(sign_text::not_equal, at.baseline);
    draw_equals_sign(at);
    draw_slant(centre_of(at), {-2, 3.8}, {2, -4.8}, at.font);
}

void draw_define_sign(const sign_place& at) {
    const sign_letters letters(sign_text::define, at.baseline);
    // The bars move 2 units to the right and the colon 4 to the left. The bars then start about 1
    // unit left of the column, clear of the dots, whose right edge is about 3 units left of it.
    const sign_place equals{at.baseline, at.column + at.font.units(2), at.font};
    draw_equals_sign(equals);

    // The shift changes the column alone, so these rows are also those of the shifted bars, and
    // the dots sit level with them.
    const bar_rows rows = equals_rows(at);
    const double colon = at.font.rule_middle(at.column - at.font.units(4));
    for (const int row : {rows.upper, rows.lower})
        fill_disc({colon, at.font.rule_middle(row)}, dot_radius * at.font.unit());
}

void draw_global_define_sign(const sign_place& at) {
    const sign_letters letters(sign_text::global_define, at.baseline);
    const int spacing = at.font.units(bar_spacing);
    for (const int offset : {-spacing, 0, spacing})
        draw_bar(at, axis_row(at) + offset);
}

void draw_less_sign(const sign_place& at) {
    const sign_letters letters(sign_text::less, at.baseline);
    draw_chevron(centre_of(at), -1, half_sign, at.font);
}

void draw_greater_sign(const sign_place& at) {
    const sign_letters letters(sign_text::greater, at.baseline);
    draw_chevron(centre_of(at), 1, half_sign, at.font);
}

void draw_less_or_equal_sign(const sign_place& at) {
    const sign_letters letters(sign_text::less_or_equal, at.baseline);
    draw_or_equal_sign(at, -1);
}

void draw_greater_or_equal_sign(const sign_place& at) {
    const sign_letters letters(sign_text::greater_or_equal, at.baseline);
    draw_or_equal_sign(at, 1);
}

void draw_arrow(const sign_place& at) {
    const sign_letters letters(sign_text::arrow, at.baseline);
    const int half = at.font.units(2 * half_sign);
    // The last pixel column of the rule lies 1.5 pixels before the tip, so that its square end
    // does not stick out past the slanted strokes.
    draw_axis_rule(at.baseline, at.column - half, at.column + half - 1, at.font);
    const fine_point tip{at.column + half + 0.5, centre_of(at).y};
    draw_slant(tip, {-3.2, -2.6}, {0, 0.1}, at.font);
    draw_slant(tip, {-3.2, 2.6}, {0, -0.1}, at.font);
}

// A disc is filled round a point given in pixel centres, which lies half a pixel right of the same column given in
// pixel edges; a rule covers whole pixels from its start.
int times_dot_column(int ink_end, int ink_start, const glyph_metrics& font) {
    // With ink that ends at 10 and starts again at 21, and a rule_middle(0) of 0, the middle is
    // 15.5 and the dot goes to column 15.
    return static_cast<int>(std::lround((ink_end + ink_start) / 2.0 - (font.rule_middle(0) + 0.5)));
}

int plus_sign_column(int ink_end, int ink_start, const glyph_metrics& font) {
    // No half is taken off here: the same ink puts a plus at column 16, since lround takes 15.5
    // away from zero.
    return static_cast<int>(std::lround((ink_end + ink_start) / 2.0 - font.rule_middle(0)));
}

void draw_operator_placeholder(const sign_place& at) {
    // A font width of 12 gives 4. The lower limit of 2 keeps the box open in a tiny font, five
    // columns wide.
    const int half_width = std::max(at.font.width / 3, 2);
    draw_rect_lines(at.baseline - at.font.height / 2, at.column - half_width, at.baseline - 1, at.column + half_width);
}

} // namespace solvane
