// Building the visible cells of an output table, fitting them into its size, and their geometry.
#include "equation/results/table_model.h"

#include "core/base/messages.h"
#include "equation/results/shown_value.h"
#include "graphics/draw/draw_text.h"
#include "platform/window.h"

#include <algorithm>
#include <numeric>

namespace solvane {

namespace {

// Turns a value into a grid of formatted cells that fits a size limit. A layout formats a window
// of cells from model.first on, measures it, and drops rows and columns from its end until grid
// and scroll bars fit or one is left; a held table is then stretched back to its earlier size.
// Baseline, cell rectangles and hit testing read the lengths that this leaves in the model, so
// they need a layout first. Resizing changes the limit and the first cell and ends the hold, but
// shows only after the next layout.
constexpr int cell_margin = 3;
constexpr int narrowest_text = 20;
constexpr int row_header_margin = 4;
constexpr int column_gap = 1;
constexpr int row_gap = 3;

// A table with this many rows in view hangs from the line, whose baseline passes under its sixth row.
constexpr int fewest_hanging_rows = 10;
constexpr int row_on_baseline = 5;

std::string spdsht_format_number(double x, const result_format_settings& format) {
    const std::string text = format_result_number(x, format);
    return text.empty() ? "0" : text;
}

// A number too large for its units reads "overflow", as the result does when it stands in the line.
spdsht_value_cell make_cell(const table_source& source, table_cell index) {
    const std::optional<complex_number> z =
        in_result_units(value_element(*source.value, index.row, index.column), source.scale);
    spdsht_value_cell cell;
    cell.text = z ? spdsht_format_value_cell(*z, source.format) : message_text(message::overflow);
    cell.size = measure_number_text(cell.text);
    // This margin is part of the stored width, and spdsht_cell_rect adds another one. A text 10
    // wide counts as 20, is stored as 23 and gets a rectangle 26 wide.
    cell.size.width = std::max(cell.size.width, narrowest_text) + cell_margin;
    return cell;
}

// Formats as many cells as would fit if all were of the smallest size.
void spdsht_fill_cells(spdsht_model& model, const table_source& source) {
    // Headers and scroll bars are not counted here; fit_window drops what turns out not to fit.
    // With a limit of 180 and a font height of 12, 180 / (12 + 3 + 3) gives 10 rows.
    const int most_rows = model.size_limit.height / (font_height() + cell_margin + row_gap);
    const int most_columns = model.size_limit.width / (narrowest_text + 2 * cell_margin + column_gap);
    // std::clamp needs an upper bound of at least 1. For a matrix that is not empty this holds,
    // because spdsht_model_layout has already moved a first cell beyond the end back to 0.
    model.visible = {std::clamp(most_rows, 1, model.count.row - model.first.row),
                     std::clamp(most_columns, 1, model.count.column - model.first.column)};
    model.cells.assign(model.visible.row, {});
    for (int row = 0; row < model.visible.row; ++row) {
        for (int column = 0; column < model.visible.column; ++column)
            model.cells[row].push_back(make_cell(source, {model.first.row + row, model.first.column + column}));
    }
}

void spdsht_layout_headers(spdsht_model& model) {
    model.column_header_height = font_height();
    for (int column = 0; column < model.visible.column; ++column) {
        const int width = measure_number_text(model.column_header(column)).width;
        model.column_widths[column] = std::max(model.column_widths[column], width);
    }
    // The widest number is at one of the two ends.
    model.row_header_width = std::max(measure_number_text(model.row_header(0)).width,
                                      measure_number_text(model.row_header(model.visible.row - 1)).width) +
                             cell_margin;
}

void set_size_from_cells(spdsht_model& model) {
    const draw_rect last = spdsht_cell_rect(model, {model.visible.row - 1, model.visible.column - 1});
    const int bar = platform::scroll_bar_thickness();
    // The extra 1 leaves room for the closing lines. Each bar adds to the other dimension: hidden
    // rows call for a vertical bar, which makes the table wider.
    model.grid_size = {last.right + 1, last.bottom + 1};
    model.size = {model.grid_size.width + (model.vertical_scroll_needed() ? bar : 0),
                  model.grid_size.height + (model.horizontal_scroll_needed() ? bar : 0)};
}

void measure_window(spdsht_model& model) {
    model.row_heights.assign(model.visible.row, 0);
    model.column_widths.assign(model.visible.column, 0);
    for (int row = 0; row < model.visible.row; ++row) {
        for (int column = 0; column < model.visible.column; ++column) {
            const text_size& size = model.cells[row][column].size;
            model.row_heights[row] = std::max(model.row_heights[row], size.height);
            model.column_widths[column] = std::max(model.column_widths[column], size.width);
        }
    }
    model.row_header_width = 0;
    model.column_header_height = 0;
    if (model.is_matrix)
        spdsht_layout_headers(model);
    set_size_from_cells(model);
}

void fit_rows(spdsht_model& model) {
    // Starts again from all formatted rows, since a narrower window may have lower rows and so
    // room for more of them.
    model.visible.row = static_cast<int>(model.cells.size());
    measure_window(model);
    while (model.size.height > model.size_limit.height && model.visible.row > 1) {
        --model.visible.row;
        measure_window(model);
    }
}

// A column that is left out may have held a row's tallest text, so the rows are fitted anew each time.
void fit_window(spdsht_model& model) {
    fit_rows(model);
    while (model.size.width > model.size_limit.width && model.visible.column > 1) {
        // Leaving out the first column can also bring in the horizontal bar, which takes height
        // away from the rows.
        --model.visible.column;
        fit_rows(model);
    }
}

// Shares the room that is missing among the rows or the columns.
void stretch(std::vector<int>& lengths, int missing) {
    for (int remaining = static_cast<int>(lengths.size()); remaining > 0 && missing > 0; --remaining) {
        // Dividing by the entries still to come leaves no remainder at the end: 10 missing over
        // three lengths adds 3, 3 and 4. A missing length of 0 or less changes nothing.
        const int share = missing / remaining;
        lengths[lengths.size() - remaining] += share;
        missing -= share;
    }
}

int length_before(const std::vector<int>& lengths, int index, int spacing) {
    return std::accumulate(lengths.begin(), lengths.begin() + index, index * spacing);
}

// When a table that shows its last row or column grows, it shows earlier ones.
void scroll_back_for_growth(int& first, int visible, int count, int length, int growth) {
    // The average length of a visible row or column, with headers and bars included. At 200 for 5
    // columns it is 40, so a growth of 80 adds 2; a table at columns 6 to 10 of 11 then starts at
    // 4.
    const int pitch = visible > 0 ? length / visible : 0;
    if (pitch == 0)
        return;
    const int added = growth / pitch;
    if (first + visible + added > count)
        first = std::max(first - added, 0);
}

} // namespace

std::string spdsht_model::row_header(int visible_row) const {
    // The sum is made in long long because an origin near the limit of int would overflow it.
    return std::to_string(static_cast<long long>(origin) + first.row + visible_row);
}

std::string spdsht_model::column_header(int visible_column) const {
    return std::to_string(static_cast<long long>(origin) + first.column + visible_column);
}

void spdsht_model_layout(spdsht_model& model, const table_source& source) {
    model.active = source.value != nullptr;
    model.is_matrix = model.active && source.value->is_array();
    if (!model.active) {
        // Equal counts make both scroll tests false, so a table without a value asks for no bars.
        model.count = model.visible;
        model.size = model.grid_size = {text_width("?"), font_height()};
        return;
    }

    model.origin = source.origin;
    model.count = {value_rows(*source.value), value_columns(*source.value)};
    // The choice of first cell outlasts a layout, and the new value may have fewer rows than the
    // one it was made for.
    if (model.first.row >= model.count.row)
        model.first.row = 0;
    if (model.first.column >= model.count.column)
        model.first.column = 0;
    spdsht_fill_cells(model, source);
    fit_window(model);

    if (model.held) {
        // Only a table that came out smaller grows here; a larger one keeps its size. The size
        // must be computed again afterwards, since it comes from the lengths just changed.
        stretch(model.column_widths, model.held->size.width - model.size.width);
        stretch(model.row_heights, model.held->size.height - model.size.height);
        set_size_from_cells(model);
    }
}

int spdsht_model_baseline(const spdsht_model& model) {
    if (!model.active)
        return font_ascent();
    if (!model.is_matrix)
        return spdsht_cell_rect(model, {}).bottom - font_descent();
    // This comes before the row count, because scrolling can change how many rows fit, and
    // crossing the limit of ten would make the table jump.
    if (model.held)
        return model.held->baseline;
    if (model.visible.row < fewest_hanging_rows)
        return model.size.height / 2;
    return spdsht_cell_rect(model, {row_on_baseline, 0}).bottom;
}

draw_rect spdsht_cell_rect(const spdsht_model& model, table_cell visible) {
    // With no row header and two stored widths of 23, the first cell runs from 4 to 30 and the
    // second starts at 31, which leaves the gap of 1.
    const int left = model.row_header_width + row_header_margin +
                     length_before(model.column_widths, visible.column, cell_margin + column_gap);
    const int top =
        model.column_header_height + row_gap + length_before(model.row_heights, visible.row, cell_margin + row_gap);
    return {top, left, top + model.row_heights[visible.row] + cell_margin,
            left + model.column_widths[visible.column] + cell_margin};
}

table_cell spdsht_hit_cell(const spdsht_model& model, int x, int y) {
    // The index moves on while the next cell starts at or before the point. A gap therefore
    // belongs to the cell before it, and a point beyond the grid to the last visible cell.
    table_cell hit{-1, -1};
    while (hit.row + 1 < model.visible.row && spdsht_cell_rect(model, {hit.row + 1, 0}).top <= y)
        ++hit.row;
    while (hit.column + 1 < model.visible.column && spdsht_cell_rect(model, {0, hit.column + 1}).left <= x)
        ++hit.column;
    return hit;
}

std::string spdsht_format_value_cell(complex_number z, const result_format_settings& format) {
    z = apply_complex_tolerance(z, format.complex_tolerance);
    std::string real = spdsht_format_number(z.re, format);
    const std::string imaginary = z.im != 0 ? format_result_number(z.im, format) : "";
    // A nonzero imaginary part may still format to nothing, and then no letter must follow.
    // Otherwise parts that read "3" and "-2" give "3-2i", the minus serving as the joining sign.
    if (imaginary.empty())
        return real;
    if (z.re == 0)
        return imaginary + format.imaginary_letter;
    return real + (imaginary.starts_with('-') ? "" : "+") + imaginary + format.imaginary_letter;
}

void spdsht_model_resize(spdsht_model& model, int dx, int dy) {
    // The new limit starts from the present size, not from the old limit, which the table may not
    // have filled.
    model.size_limit = {std::max(model.size.width + dx, 1), std::max(model.size.height + dy, 1)};
    model.held.reset();
    scroll_back_for_growth(model.first.column, model.visible.column, model.count.column, model.size.width, dx);
    scroll_back_for_growth(model.first.row, model.visible.row, model.count.row, model.size.height, dy);
}

} // namespace solvane
