// Choosing the drawing target, and mapping the document window for its zoom.
#include "graphics/draw/draw_state.h"

#include "core/base/messages.h"
#include "core/documents/document.h"
#include "core/documents/document_windows.h"
#include "core/documents/view.h"
#include "equation/edit/editor_state.h"
#include "equation/results/output_table.h"
#include "graphics/draw/draw_text.h"
#include "platform/surface.h"
#include "platform/window.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace solvane {

namespace {

// Picks the surface that receives drawing from the mode flags in draw_state, and fits the window's
// mapping and the crosshair to the document's zoom. The choice is made afresh at each call, so a
// change of mode holds from the next primitive on. Between calls the layer keeps a scratch
// surface, made when first needed, and a stack of mappings that save_map_mode pushes and
// restore_map_mode pops. release_draw_objects drops them along with the measured fonts, after
// which dInit may run again.
struct target_state {
    bool initialized = false;
    std::unique_ptr<platform::surface> scratch;
    std::vector<platform::mapping> saved_mappings;
};

target_state targets;

platform::surface& or_scratch(platform::surface* surface) {
    if (surface != nullptr)
        return *surface;
    if (!targets.scratch)
        targets.scratch = platform::make_offscreen_surface({1, 1});
    return *targets.scratch;
}

} // namespace

void dInit() {
    if (is_printing()) {
        report_internal_error("(WARNING): dInit called when printing");
        return;
    }
    if (targets.initialized) {
        report_internal_error("(WARNING) -- dInit called more than once ");
        return;
    }
    compute_crosshair_size(false);
    targets.initialized = true;
}

void release_draw_objects() {
    targets = {};
    forget_measured_fonts();
}

platform::surface& select_draw_target() {
    // The order of the tests is the precedence. A mode that is set without its surface ends in the
    // scratch surface, not in the window.
    if (draw_state.recording)
        return or_scratch(draw_state.recording_dc);
    if (draw_state.printing)
        return or_scratch(draw_state.previewing ? draw_state.preview_dc : draw_state.printer_dc);
    if (draw_state.offscreen)
        return or_scratch(draw_state.offscreen_dc);
    return document_surface();
}

platform::surface& document_surface() {
    if (copying_window())
        return *draw_state.window_copy_dc;
    platform::window* window = document_window(this_document);
    return or_scratch(window != nullptr ? &window->canvas() : nullptr);
}

void save_map_mode() {
    if (is_printing())
        return;
    platform::mapping& mapping = document_surface().state.mapping;
    // `mapping` refers into the surface's own state, so a copy must be pushed before the reset
    // below.
    targets.saved_mappings.push_back(mapping);
    mapping = {};
}

void restore_map_mode() {
    // Mirrors the test in save_map_mode. Printing must not start or end between the two calls, or
    // the stack gets out of step.
    if (is_printing() || targets.saved_mappings.empty())
        return;
    document_surface().state.mapping = targets.saved_mappings.back();
    targets.saved_mappings.pop_back();
}

void reset_drawing_target() {
    set_current_font(font_tag::variables);
    platform::window* window = document_window(this_document);
    if (window != nullptr && in_book_window()) {
        window->edge_scroll_bar(platform::orientation::horizontal).set_range(0, book_scroll_range);
        window->edge_scroll_bar(platform::orientation::vertical).set_range(0, book_scroll_range);
    }
    compute_crosshair_size(true);
}

void set_document_zoom_mapping() {
    const int zoom = doc_zoom(this_document);
    platform::mapping mapping;
    if (zoom != normal_zoom) {
        // normal_zoom units cover zoom pixels, so a zoom of twice normal_zoom shows a unit as two
        // pixels.
        mapping.window_extent = {normal_zoom, normal_zoom};
        mapping.viewport_extent = {zoom, zoom};
    }
    document_surface().state.mapping = mapping;
    compute_crosshair_size(true);
    spdsht_reposition(eqn_editor.cursorBoxNode);
}

void compute_crosshair_size(bool zoomed) {
    const auto half_arm = [zoomed](int grid_step) {
        // A grid step of 5 gives a half arm of 2 before the zoom; should the zoom shrink that to
        // 0, it is raised to 1.
        return std::max(zoomed ? zoom_length(this_document, grid_step / 2) : grid_step / 2, 1);
    };
    draw_state.crosshair = {half_arm(grid_step_x), half_arm(grid_step_y)};
}

} // namespace solvane
