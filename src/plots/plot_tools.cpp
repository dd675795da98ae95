// Keeps the state of the plot tools, and exchanges the plot menus.
#include "plots/plot_tools.h"

#include "core/documents/draw_origin.h"
#include "core/regions/region.h"
#include "core/tree/expr_node.h"
#include "equation/edit/cursor.h"
#include "equation/edit/editor_state.h"
#include "equation/edit/equation_region.h"
#include "plots/plot3d_format.h"
#include "plots/plot_format.h"
#include "plots/plot_nodes.h"
#include "shell/services.h"

namespace solvane {
namespace {

// Holds one shared record of the shown plot menu, the mouse mode and the two crosshair flags,
// which the rest of the program reads and sets through small accessors. Menu changes that must be
// visible go through one helper, which swaps the popup and records the choice together. Redrawing
// works on the equation being edited.
struct plot_tool_state {
    plot_edit_menu menu = plot_edit_menu::graphics;
    plot_mouse_mode mouse_mode = plot_mouse_mode::none;
    bool xy_crosshair_open = false;
    bool polar_crosshair_open = false;
};

plot_tool_state state;

void use_menu(graphics_menu popup, plot_edit_menu menu) {
    replace_graphics_menu(popup);
    set_plot_edit_menu(menu);
}

} // namespace

plot_edit_menu get_plot_edit_menu() {
    return state.menu;
}

// Records the choice without touching the menu bar; the use_ functions do both.
void set_plot_edit_menu(plot_edit_menu menu) {
    state.menu = menu;
}

void load_plot_edit_menu(const expr_node* top) {
    // A plot node is sorted by its format's kind, a surface node by the format kept in its text.
    if (node_is(top, node_kind::plot))
        (plot_region_kind(top) == plot_kind::polar ? use_polar_edit_menu : use_xy_edit_menu)();
    else if (node_is(top, node_kind::surface))
        (is_contour_format(top->text) ? use_contour_edit_menu : use_surface_edit_menu)();
}

void use_xy_edit_menu() {
    use_menu(graphics_menu::xy_plot, plot_edit_menu::xy);
}

void use_polar_edit_menu() {
    use_menu(graphics_menu::polar_plot, plot_edit_menu::polar);
}

void use_contour_edit_menu() {
    use_menu(graphics_menu::contour_plot, plot_edit_menu::contour);
}

void use_surface_edit_menu() {
    use_menu(graphics_menu::surface_plot, plot_edit_menu::surface);
}

void use_graphics_menu() {
    use_menu(graphics_menu::standard, plot_edit_menu::graphics);
}

// No earlier menu is remembered: the standard one comes back whatever was shown.
void restore_graphics_menu() {
    use_graphics_menu();
}

plot_mouse_mode get_plot_mouse_mode() {
    return state.mouse_mode;
}

void set_plot_mouse_mode(plot_mouse_mode mode) {
    state.mouse_mode = mode;
}

bool zoom_dialog_open() {
    // Relies on the enum's order: a mode declared between these two counts as zooming, while none
    // and the crosshair modes fall outside.
    return state.mouse_mode >= plot_mouse_mode::zoom_open && state.mouse_mode <= plot_mouse_mode::polar_full_view;
}

bool plot_mouse_mode_active() {
    return (state.menu == plot_edit_menu::xy || state.menu == plot_edit_menu::polar) && zoom_dialog_open();
}

bool get_xy_crosshair_open() {
    return state.xy_crosshair_open;
}

bool get_polar_crosshair_open() {
    return state.polar_crosshair_open;
}

void set_xy_crosshair_open(bool open) {
    state.xy_crosshair_open = open;
}

void set_polar_crosshair_open(bool open) {
    state.polar_crosshair_open = open;
}

void plot_select_whole() {
    if (expr_node* plot = edited_plot()) {
        set_eqn_cursor(nullptr, plot, caret_code::whole);
        redraw_current_plot();
    }
}

void redraw_current_plot() {
    eqn_region* equation = eqn_editor.edited_equation;
    if (equation == nullptr || equation->region == nullptr)
        return;
    // Has to stay in scope until the update is done, since the origin is changed on the next line.
    const saved_draw_origin origin;
    set_origin_for_box(equation->region->bounds);
    // Set before the update, which would otherwise have no request for a new layout.
    equation->flags.needs_layout = true;
    update_equation_region(equation, true);
}

} // namespace solvane
