// Formatting, measuring and drawing a result in the line of its equation.
#include "equation/results/inline_result.h"

#include "core/base/status_bar.h"
#include "core/base/text.h"
#include "core/tree/eqn_region.h"
#include "core/tree/expr_node.h"
#include "equation/layout/glyphs.h"
#include "equation/layout/layout_rules.h"
#include "equation/results/number_markup.h"
#include "equation/results/shown_value.h"
#include "eval/units/dimensions.h"
#include "eval/values/checked_arithmetic.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "graphics/draw/draw_outlines.h"
#include "graphics/draw/draw_text.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace solvane {

namespace {

// Rows and columns beyond these are left out; one more holds the ellipsis.
constexpr int most_shown = 200;

// A taller matrix is not centred on the line: it hangs from it with this many rows above.
constexpr int most_centred_rows = 10;
constexpr int rows_above_line = 5;

constexpr std::size_t elements_between_polls = 32;

bool is_single(const result_layout& layout) {
    return layout.rows == 1 && layout.columns == 1;
}

int sum_of(const std::vector<int>& lengths, int count) {
    return std::accumulate(lengths.begin(), lengths.begin() + count, 0);
}

// ---- Formatting

std::string element_text(complex_number z, const result_format_settings& format, bool single) {
    const auto number_text = single ? format_result_number : format_element_number;
    // Comes first, so that the tests for zero below see the adjusted value.
    z = apply_complex_tolerance(z, format.complex_tolerance);
    // The real part is left out when it is zero beside an imaginary part, and kept when both are
    // zero, so that a plain 0 still shows. With i as the letter, an imaginary part of -1 alone
    // gives "-i": the sign is added here from the value, and a 1 is dropped.
    std::string text = z.re != 0 || z.im == 0 ? number_text(z.re, format) : "";

    const std::string imaginary = z.im != 0 ? number_text(std::abs(z.im), format) : "";
    if (!imaginary.empty()) {
        if (z.im < 0)
            text += text.empty() ? "-" : " - ";
        else if (!text.empty())
            text += " + ";
        text += imaginary == "1" ? "" : imaginary;
        text += format.imaginary_letter;
    }
    if (text.empty())
        return single ? "0" : " 0";
    return text;
}

// False when the user interrupts, or the division by the units overflows.
bool format_elements(result_layout& layout, const expr_node& part, const value_entry& value) {
    const result_format_settings format = numfmt_word_fields(part.wide_value);
    const double scale = unit_scale_of(&part);
    // Goes column by column. draw_elements walks the texts in this order, so the two loops have to
    // agree.
    for (int column = 0; column < layout.columns; ++column) {
        for (int row = 0; row < layout.rows; ++row) {
            // The text about to be made is counted, so the first poll comes before the 32nd
            // element and a single result is not polled at all.
            if ((layout.texts.size() + 1) % elements_between_polls == 0 && poll_interrupt())
                return false;
            complex_number z = value_element(value, row, column);
            if (scale != 1)
                z = {checked_divide(z.re, scale), checked_divide(z.im, scale)};
            // Tested before the text is made, so that a quotient that failed does not end up in
            // the layout.
            if (eval_state.error_count != 0)
                return false;

            const text_size size =
                measure_number_text(layout.texts.emplace_back(element_text(z, format, is_single(layout))));
            layout.column_widths[column] = std::max(layout.column_widths[column], size.width);
            layout.row_heights[row] = std::max(layout.row_heights[row], size.height);
        }
    }
    return true;
}

std::shared_ptr<result_layout> build_result_layout(eqn_region& equation, expr_node& part, const value_entry& value) {
    auto layout = std::make_shared<result_layout>();
    // A matrix of 500 rows gets 201 here. The row at index 200 is formatted and measured like the
    // others, but draw_elements puts dots in its place.
    layout->rows = std::min(value_rows(value), most_shown + 1);
    layout->columns = std::min(value_columns(value), most_shown + 1);
    layout->row_heights.resize(layout->rows);
    layout->column_widths.resize(layout->columns);
    layout->units_text = result_units_text(node_dimensions(&part));
    layout->generation = format_generation();

    // An error left over from earlier work would make format_elements give up at its first
    // element.
    eval_state.error_count = 0;
    const bool slow = !is_single(*layout);
    const status_mode mode = slow ? status_set_mode(status_mode::wait) : status_current_mode();
    const bool formatted = format_elements(*layout, part, value);
    if (slow)
        status_set_mode(mode);
    if (formatted)
        return layout;

    // An interrupt and an overflow both end here. The part is made the current node for the
    // report, and the former one is put back afterwards.
    expr_node* const evaluated = std::exchange(eval_state.current_node, &part);
    report_math_error(&equation);
    eval_state.current_node = evaluated;
    return nullptr;
}

// ---- Geometry

int row_gap(const glyph_metrics& font) {
    return font.height / 2;
}

int matrix_height(const result_layout& layout, const glyph_metrics& font) {
    return sum_of(layout.row_heights, layout.rows) + (layout.rows - 1) * row_gap(font);
}

// The top of the numbers, from the baseline.
int matrix_top(const result_layout& layout, const glyph_metrics& font) {
    // A single row sits on the line: with a height of 16 and a descent of 4 it starts at -12 and
    // ends 4 below the baseline, where the font does.
    if (layout.rows == 1)
        return font.descent - layout.row_heights.front();
    // Take a font of height 20 and ascent 16. Three rows of 20 with gaps of 10 are 80 high, and
    // the top is (20 - 80) / 2 - 16 = -46. The matrix spans -46 to 34, so its middle is at -6, as
    // is that of a line from -16 to 4.
    if (layout.rows <= most_centred_rows)
        return (font.height - matrix_height(layout, font)) / 2 - font.ascent;
    // Five rows and the four gaps between them end at the top of the line, and the rest hangs
    // below. There are more than ten rows here, so five heights can be read.
    return -sum_of(layout.row_heights, rows_above_line) - (rows_above_line - 1) * row_gap(font) - font.ascent;
}

// The same gap lies before each column, and before the closing parenthesis.
int column_gap(const glyph_metrics& font) {
    return 3 * font.width / 2;
}

int matrix_width(const result_layout& layout, const glyph_metrics& font) {
    // A single number has no parentheses and needs no gaps. Two columns get three.
    const int gaps = is_single(layout) ? 0 : (layout.columns + 1) * column_gap(font) + 1;
    return sum_of(layout.column_widths, layout.columns) + gaps;
}

box result_box(const result_layout& layout) {
    const glyph_metrics font = current_glyph_metrics();
    const text_size units = measure_number_text(layout.units_text);
    const int top = matrix_top(layout, font);
    return centred_box(std::min(top, font.descent - units.height), top + matrix_height(layout, font),
                       matrix_width(layout, font) + units.width);
}

// ---- Drawing

void draw_ellipsis(int baseline, int column, bool across, const glyph_metrics& font) {
    const double step = font.width / 2.0 + 1;
    const sign_letters letters(across ? sign_text::ellipsis : sign_text::vertical_ellipsis, baseline);
    for (int dot = 0; dot < 3; ++dot) {
        const double along = dot * step;
        fill_disc({column + (across ? 1 + along : 1.5 * font.width), baseline - 1 - (across ? 0 : along)},
                  0.8 * font.unit());
    }
}

void draw_elements(const result_layout& layout, const box& matrix, const glyph_metrics& font) {
    auto text = layout.texts.begin();
    int left = matrix.left + column_gap(font);
    for (int column = 0; column < layout.columns; ++column) {
        int top = matrix.top;
        // The iterator also moves on in cells that show dots, since these have a text of their
        // own.
        for (int row = 0; row < layout.rows; ++row, ++text) {
            const int baseline = top + layout.row_heights[row] - font.descent;
            // The corner cell, in the last row and the last column at once, gets horizontal dots.
            if (row == most_shown || column == most_shown)
                draw_ellipsis(baseline, left, column == most_shown, font);
            else
                draw_number_text(baseline, left, *text);
            top += layout.row_heights[row] + row_gap(font);
        }
        left += layout.column_widths[column] + column_gap(font);
    }
}

} // namespace

