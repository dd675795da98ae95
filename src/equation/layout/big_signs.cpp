// The signs that grow with their operands: parentheses, radicals, sums, products and integrals. Like the letters of a
// book face, their strokes swell and thin.
#include "equation/layout/glyphs.h"

#include "core/base/box.h"
#include "graphics/draw/draw_outlines.h"
#include "graphics/draw/draw_text.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace solvane {

namespace {

// Stroke widths, in design units.
constexpr double thin = 0.55;
// For the even strokes of a radical: the small tick and the long rise to the bar.
constexpr double medium = 0.85;
// The heaviest stroke, reached at the middle of an integral and in the falling stroke of a
// radical. The middle of a parenthesis takes nine tenths of it.
constexpr double thick = 1.45;

// Parentheses whose radius would be more than this many times their bulge look like bars; brackets take their place.
constexpr int flattest_paren = 50;

// Must stay even. The half integral takes curve_steps / 2 steps with t = 2 * step / curve_steps,
// which ends at exactly 1 for 24 but would stop at 0.96 for 25.
constexpr int curve_steps = 24;

// Outlines in the unit square.
constexpr auto sigma_outline = std::to_array<fine_point>({
    {0, 0},      {0.91, 0},     {1, 0.21},    {0.96, 0.21}, {0.9, 0.115},  {0.8, 0.065}, {0.66, 0.05},
    {0.2, 0.05}, {0.57, 0.485}, {0.16, 0.91}, {0.68, 0.91}, {0.82, 0.89},  {0.91, 0.84}, {0.96, 0.76},
    {1, 0.76},   {0.91, 1},     {0, 1},       {0, 0.975},   {0.42, 0.535}, {0, 0.025},
});

// One closed path, with y running downwards: the bar lies at the top, and the gap between the legs
// runs from x 0.25 to 0.75 below y 0.05.
constexpr auto pi_outline = std::to_array<fine_point>({
    {0, 0},        {1, 0},       {1, 0.04},     {0.91, 0.055}, {0.875, 0.1},  {0.875, 0.9}, {0.91, 0.945},
    {1, 0.96},     {1, 1},       {0.62, 1},     {0.62, 0.96},  {0.71, 0.945}, {0.75, 0.9},  {0.75, 0.05},
    {0.25, 0.05},  {0.25, 0.9},  {0.29, 0.945}, {0.38, 0.96},  {0.38, 1},     {0, 1},       {0, 0.96},
    {0.09, 0.945}, {0.125, 0.9}, {0.125, 0.1},  {0.09, 0.055}, {0, 0.04},
});

// Width and height are scaled separately, so the sign fills whatever box it is given. In a box
// from 10 to 30, x 0.5 lands on 20.
void fill_box_with(std::span<const fine_point> unit_outline, const box& area) {
    std::vector<fine_point> outline;
    for (const fine_point& point : unit_outline)
        outline.push_back(
            {area.left + point.x * (area.right - area.left), area.top + point.y * (area.bottom - area.top)});
    fill_outline(outline);
}

// A crescent whose back touches `edge`; `inwards` is 1 for the opening one and -1 for the closing one.
void draw_crescent(double edge, double inwards, const box& area, const glyph_metrics& font) {
    const double top = area.top + 1;
    const double height = area.bottom - area.top - 1;
    const double bulge = font.width / 2.0 + font.unit();
    // The taller it is, the straighter its middle, and the nearer to the ends the curving.
    const double flatness = std::clamp(height / font.height + 0.5, 2.0, 5.0);

    std::vector<stroke_point> line;
    for (int step = 0; step <= curve_steps; ++step) {
        const double along = -std::cos(std::numbers::pi * step / curve_steps); // from -1 to 1, closer at the ends
        // Zero at the middle and 1 at both ends. Halfway out it is 0.25 for a flatness of 2 but
        // about 0.03 for 5, which keeps the middle of a tall sign nearly straight.
        const double curl = std::pow(std::abs(along), flatness);
        const double width = std::lerp(thick * 0.9, thin, curl) * font.unit();
        // Half the width is added so that the back of the stroke, and not its centre line, follows
        // the edge while the thickness changes.
        line.push_back({{edge + inwards * (width / 2 + bulge * curl), top + height * (along + 1) / 2}, width});
    }
    fill_stroke(line);
}

void draw_square_bracket(int column, int tip_column, const box& area, const glyph_metrics& font) {
    draw_vertical_rule(column, area.top, area.bottom, font);
    // The arms are moved in by half the rule so that they stay within the area. For a rule of 3
    // pixels they are centred on top + 1 and bottom - 1. The tips may lie on either side of the
    // column, hence the ordering of the two ends.
    for (const int row : {area.top + font.rule() / 2, area.bottom - (font.rule() - 1) / 2})
        draw_horizontal_rule(row, std::min(column, tip_column), std::max(column, tip_column), font);
}

fine_point on_bezier(const std::array<fine_point, 4>& control, double t) {
    const double s = 1 - t;
    // Cubic weights, which add up to 1: t = 0 gives the first control point and t = 1 the last.
    const std::array weights{s * s * s, 3 * s * s * t, 3 * s * t * t, t * t * t};
    fine_point point;
    for (std::size_t i = 0; i < control.size(); ++i) {
        point.x += weights[i] * control[i].x;
        point.y += weights[i] * control[i].y;
    }
    return point;
}

// The upper half of an integral sign, from its middle at (0, 0) to the end of its hook.
std::vector<stroke_point> integral_half(double half_width, double half_height, double unit) {
    const double lean = half_width / 6;
    // Limited to the half height, so that the curve never begins below the sign's middle, however
    // small the sign is.
    const double hook = std::min(9 * unit, half_height);
    const std::array<fine_point, 4> control{{{lean, hook - half_height},
                                             {lean + 0.3 * unit, 2 * unit - half_height},
                                             {half_width - 2.6 * unit, -1.3 * unit - half_height},
                                             {half_width - 0.6 * unit, 1.2 * unit - half_height}}};
    // The stem is the straight stretch from this point to the first point of the curve.
    std::vector<stroke_point> line{{{0, 0}, (thick + 0.15) * unit}};
    for (int step = 0; step <= curve_steps / 2; ++step) {
        const double t = 2.0 * step / curve_steps;
        // Already down to the thin width at two thirds of the curve, and constant from there to
        // the tip.
        line.push_back({on_bezier(control, t), std::lerp(thick, thin, std::min(1.0, 1.5 * t)) * unit});
    }
    return line;
}

} // namespace

