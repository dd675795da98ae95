// The dialogs for a plot's title and its axis labels. Delete takes effect at once, so Cancel has to undo it.
#include "dialogs/plot_dialogs.h"

#include "core/base/messages.h"
#include "core/base/status_bar.h"
#include "core/commands/command_queue.h"
#include "platform/dialog.h"
#include "plots/plot3d_commands.h"

namespace solvane {
namespace {

using namespace platform::controls;
using platform::dialog;
using platform::dialog_action;
using platform::dialog_event;

// Edits the title of a plot and the axis labels of an X-Y plot in modal dialogs. Each run function
// takes a copy of the present state, shows the form and passes events to a handler that applies
// changes while the dialog is open. The copy fills the form and is what Cancel puts back after a
// deletion. Titles of 3-D plots travel as a whole format in a posted command, whereas X-Y and
// polar titles and the axis labels are set by direct calls.
enum control_id {
    title_id = static_cast<int>(graph_title_control::title),
    above_id = 5543,
    below_id = 5544,
    show_title_id = 5545,
    delete_title_id = static_cast<int>(graph_title_control::delete_title),
};

constexpr int text_field_width = 32;

platform::control text_field(platform::item_id id) {
    return edit(id).wide(text_field_width).limit(max_plot_title_length);
}

// ---- Titles

bool is_3d(graph_title_kind kind) {
    return kind == graph_title_kind::contour || kind == graph_title_kind::surface;
}

message title_caption(graph_title_kind kind) {
    // The order has to follow graph_title_kind. That enum starts at 1, so the first value is
    // subtracted: polar is 2, and 2 - 1 = 1 picks the second caption.
    constexpr std::array captions{message::xy_plot_title, message::polar_plot_title, message::contour_plot_title,
                                  message::surface_plot_title};
    return captions[static_cast<std::size_t>(kind) - static_cast<std::size_t>(graph_title_kind::xy)];
}

// Works for contour, surface and X-Y or polar formats alike, since they name these two members the
// same.
template <class Format>
plot3d_title title_of(const Format& format) {
    return {format.title_flags, format.title};
}

// Changes a copy of the format, so everything but the title and its flags is passed on as it was
// read.
template <class Format>
Format with_title(Format format, const plot3d_title& title) {
    format.title_flags = title.flags;
    format.title = title.text;
    return format;
}

plot3d_title load_title(graph_title_kind kind) {
    if (kind == graph_title_kind::contour)
        return title_of(read_contour_format_for_dialog());
    if (kind == graph_title_kind::surface)
        return title_of(read_surface_format_for_dialog());
    // The shared buffer has to be loaded for the right kind before the title is taken from it.
    load_plot_format_for_dialog(kind == graph_title_kind::polar ? plot_kind::polar : plot_kind::xy);
    return title_of(plot_format_dialog_buffer());
}

// For 3-D plots the format is read anew at each call instead of being kept from the opening, and
// the posted text carries all of it, not just the title.
void apply_title(graph_title_kind kind, const plot3d_title& title) {
    if (kind == graph_title_kind::contour) {
        post_command(command_code::contourformat,
                     format_contour_dialog_text(with_title(read_contour_format_for_dialog(), title)));
    } else if (kind == graph_title_kind::surface) {
        post_command(command_code::surfaceformat,
                     format_surface_dialog_text(with_title(read_surface_format_for_dialog(), title)));
    } else {
        set_plot_title(title.text, title.flags);
    }
}

plot3d_title typed_title(const dialog& form) {
    // The flags go in the order show, above, below.
    return {{form.is_checked(show_title_id), form.is_checked(above_id), form.is_checked(below_id)},
            form.text(title_id)};
}

platform::dialog_form title_form(graph_title_kind kind) {
    return {
        message_text(title_caption(kind)),
        column({
            row({label("Title:"), text_field(title_id)}),
            row({radio(above_id, "&Above"), radio(below_id, "&Below"), stretch(), check(show_title_id, "&Show Title")}),
            button_row({button(delete_title_id, "&Delete"), ok_button("&OK"), cancel_button("&Cancel")}),
        })};
}

void fill_title_dialog(dialog& form, const plot3d_title& title) {
    form.set_text(title_id, title.text);
    form.set_checked(show_title_id, title.flags.show);
    form.set_checked(title.flags.placed_below() ? below_id : above_id, true);
    form.select_dialog_edit(title_id);
}

void accept_title(dialog& form, graph_title_kind kind) {
    // Taken from the form before it closes, because apply_title needs it afterwards.
    const plot3d_title title = typed_title(form);
    // In a file, a 3-D plot's format ends at the first closing brace.
    if (is_3d(kind) && title.text.find('}') != std::string::npos) {
        // Returning without closing leaves the typed text in place for correction. A title such as
        // a}b is refused for contour and surface plots but goes through for X-Y and polar ones.
        form.select_dialog_edit(title_id);
        show_error_message(message::illegal_character);
        return;
    }
    form.close();
    apply_title(kind, title);
}

// Notes in `deleted` whether a title was taken away while the dialog was open.
void graph_title_dialog(dialog& form, const dialog_event& event, graph_title_kind kind, const plot3d_title& opening,
                        bool& deleted) {
    if (event.action == dialog_action::opened) {
        fill_title_dialog(form, opening);
    } else if (event.is_click(platform::ok_id)) {
        accept_title(form, kind);
    } else if (event.is_click(delete_title_id)) {
        form.set_text(title_id, "");
        form.select_dialog_edit(title_id);
        // For a surface, Delete just empties the field, and the change waits for OK; there is then
        // nothing for Cancel to undo. For the other kinds the empty title is applied at once,
        // together with the flags as they are set in the form at that moment.
        deleted = kind != graph_title_kind::surface;
        if (deleted)
            apply_title(kind, typed_title(form));
    }
}

// ---- Axis labels

struct label_controls {
    platform::item_id text;
    platform::item_id show;
    platform::item_id erase;
    // The same pointer picks the axis from the opening copy and from the dialog buffer, so the two
    // can be compared.
    axis_format plot_format::*axis;
    void (*apply)(std::string_view, bool);
};

constexpr label_controls x_label{5551, 5553, 5555, &plot_format::first_axis, set_x_axis_label};
constexpr label_controls y_label{axis_label_control::y_label, 5554, 5556, &plot_format::second_axis, set_y_axis_label};

platform::dialog_form axis_label_form() {
    return {"X-Y Axis Labels",
            column({
                grid(4, {label("X-Axis Label:"), text_field(x_label.text), check(x_label.show, "Show X L&abel"),
                         button(x_label.erase, "Delete &X"), label("Y-Axis Label:"), text_field(y_label.text),
                         check(y_label.show, "Show Y La&bel"), button(y_label.erase, "Delete &Y")}),
                button_row({ok_button("&OK"), cancel_button("&Cancel")}),
            })};
}

// Handles one axis; axis_label_dialog calls it for X and then Y on each event. OK applies the
// label even when it is unchanged. Cancel writes back the opening label and its show flag, but
// only if the axis in the buffer no longer equals the opening one.
void handle_label(dialog& form, const dialog_event& event, const label_controls& ids, const axis_format& opening) {
    if (event.action == dialog_action::opened) {
        form.set_text(ids.text, opening.label);
        form.set_checked(ids.show, opening.show_label);
    } else if (event.is_click(ids.erase)) {
        form.set_text(ids.text, "");
        form.select_dialog_edit(ids.text);
        ids.apply("", form.is_checked(ids.show));
    } else if (event.is_click(platform::ok_id)) {
        ids.apply(form.text(ids.text), form.is_checked(ids.show));
    } else if (event.is_click(platform::cancel_id) && plot_format_dialog_buffer().*ids.axis != opening) {
        ids.apply(opening.label, opening.show_label);
    }
}

void axis_label_dialog(dialog& form, const dialog_event& event, const plot_format& opening) {
    // Both axes see the event before the form is closed below, since on OK their text is still
    // read from it.
    for (const label_controls& ids : {x_label, y_label})
        handle_label(form, event, ids, opening.*ids.axis);
    if (event.action == dialog_action::opened)
        form.select_dialog_edit(x_label.text);
    else if (event.is_click(platform::ok_id))
        form.close();
}

} // namespace

void run_graph_title_dialog(graph_title_kind kind) {
    const plot3d_title opening = load_title(kind);
    bool deleted = false;
    const int result = platform::run_dialog(title_form(kind), [&](dialog& form, const dialog_event& event) {
        graph_title_dialog(form, event, kind, opening, deleted);
    });
    // OK keeps the deletion or has already applied a newly typed title, so the opening title and
    // flags are restored only for other results.
    if (result != platform::ok_id && deleted)
        apply_title(kind, opening);
    status_clear_message();
}

void run_axis_label_dialog() {
    load_plot_format_for_dialog(plot_kind::xy);
    // This must be a copy: a reference would compare the buffer with itself on Cancel and find no
    // difference.
    const plot_format opening = plot_format_dialog_buffer();
    platform::run_dialog(axis_label_form(), [&opening](dialog& form, const dialog_event& event) {
        axis_label_dialog(form, event, opening);
    });
    status_clear_message();
}

} // namespace solvane