void layout_inline_result(eqn_region* equation, expr_node* leaf) {
    // draw_result_layout and result_ink_end choose the same font, since the widths measured here
    // have to fit what they draw and compute.
    const font_scope constants(font_tag::constants);
    // A reference to the equation's own pointer, so a reset or a new layout takes effect there.
    // The texts are reused while the format generation is the same and no layout is pending, but
    // the box is worked out each time. A failed build leaves the pointer null and the leaf's box
    // as it was.
    std::shared_ptr<result_layout>& layout = equation->result_layout;
    const value_entry* value = value_of_result(leaf);
    if (value == nullptr)
        layout.reset();
    else if (!layout || layout->generation != format_generation() || equation->flags.needs_layout)
        layout = build_result_layout(*equation, *leaf->parent, *value);
    if (layout)
        leaf->layout_box = result_box(*layout);
}

void draw_result_layout(const eqn_region* equation, const expr_node* leaf) {
    const font_scope constants(font_tag::constants);
    const glyph_metrics font = current_glyph_metrics();
    // The caller must make sure that there is a layout, as after a successful
    // layout_inline_result.
    const result_layout& layout = *equation->result_layout;
    box matrix = leaf->layout_box;
    // The leaf's box takes in the units too, so the top and the right side are set again from the
    // numbers alone.
    matrix.top = matrix.anchor_row + matrix_top(layout, font);
    matrix.right = matrix.left + matrix_width(layout, font);

    if (is_single(layout)) {
        const std::optional<int> number_ink = draw_number_text(matrix.anchor_row, matrix.left, layout.texts.front());
        // The units are told where the ink of the number ends, because they follow it directly. In
        // a matrix a parenthesis stands between them.
        draw_number_text(matrix.anchor_row, matrix.right, layout.units_text, number_ink);
        return;
    }
    draw_number_text(matrix.anchor_row, matrix.right, layout.units_text);
    draw_elements(layout, matrix, font);
    if (layout.rows == 1)
        draw_short_parens(matrix, true);
    else
        draw_round_parens(matrix, true, font);
}

