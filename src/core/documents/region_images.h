// Dropping the pictures that regions keep of themselves.
#pragma once

#include <cstdint>

namespace solvane {

// After a scroll: only visible regions keep their bitmaps.
void discard_invisible_region_images(int doc);

// All regions of the current document, or the selected ones, are laid out afresh when next drawn.
void discard_all_region_images();
void discard_marked_region_images();

// For low memory: drops the pictures and cached values of every open document.
void release_all_region_caches();

// Draws the visible equations again that were painted from a bitmap while the view was scrolling.
void refresh_offscreen_equations();

// Changes a user colour (0x00BBGGRR) and repaints every document.
void reapply_colors_all_documents(int color_slot, std::uint32_t color, bool use_system);

} // namespace solvane