void draw_short_parens(const box& area, bool closing) {
    draw_sign_text_at(area.anchor_row, area.left + 1, "(");
    if (closing)
        draw_sign_text_at(area.anchor_row, area.right - text_width(")"), ")");
}

void draw_round_parens(const box& area, bool closing, const glyph_metrics& font) {
    const double height = area.bottom - area.top;
    const int bulge_pixels = font.width / 2 + 1;
    const double bulge = bulge_pixels;
    // The radius of the circle through both ends with this bulge. It only decides between the two
    // shapes, as the crescent has a curve of its own. With a bulge of 4 the limit is 204: a height
    // of 80 gives 202 and stays round, while 81 gives about 207 and gets brackets.
    const double radius = bulge / 2 + height * height / (8 * bulge);
    if (radius >= (flattest_paren + 1) * bulge) {
        draw_square_brackets(area, closing, font);
        return;
    }
    {
        // The inner block ends this letter before the one for the closing sign begins.
        const sign_letters letters("(", area.anchor_row);
        draw_crescent(area.left + font.units(1), 1, area, font);
    }
    if (closing) {
        const sign_letters letters(")", area.anchor_row);
        draw_crescent(area.right + 1 - font.units(1), -1, area, font);
    }
}

void draw_square_brackets(const box& area, bool closing, const glyph_metrics& font) {
    {
        const sign_letters letters("[", area.anchor_row);
        draw_square_bracket(area.left + font.units(1), area.left + font.units(4), area, font);
    }
    if (closing) {
        const sign_letters letters("]", area.anchor_row);
        draw_square_bracket(area.right - font.units(1), area.right - font.units(4), area, font);
    }
}