std::optional<int> result_ink_end(const eqn_region& equation, const expr_node& leaf) {
    const result_layout* layout = equation.result_layout.get();
    if (leaf.table != nullptr || layout == nullptr || !is_single(*layout))
        return std::nullopt;
    const font_scope constants(font_tag::constants);
    const int left = leaf.layout_box.left;
    // Units come last on the line, so their ink decides when they have any; otherwise the ink of
    // the number does. Both are measured from the left edge of the leaf's box.
    if (const std::optional<int> units = number_text_ink_end(layout->units_text))
        return left + matrix_width(*layout, current_glyph_metrics()) + *units;
    const std::optional<int> number = number_text_ink_end(layout->texts.front());
    return number ? std::optional<int>(left + *number) : std::nullopt;
}

std::optional<std::string> format_result_text(const expr_node* evaluation) {
    if (!node_is(evaluation, node_kind::compute) || !node_is(evaluation->right, node_kind::ovalue))
        return std::nullopt;
    const expr_node* part = evaluation->right;
    if (part->value == nullptr || !part->value->entry.is_scalar())
        return std::nullopt;

    const value_entry& value = part->value->entry;
    const double scale = unit_scale_of(part);
    // Gives up to 16 significant digits whatever format the result is shown in, and adds no units.
    // With a scale of 1, a value that has just an imaginary part of 2 becomes "0.0 + 2*i".
    std::string text = value.has_real() ? format_text("%.16g", value.re / scale) : "0.0";
    if (value.has_imaginary())
        text += format_text(" + %.16g*i", value.im / scale);
    return text;
}

} // namespace solvane
