// The state of the plot tools that the rest of the program consults: which plot menu is shown, and
// whether a zoom or crosshair dialog has taken the mouse.
#pragma once

namespace solvane {

struct expr_node;

enum class plot_edit_menu { graphics, xy, polar, contour, surface };

enum class plot_mouse_mode {
    none,
    zoom_open,
    xy_unzoomed,
    xy_zoomed,
    xy_full_view,
    polar_unzoomed,
    polar_zoomed,
    polar_full_view,
    xy_crosshair,
    polar_crosshair,
};

enum class plot_mouse_event { down = 1, move, up };

[[nodiscard]] plot_edit_menu get_plot_edit_menu();
void set_plot_edit_menu(plot_edit_menu menu);

// These put the named menu in the menu bar's graphics position, and record it.
void use_xy_edit_menu();
void use_polar_edit_menu();
void use_contour_edit_menu();
void use_surface_edit_menu();
void use_graphics_menu();
void restore_graphics_menu();

// The menu that fits an equation's top expression; nothing happens unless that is a plot.
void load_plot_edit_menu(const expr_node* top);

[[nodiscard]] plot_mouse_mode get_plot_mouse_mode();
void set_plot_mouse_mode(plot_mouse_mode mode);

// True while a zoom dialog is open, whatever it has applied.
[[nodiscard]] bool zoom_dialog_open();

// True when an X-Y or polar plot is being zoomed: a click is then the tracker's, and selects nothing.
[[nodiscard]] bool plot_mouse_mode_active();

[[nodiscard]] bool get_xy_crosshair_open();
[[nodiscard]] bool get_polar_crosshair_open();
void set_xy_crosshair_open(bool open);
void set_polar_crosshair_open(bool open);

// A mouse action inside the edited X-Y or polar plot, in document coordinates.
void plot_zoom_track_mouse(plot_mouse_event event, int x, int y);

// Moves the equation cursor up to the plot's own node and repaints the plot.
void plot_select_whole();

// Lays the edited plot out again and repaints it.
void redraw_current_plot();

} // namespace solvane