void draw_radical(const box& area, int operand_left, const glyph_metrics& font) {
    const double unit = font.unit();
    const int bar_row = area.top + font.height / 3;
    const double left = area.left;
    const double foot_y = area.bottom - unit;
    // The falling stroke takes at most 45 hundredths of the height and never more than 12 units,
    // so a tall radical grows in its rising stroke only.
    const double rise = std::min((foot_y - bar_row) * 0.45, 12 * unit);

    const fine_point shoulder{left + 2.4 * unit, foot_y - rise};
    const fine_point foot{left + 5.2 * unit, foot_y};
    const fine_point corner{operand_left - 0.7, font.rule_start(bar_row) + 0.15};
    {
        // The bar over the operand is no part of the letter, which would cover the operand's own.
        const sign_letters letters(sign_text::root, area.anchor_row);
        fill_stroke({left + 0.4 * unit, shoulder.y + 1.4 * unit}, shoulder, medium * unit);
        // Full thickness is held until just short of the foot, so that the stroke narrows only
        // where it meets the thin start of the rise.
        fill_stroke(std::array{stroke_point{shoulder, thick * unit},
                               stroke_point{{foot.x - 0.35 * unit, foot.y - 1.2 * unit}, thick * unit},
                               stroke_point{foot, thin * unit}});
        fill_stroke(foot, corner, medium * unit);
    }
    // Starts one column before the operand, overlapping the end of the rising stroke so that no
    // gap shows at the corner.
    draw_horizontal_rule(bar_row, operand_left - 1, area.right - 1, font);
}

void draw_vector_arrow(const box& area, const glyph_metrics& font) {
    const double unit = font.unit();
    const int row = area.top + font.units(4);
    // Over the operand, as the arrow is, and centred on its shaft.
    const sign_letters letters(sign_text::arrow, row + font.axis());
    draw_horizontal_rule(row, area.left, area.right - 1, font);
    const fine_point tip{area.right + 1.0, font.rule_middle(row)};
    // The third point lies 2.8 units behind the tip and the barbs 4 units, which notches the back
    // of the head around the shaft.
    fill_outline(std::array<fine_point, 4>{{tip,
                                            {tip.x - 4 * unit, tip.y - 2.4 * unit},
                                            {tip.x - 2.8 * unit, tip.y},
                                            {tip.x - 4 * unit, tip.y + 2.4 * unit}}});
}

void draw_sum_sign(const box& area) {
    fill_box_with(sigma_outline, area);
}

void draw_product_sign(const box& area) {
    fill_box_with(pi_outline, area);
}

void draw_integral_sign(const box& area, const glyph_metrics& font) {
    const fine_point middle{(area.left + area.right) / 2.0, (area.top + area.bottom) / 2.0};
    const std::vector<stroke_point> half = integral_half(middle.x - area.left, middle.y - area.top, font.unit());

    // The lower half is the upper one turned about the middle.
    std::vector<stroke_point> line;
    // Runs from the lower hook towards the middle and stops before the middle point itself, which
    // the next loop adds once. Together they make one unbroken stroke from bottom to top.
    for (auto point = half.rbegin(); point + 1 != half.rend(); ++point)
        line.push_back({{middle.x - point->at.x, middle.y - point->at.y}, point->width});
    for (const stroke_point& point : half)
        line.push_back({{middle.x + point.at.x, middle.y + point.at.y}, point.width});
    fill_stroke(line);

    const double radius = 1.05 * font.unit();
    // The stroke begins at the lower left hook and ends at the upper right one. Each disc is
    // shifted half its radius towards the sign's middle in both directions, so that it sits inside
    // the hook.
    fill_disc({line.front().at.x + radius / 2, line.front().at.y - radius / 2}, radius);
    fill_disc({line.back().at.x - radius / 2, line.back().at.y + radius / 2}, radius);
}

} // namespace solvane
