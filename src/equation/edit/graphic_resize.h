// Resizing plots, pictures, objects and output tables with the mouse.
#pragma once

namespace solvane {

struct box;
struct region_record;

struct graphic_resize_info {
    bool resizable = false;
    bool keeps_aspect = false; // a polar plot
};

[[nodiscard]] graphic_resize_info graphic_region_resize_info(region_record* region);
void resize_graphic_region(region_record* region, const box& new_box);

} // namespace solvane
