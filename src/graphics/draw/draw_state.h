// The state of the drawing layer: which target receives the primitives, the document's units, and the zoom mapping.
//
// Callers hold no surface. They switch the layer into a mode (recording, printing, previewing, off screen) by setting
// its flag and its surface here, and then call primitives.
#pragma once

#include "core/documents/grid.h"
#include "graphics/draw/colors.h"
#include "graphics/fonts/font_tag.h"

namespace solvane {

namespace platform {
class surface;
}

enum class line_style : int {
    solid = 0,
    dotted = 1,
    dashed = 2,
    dash_dot = 3,
};

// The half lengths of the crosshair's arms in screen pixels; an arm is 2 * half + 1 long.
struct crosshair_size {
    int half_x = grid_step_x / 2;
    int half_y = grid_step_y / 2;
};

struct drawing_state {
    // The modes, strongest first. Whoever sets a flag sets its surface too, owns it, and clears both afterwards.
    bool recording = false;
    platform::surface* recording_dc = nullptr;
    bool printing = false; // also set while previewing
    platform::surface* printer_dc = nullptr;
    bool previewing = false;
    platform::surface* preview_dc = nullptr;
    bool offscreen = false;
    platform::surface* offscreen_dc = nullptr;
    // Not a mode of its own: while it is set, what would go to the window goes to this copy of it, and the marks that
    // only the screen shows are left out.
    platform::surface* window_copy_dc = nullptr;

    bool band_has_text = true;
    bool band_has_graphics = true;
    bool color_printer = true;

    color_index current_color = color_index::equation;
    font_tag current_font_tag = font_tag::variables;
    line_style current_line_style = line_style::solid;

    // Where the next text run starts, and where the crosshair stands; in window coordinates.
    int text_x = 0;
    int text_y = 0;

    crosshair_size crosshair;
};

inline drawing_state draw_state;

// Sets the layer up at the engine's start, and releases what it holds at the engine's end.
void dInit();
void release_draw_objects();

// The surface that receives the primitives now: the recording, the preview page, the printer, the off-screen bitmap or
// the current document's window. Where that is missing, a scratch surface that measures but shows nothing.
platform::surface& select_draw_target();

// The current document's window, whatever the mode (or the scratch surface); while a copy of it is drawn, the copy.
platform::surface& document_surface();

// True while a copy of the window is drawn: the cursor, anchor dots, region frames and page lines are then not drawn,
// nor the grey that shows the regions.
[[nodiscard]] inline bool copying_window() {
    return draw_state.window_copy_dc != nullptr;
}

// True while printing or previewing.
[[nodiscard]] inline bool is_printing() {
    return draw_state.printing;
}

// Takes the zoom off the document window, and puts it back. The calls nest; they do nothing while printing.
void save_map_mode();
void restore_map_mode();

// Returns to the Variables font, gives a book page's scroll bars their range and fits the crosshair to the zoom.
void reset_drawing_target();

// The range of a book page's scroll bars.
inline constexpr int book_scroll_range = 1000;

// Maps the current document's window for the document's zoom, whatever the window's size.
void set_document_zoom_mapping();

void compute_crosshair_size(bool zoomed);

[[nodiscard]] inline crosshair_size get_crosshair_size() {
    return draw_state.crosshair;
}

inline void set_crosshair_size(crosshair_size size) {
    draw_state.crosshair = size;
}

} // namespace solvane
