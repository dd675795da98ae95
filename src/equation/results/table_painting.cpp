// The header bands, the lines and the numbers of an output table.
#include "equation/results/table_painting.h"

#include "equation/layout/glyphs.h"
#include "equation/results/table_model.h"
#include "graphics/draw/draw_outlines.h"
#include "graphics/draw/draw_text.h"

namespace solvane {

namespace {

// Paints a table that has been laid out, from the bottom layer up: header bands, then lines, then
// numbers. Positions come from the model's cell rectangles, and line_above and line_before turn
// these into the places of the lines, which also bound the bands and centre the header numbers. A
// scalar gets its number alone, and a table without a value a question mark.
constexpr color_value header_fill = make_color_value(192, 192, 192);
constexpr color_value grid_line = make_color_value(128, 128, 128);
constexpr color_value header_line = make_color_value(0, 0, 0);

constexpr int text_indent = 3;

// The lines that part the cells lie just outside them.
int line_above(const spdsht_model& model, int row) {
    // Both cases put the line one unit below the bottom of the row before: that is 2 above the
    // next top, as rows are 3 apart, and it is grid_size.height after the last row. Hence the
    // lines reach down to height + 1.
    return row < model.visible.row ? spdsht_cell_rect(model, {row, 0}).top - 2 : model.grid_size.height;
}

int line_before(const spdsht_model& model, int column) {
    return column < model.visible.column ? spdsht_cell_rect(model, {0, column}).left - 1 : model.grid_size.width - 1;
}

// Each line starts in a header band and runs on between the cells.
void draw_lines(const spdsht_model& model) {
    const int band_right = line_before(model, 0);
    const int band_bottom = line_above(model, 0);
    const int right = model.grid_size.width;
    const int bottom = model.grid_size.height + 1;

    for (int row = 1; row <= model.visible.row; ++row) {
        const int y = line_above(model, row);
        fill_block({y, 0, y + 1, band_right}, header_line);
        fill_block({y, band_right, y + 1, right}, grid_line);
    }
    for (int column = 0; column <= model.visible.column; ++column) {
        const int x = line_before(model, column);
        fill_block({0, x, band_bottom, x + 1}, header_line);
        fill_block({band_bottom, x, bottom, x + 1}, grid_line);
    }
    // These come last so that the header colour covers the ends of the grey lines where they meet
    // the edge of the band.
    fill_block({0, 0, 1, right}, header_line);
    fill_block({band_bottom, 0, band_bottom + 1, right}, header_line);
    fill_block({0, 0, bottom, 1}, header_line);
}

void draw_header(std::string_view number, int baseline, int left, int right) {
    // The 1 is there because the free space starts just after the left line. Between lines at 10
    // and 41, a text 20 wide starts at 16, with 5 free on either side.
    draw_number_text(baseline, (left + right + 1 - measure_number_text(number).width) / 2, number);
}

int baseline_of_row(const spdsht_model& model, int row) {
    return spdsht_cell_rect(model, {row, 0}).bottom - font_descent() - 2;
}

void draw_headers(const spdsht_model& model) {
    const int band_right = line_before(model, 0);
    const int band_bottom = line_above(model, 0);
    fill_block({0, 0, band_bottom, model.grid_size.width}, header_fill);
    fill_block({0, 0, model.grid_size.height, band_right}, header_fill);

    for (int column = 0; column < model.visible.column; ++column) {
        draw_header(model.column_header(column), band_bottom - font_descent(), line_before(model, column),
                    line_before(model, column + 1));
    }
    for (int row = 0; row < model.visible.row; ++row)
        draw_header(model.row_header(row), baseline_of_row(model, row), 0, band_right);
}

void draw_values(const spdsht_model& model) {
    for (int row = 0; row < model.visible.row; ++row) {
        // A scalar stands on the equation's own baseline, while matrix values share theirs with
        // the row's header number.
        const int baseline = model.is_matrix ? baseline_of_row(model, row) : spdsht_model_baseline(model);
        for (int column = 0; column < model.visible.column; ++column)
            draw_number_text(baseline, line_before(model, column) + 1 + text_indent, model.cells[row][column].text);
    }
}

} // namespace

void draw_table_grid(const spdsht_model& model) {
    // The layout leaves old cells in place when the value is gone, so they must not be drawn here.
    if (!model.active) {
        draw_text_at(spdsht_model_baseline(model), 0, "?");
        return;
    }
    if (model.is_matrix) {
        // The bands are filled over their whole area, and lines drawn earlier would vanish under
        // them.
        draw_headers(model);
        draw_lines(model);
    }
    draw_values(model);
}

} // namespace solvane
