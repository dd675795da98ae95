// The draw origin: the offset that turns a region's own coordinates, relative to its anchor point,
// into window coordinates. Region kinds draw through the helpers here.
#pragma once

#include "core/documents/grid.h"

#include <string_view>

namespace solvane {

struct box;

[[nodiscard]] sheet_point get_draw_origin();
void set_draw_origin(sheet_point origin);

// The origin for drawing the region of the current document that has this absolute box.
void set_origin_for_box(const box& bounds);

// Puts the origin back at the end of a scope.
class saved_draw_origin {
public:
    saved_draw_origin() = default;
    ~saved_draw_origin() { set_draw_origin(origin_); }
    saved_draw_origin(const saved_draw_origin&) = delete;
    saved_draw_origin& operator=(const saved_draw_origin&) = delete;

private:
    sheet_point origin_ = get_draw_origin();
};

// The drawing primitives with the origin added, in the current colour, line style and font.
void line_at_origin(int row1, int column1, int row2, int column2);
void move_to_at_origin(int row, int column); // sets the text position
void text_at_origin(std::string_view text);  // draws there and advances it

} // namespace solvane
