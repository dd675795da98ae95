// The modeless dialogs that work with the mouse in a plot: zoom and crosshair, each for X-Y and for polar plots.
#include "dialogs/plot_dialogs.h"

#include "core/base/number_text.h"
#include "core/base/status_bar.h"
#include "core/base/text.h"
#include "core/commands/command_queue.h"
#include "dialogs/modeless.h"
#include "eval/recalc/recalculation.h"
#include "exchange/clipboard.h"
#include "plots/plot_nodes.h"
#include "plots/plot_tools.h"
#include "plots/plot_tracking.h"
#include "resources/message.h"
#include "shell/services.h"

#include <algorithm>
#include <span>

namespace solvane {
namespace {

using namespace platform::controls;
using platform::dialog;
using platform::dialog_action;
using platform::dialog_event;

// Runs the modeless zoom and crosshair dialogs, which show values that the plot code reports
// through listeners as the mouse moves. Constant tables describe the X-Y and polar variants, and
// one set of functions serves both. Opening a dialog installs its listener and settles the mouse
// mode; closing it removes the listener and lets settle_mouse_mode choose again. Both zooms share
// one window, so they cannot be open together, while each crosshair has its own.
struct plot_tool_dialogs {
    modeless_dialog zoom;
    modeless_dialog xy_crosshair;
    modeless_dialog polar_crosshair;
};

// Listeners find their dialog through this object at each report instead of keeping a pointer to
// the form, and skip the report when get() gives null.
plot_tool_dialogs dialogs;

platform::control readout(platform::item_id id) {
    return edit(id).read_only().wide(18);
}

// The zoom has the mouse while it is open; after it, a crosshair that is still open gets it back.
void settle_mouse_mode() {
    if (zoom_dialog_open())
        return;
    // If both crosshairs are open, the X-Y one wins. With neither open, the mode goes back to
    // none.
    plot_mouse_mode mode = plot_mouse_mode::none;
    if (get_xy_crosshair_open())
        mode = plot_mouse_mode::xy_crosshair;
    else if (get_polar_crosshair_open())
        mode = plot_mouse_mode::polar_crosshair;
    set_plot_mouse_mode(mode);
}

// ---- Zoom

struct limit_field {
    platform::item_id id;
    double zoom_limits::*limit;
};

constexpr limit_field x_minimum{plot_zoom_control::x_minimum, &zoom_limits::x_minimum};
constexpr limit_field y_minimum{5502, &zoom_limits::y_minimum};
constexpr limit_field x_maximum{5503, &zoom_limits::x_maximum};
constexpr limit_field y_maximum{plot_zoom_control::y_maximum, &zoom_limits::y_maximum};
// The polar radius is carried in y_maximum, so the polar zoom needs no limits type of its own.
constexpr limit_field radius{5536, &zoom_limits::y_maximum};
constexpr limit_field xy_fields[] = {x_minimum, y_minimum, x_maximum, y_maximum};

// Handlers and listeners keep references to these tables, so a table must live as long as the
// program, as the two constants below do.
struct zoom_controls {
    std::span<const limit_field> fields;
    platform::item_id zoom;
    platform::item_id unzoom;
    platform::item_id full_view;
    bool polar;
};

constexpr zoom_controls xy_zoom{xy_fields, plot_zoom_control::zoom, plot_zoom_control::unzoom,
                                plot_zoom_control::full_view, false};
constexpr zoom_controls polar_zoom{
    {&radius, 1}, plot_zoom_control::polar_zoom, 5535, plot_zoom_control::polar_full_view, true};

platform::dialog_form zoom_form(const zoom_controls& ids) {
    // The empty first cell fills the corner of the three-column grid, which puts the X and Y
    // headings above their readouts.
    platform::control fields =
        ids.polar ? row({label("Radius:"), readout(radius.id)})
                  : grid(3, {stretch(), label("X"), label("Y"), label("Min:"), readout(x_minimum.id),
                             readout(y_minimum.id), label("Max:"), readout(x_maximum.id), readout(y_maximum.id)});
    return {ids.polar ? "Polar Zoom" : "X-Y Zoom",
            column({
                std::move(fields),
                row({button(ids.zoom, "&Zoom"), button(ids.unzoom, "&Unzoom"), button(ids.full_view, "&Full View")}),
                button_row({ok_button(ids.polar ? "&OK" : "&Accept"), cancel_button("&Cancel")}),
            })};
}

// Shows the limits under the mouse, if any, and lets the buttons follow what the plot shows.
void update_zoom_dialog(dialog& form, const zoom_controls& ids, const std::optional<zoom_limits>& limits) {
    // Without limits the readouts are emptied. Sixteen significant digits keep 0.1 as 0.1, where
    // seventeen would show 0.10000000000000001.
    for (const limit_field& field : ids.fields)
        form.set_text(field.id, limits ? format_text("%.16lg", (*limits).*field.limit) : "");
    const plot_mouse_mode mode = get_plot_mouse_mode();
    const bool zoomed = mode == plot_mouse_mode::xy_zoomed || mode == plot_mouse_mode::polar_zoomed;
    form.set_enabled(ids.zoom, limits.has_value());
    form.set_enabled(ids.unzoom, zoomed);
    // The X-Y dialog can be accepted once there are limits, a zoomed plot or a full view; until
    // then its button is disabled. The polar dialog can be accepted at any time.
    form.set_enabled(platform::ok_id, ids.polar || limits || zoomed || mode == plot_mouse_mode::xy_full_view);
    if (limits && !ids.polar)
        status_show_message(message::zoom_removes_axis_limits);
}

// zoom_begin goes first because update_zoom_dialog reads the mouse mode to set the buttons. Input
// is locked here since a modeless dialog does not block it by itself; end_zoom has to release it
// on both ways out.
void begin_zoom(dialog& form, const zoom_controls& ids) {
    zoom_begin();
    set_input_locked(true);
    set_zoom_listener([&ids](const std::optional<zoom_limits>& limits) {
        if (dialog* shown = dialogs.zoom.get())
            update_zoom_dialog(*shown, ids, limits);
    });
    update_zoom_dialog(form, ids, std::nullopt);
    if (!ids.polar)
        status_show_message(message::zoom_removes_axis_limits);
}

void end_zoom(bool accepted) {
    if (accepted)
        zoom_accept();
    else
        zoom_cancel();
    // The listener goes and the input lock is lifted whether the zoom was accepted or cancelled.
    // The mouse mode is settled after the zoom has ended, because settle_mouse_mode returns early
    // while a zoom counts as open.
    set_zoom_listener({});
    set_input_locked(false);
    settle_mouse_mode();
    status_clear_message();
    // A cancelled zoom asks for no calculation, and neither does an accepted one in manual mode.
    if (accepted && !manual_mode_flag())
        post_command(command_code::calculate);
}

void handle_zoom(const zoom_controls& ids, dialog& form, const dialog_event& event) {
    // The operation runs first, so the buttons follow the mode it leaves behind. Passing no limits
    // empties the readouts and disables Zoom until the listener reports limits again.
    const auto step = [&](void (*operation)()) {
        operation();
        update_zoom_dialog(form, ids, std::nullopt);
    };
    const auto is_field = [&event](const limit_field& field) { return field.id == event.id; };
    if (event.action == dialog_action::opened) {
        begin_zoom(form, ids);
    } else if (event.is_click(ids.zoom)) {
        step(zoom_in);
    } else if (event.is_click(ids.unzoom)) {
        step(zoom_unzoom);
    } else if (event.is_click(ids.full_view)) {
        step(zoom_full_view);
    } else if (event.is_click(platform::ok_id)) {
        // Ends the zoom before closing the form. The closed branch below cancels a zoom that is
        // still open, so the other order could discard what the user accepted.
        end_zoom(true);
        form.close();
    } else if (event.action == dialog_action::closed && zoom_dialog_open()) {
        end_zoom(false);
    } else if (event.action == dialog_action::focused && std::ranges::any_of(ids.fields, is_field)) {
        // The readouts cannot be edited, so focus that lands on one is passed on to Cancel.
        form.focus(platform::cancel_id);
    }
}

void open_zoom_dialog(const zoom_controls& ids) {
    // Opening again while either zoom is shown has no effect, even if the other variant is asked
    // for.
    if (dialogs.zoom.get() == nullptr)
        dialogs.zoom.show(zoom_form(ids), std::bind_front(handle_zoom, std::cref(ids)));
}

// ---- Crosshair

struct readout_controls {
    platform::item_id field;
    const char* name;
    platform::item_id copy;
    const char* copy_text;
};

struct crosshair_controls {
    plot_kind kind;
    const char* title;
    // The order matters: the listener puts its first value in the first readout and its second in
    // the other. That is X and Y, or radius and angle.
    std::array<readout_controls, 2> readouts;
    // Names the window as a member of `dialogs`, so both crosshairs share the same opening and
    // listening code.
    modeless_dialog plot_tool_dialogs::*window;
    void (*set_open)(bool);
};

constexpr crosshair_controls xy_crosshair{plot_kind::xy,
                                          "XY Crosshair",
                                          {{{5510, "X-Value", plot_crosshair_control::copy_x, "Copy &X"},
                                            {plot_crosshair_control::y_value, "Y-Value", 5513, "Copy &Y"}}},
                                          &plot_tool_dialogs::xy_crosshair,
                                          set_xy_crosshair_open};

constexpr crosshair_controls polar_crosshair{plot_kind::polar,
                                             "Polar Crosshair",
                                             {{{plot_crosshair_control::radius, "Radius", 5522, "Copy &Radius"},
                                               {plot_crosshair_control::angle, "Angle", 5523, "Copy &Angle"}}},
                                             &plot_tool_dialogs::polar_crosshair,
                                             set_polar_crosshair_open};

platform::dialog_form crosshair_form(const crosshair_controls& ids) {
    std::vector<platform::control> cells;
    // Each readout adds three cells, which make one row of the three-column grid.
    for (const readout_controls& line : ids.readouts)
        cells.insert(cells.end(), {label(line.name), readout(line.field), button(line.copy, line.copy_text)});
    return {ids.title, column({grid(3, std::move(cells)), button_row({cancel_button("Close")})})};
}

void copy_readout(std::string_view text) {
    // Leaves what is on the clipboard alone when there is no value to copy.
    if (text.empty())
        return;
    clipboard_clear();
    // The readout uses a point, and the copy takes the user's decimal separator: with a comma,
    // 1.25 is copied as 1,25.
    clipboard_put_text(replace_char(trim_blanks(text), '.', decimal_separator()));
}

void begin_crosshair(const crosshair_controls& ids) {
    // The flag is set before the mode is settled, because settle_mouse_mode decides by the open
    // flags. If a zoom is open, the mode is left alone and the crosshair gets the mouse when the
    // zoom ends.
    ids.set_open(true);
    settle_mouse_mode();
    set_crosshair_listener(ids.kind, [&ids](const crosshair_readout& values) {
        if (dialog* shown = (dialogs.*ids.window).get()) {
            shown->set_text(ids.readouts[0].field, values.first);
            shown->set_text(ids.readouts[1].field, values.second);
        }
    });
}

void end_crosshair(const crosshair_controls& ids) {
    // Cleared first, so that the closing crosshair is not chosen again. If the other one is still
    // open, it takes over the mouse.
    ids.set_open(false);
    settle_mouse_mode();
    set_crosshair_listener(ids.kind, {});
    // The dialog may outlast the plot being edited, so there may be nothing to redraw.
    if (edited_plot() != nullptr)
        redraw_current_plot();
}

void handle_crosshair(const crosshair_controls& ids, dialog& form, const dialog_event& event) {
    for (const readout_controls& line : ids.readouts) {
        // Focus on a readout moves to its copy button, so the keyboard user lands on something
        // that acts.
        if (event.is(dialog_action::focused, line.field))
            form.focus(line.copy);
        else if (event.is_click(line.copy))
            copy_readout(form.text(line.field));
    }
    if (event.action == dialog_action::opened)
        begin_crosshair(ids);
    else if (event.action == dialog_action::activated || event.action == dialog_action::deactivated)
        status_clear_message();
    else if (event.action == dialog_action::closed)
        end_crosshair(ids);
}

void open_crosshair_dialog(const crosshair_controls& ids) {
    modeless_dialog& window = dialogs.*ids.window;
    if (window.get() == nullptr)
        window.show(crosshair_form(ids), std::bind_front(handle_crosshair, std::cref(ids)));
}

} // namespace

void open_xy_zoom_dialog() {
    open_zoom_dialog(xy_zoom);
}

void open_polar_zoom_dialog() {
    open_zoom_dialog(polar_zoom);
}

void open_xy_crosshair_dialog() {
    open_crosshair_dialog(xy_crosshair);
}

void open_polar_crosshair_dialog() {
    open_crosshair_dialog(polar_crosshair);
}

// Serves the X-Y and the polar zoom alike, since they share the window.
bool focus_open_zoom_dialog() {
    dialog* zoom = dialogs.zoom.get();
    if (zoom != nullptr)
        zoom->activate();
    return zoom != nullptr;
}

} // namespace solvane
