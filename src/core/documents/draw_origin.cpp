// The draw origin, and the drawing primitives that add it.

#include "core/documents/draw_origin.h"

#include "core/documents/view.h"
#include "graphics/draw/draw_shapes.h"
#include "graphics/draw/draw_text.h"

namespace solvane {
namespace {

sheet_point draw_origin;

} // namespace

sheet_point get_draw_origin() {
    return draw_origin;
}

void set_draw_origin(sheet_point origin) {
    draw_origin = origin;
}

void set_origin_for_box(const box& bounds) {
    draw_origin = doc_to_window(anchor_point(bounds));
}

void line_at_origin(int row1, int column1, int row2, int column2) {
    draw_styled_line(row1 + draw_origin.row, column1 + draw_origin.column, row2 + draw_origin.row,
                     column2 + draw_origin.column);
}

void move_to_at_origin(int row, int column) {
    set_text_position(row + draw_origin.row, column + draw_origin.column);
}

void text_at_origin(std::string_view text) {
    draw_text_run(text);
}

} // namespace solvane
