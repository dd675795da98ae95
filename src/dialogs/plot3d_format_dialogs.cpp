// The format dialogs of surface and contour plots.
#include "dialogs/plot_dialogs.h"

#include "core/base/messages.h"
#include "core/base/text.h"
#include "core/tree/expr_node.h"
#include "dialogs/conventions.h"
#include "equation/edit/editor_state.h"
#include "plots/plot3d_commands.h"

#include <cmath>

namespace solvane {
namespace {

using namespace platform::controls;
using platform::dialog;
using platform::dialog_action;
using platform::dialog_event;

// Runs the modal format dialogs of surface and contour plots and turns what the user accepted into
// command text. Both go through run_plot3d_dialog, which deals with OK and the change-kind button
// itself and hands the remaining events to the dialog's own update function. Tables tie control
// ids to format members, so filling and reading walk the same lists. The surface dialog builds
// each attempt from a fresh copy of the opening format, while the contour dialog reads into one
// format that lasts as long as the dialog.
enum control_id {
    contour_lines_id = 2243,
    numbered_contours_id = 2244,
    rotation_id = 2401,
    tilt_id = static_cast<int>(plot3d_format_control::tilt),
    vertical_scale_id = 2407,
    hide_lines_id = 2409,
    patch_id = 2410,
    show_axes_id = 2411,
    show_border_id = 2412,
    color_shading_id = 2413,
    white_shading_id = 2414,
    gray_shading_id = 2415,
    change_kind_id = static_cast<int>(plot3d_format_control::change_kind),
};

platform::control shading_group() {
    return group("Shading:", column({radio(color_shading_id, "&Color Spectrum"), radio(white_shading_id, "&White"),
                                     radio(gray_shading_id, "&Grayscale"), stretch()}));
}

// All three buttons are written, so the two not chosen are cleared whatever they showed before.
void show_shading(dialog& form, plot_shading shading) {
    form.set_checked(color_shading_id, shading == plot_shading::color);
    form.set_checked(white_shading_id, shading == plot_shading::white);
    form.set_checked(gray_shading_id, shading == plot_shading::gray);
}

// White is the fallback: it results when its own button is set and also when none of the three is.
plot_shading chosen_shading(const dialog& form) {
    if (form.is_checked(color_shading_id))
        return plot_shading::color;
    return form.is_checked(gray_shading_id) ? plot_shading::gray : plot_shading::white;
}

// Both bounds are allowed. With bounds 2 and 10, the text 2 gives 2, while 1, 11 or text that
// parse_integer rejects gives nothing.
std::optional<int> integer_within(const dialog& form, platform::item_id id, int least, int most) {
    const std::optional<int> value = parse_integer(form.text(id));
    return value && *value >= least && *value <= most ? value : std::nullopt;
}

// Runs either dialog. `accept` is true when the dialog may close, and has then set the text to post, if any.
std::optional<std::string> run_plot3d_dialog(const platform::dialog_form& form, const platform::dialog_handler& update,
                                             const std::function<bool(dialog&, std::optional<std::string>&)>& accept) {
    std::optional<std::string> result;
    platform::run_dialog(form, [&](dialog& shown, const dialog_event& event) {
        // Tested before OK and without calling `accept`, so edits in the fields are neither
        // checked nor kept when the user switches to the other kind.
        if (event.is_click(change_kind_id)) {
            result = change_plot_kind_text;
            shown.close();
        } else if (!event.is_click(platform::ok_id)) {
            update(shown, event);
        } else if (accept(shown, result)) {
            // A refused OK does not come here: the dialog stays open and the user can correct the
            // field and try again.
            shown.close();
        }
    });
    return result;
}

// ---- Surfaces

struct surface_number {
    int id;
    int least;
    int most;
    // fill_surface_dialog reads through this member pointer and read_surface_dialog writes through
    // it, so one table row serves both directions.
    int surface_format::*field;
};

// The bounds also appear as label text in surface_form, and the two have to agree.
constexpr surface_number surface_numbers[] = {
    {rotation_id, 0, 360, &surface_format::rotation},
    {tilt_id, 0, 360, &surface_format::tilt},
    {vertical_scale_id, 1, 100, &surface_format::vertical_scale},
};

struct surface_switch {
    int id;
    bool surface_format::*field;
};

constexpr surface_switch surface_switches[] = {
    {hide_lines_id, &surface_format::hide_lines},
    {patch_id, &surface_format::patch},
    {show_axes_id, &surface_format::show_axes},
    {show_border_id, &surface_format::show_border},
};

platform::dialog_form surface_form() {
    return {
        "Surface Plot Format",
        column({
            grid(3, {label("&Rotation:"), edit(rotation_id).wide(5), label("0 to 360 degrees"), label("&Tilt:"),
                     edit(tilt_id).wide(5), label("0 to 360 degrees"), label("&Vertical Scale:"),
                     edit(vertical_scale_id).wide(5), label("1 to 100 magnifications")}),
            row({group("Style:", column({check(hide_lines_id, "&Hide Lines"), check(patch_id, "&Patch Plot"),
                                         check(show_axes_id, "Show &Axes"), check(show_border_id, "Show &Border")})),
                 shading_group()}),
            button_row({button(change_kind_id, "Change to Contour"), ok_button(), cancel_button()}),
        })};
}

void fill_surface_dialog(dialog& form, const surface_format& format) {
    for (const surface_number& number : surface_numbers)
        form.set_text(number.id, std::to_string(format.*number.field));
    for (const surface_switch& box : surface_switches)
        form.set_checked(box.id, format.*box.field);
    show_shading(form, format.shading);
}

// Takes the format by value and overwrites the members the dialog shows, so others, such as the
// title, come through unchanged.
std::optional<surface_format> read_surface_dialog(dialog& form, surface_format format) {
    field_reader fields(form);
    for (const surface_number& number : surface_numbers)
        format.*number.field = fields.integer(number.id, number.least, number.most, format.*number.field);
    for (const surface_switch& box : surface_switches)
        format.*box.field = form.is_checked(box.id);
    format.shading = chosen_shading(form);
    // Asked after the loop because the answer covers all the number fields together.
    return fields.all_accepted() ? std::optional(format) : std::nullopt;
}

// ---- Contours

// A number that the plot chooses itself while its check box is set.
struct count_controls {
    platform::item_id automatic;
    platform::item_id count;
    // The label needs an id because it is enabled and disabled along with the count field.
    platform::item_id label;
    // The count shown and used while the box is set: 4 for the grids of an axis, 14 for the
    // contours.
    int usual;
    message refusal;
};

struct contour_axis_controls {
    platform::item_id grid_lines;
    platform::item_id numbered;
    platform::item_id minimum;
    platform::item_id maximum;
    count_controls intervals;
};

constexpr contour_axis_controls x_controls{
    2202, 2204, plot3d_format_control::x_minimum, 2233, {2228, 2229, 2230, 4, message::x_grids_out_of_range}};
constexpr contour_axis_controls y_controls{
    2203, 2205, 2238, 2240, {2235, 2236, 2237, 4, message::y_grids_out_of_range}};
constexpr count_controls contour_count_controls{2245, 2246, 2247, 14, message::contours_out_of_range};

platform::control contour_axis_group(const char* title, const contour_axis_controls& ids) {
    return group(title,
                 column({check(ids.grid_lines, "Grid Lines"), check(ids.numbered, "Numbered"),
                         check(ids.intervals.automatic, "Auto Grid"),
                         grid(2, {label("No. of Grids").with_id(ids.intervals.label), edit(ids.intervals.count).wide(8),
                                  label("Min"), edit(ids.minimum).wide(8), label("Max"), edit(ids.maximum).wide(8)})}));
}

platform::dialog_form contour_form() {
    const count_controls& count = contour_count_controls;
    return {
        "Contour Plot Format",
        column({
            grid(2, {contour_axis_group("&X-Axis:", x_controls), contour_axis_group("&Y-Axis:", y_controls),
                     group("&Z-Axis:",
                           column({check(contour_lines_id, "Contour Lines"), check(numbered_contours_id, "Numbered"),
                                   check(count.automatic, "Auto Contour"),
                                   row({label("No. of Contours").with_id(count.label), edit(count.count).wide(4)})})),
                     shading_group()}),
            button_row({button(change_kind_id, "Change to Surface"), ok_button(), cancel_button()}),
        })};
}

// Brings the count field in line with its check box. Setting the box replaces a typed number: with
// 9 in a grid field, setting Auto Grid writes 4, and clearing it again leaves 4, not 9.
void update_count(dialog& form, const count_controls& ids) {
    const bool automatic = form.is_checked(ids.automatic);
    form.set_enabled(ids.count, !automatic);
    form.set_enabled(ids.label, !automatic);
    if (automatic)
        form.set_text(ids.count, std::to_string(ids.usual));
}

void fill_count(dialog& form, const count_controls& ids, bool automatic, int count) {
    // The box has to be set before update_count, which reads it back from the form. When it is
    // set, the stored count written in between is replaced by the usual one.
    form.set_checked(ids.automatic, automatic);
    form.set_text(ids.count, std::to_string(count));
    update_count(form, ids);
}

void fill_contour_axis(dialog& form, const contour_axis_controls& ids, const contour_axis_format& axis) {
    form.set_checked(ids.grid_lines, axis.grid_lines);
    form.set_checked(ids.numbered, axis.numbered);
    form.set_text(ids.minimum, format_text("%lg", axis.minimum));
    form.set_text(ids.maximum, format_text("%lg", axis.maximum));
    fill_count(form, ids.intervals, axis.auto_grid, axis.intervals);
}

// `format` supplies the values for the opening event; from then until OK the edits live in the
// form alone.
void update_contour_dialog(dialog& form, const dialog_event& event, const contour_format& format) {
    if (event.action == dialog_action::opened) {
        fill_contour_axis(form, x_controls, format.x);
        fill_contour_axis(form, y_controls, format.y);
        form.set_checked(contour_lines_id, format.contour_lines);
        form.set_checked(numbered_contours_id, format.numbered_contours);
        fill_count(form, contour_count_controls, format.automatic_contours, format.contour_count);
        show_shading(form, format.shading);
        form.focus(x_controls.grid_lines);
    }
    for (const count_controls& ids : {x_controls.intervals, y_controls.intervals, contour_count_controls}) {
        if (!event.is_click(ids.automatic))
            continue;
        // This enables the field, so it comes before the selection below, which takes the user
        // straight to the count once the box is cleared.
        update_count(form, ids);
        if (!form.is_checked(ids.automatic))
            form.select_dialog_edit(ids.count);
    }
}

// Always false, so that a failing check can return it.
bool refuse(dialog& form, platform::item_id id, message reason) {
    form.select_dialog_edit(id);
    show_error_message(reason);
    return false;
}

// While the box is set, the usual count is taken and the field is not parsed. A refused number
// leaves `count` as it was: with 6 stored and 1 typed, it stays 6 and the error message appears.
bool read_count(dialog& form, const count_controls& ids, bool& automatic, int& count) {
    automatic = form.is_checked(ids.automatic);
    const std::optional<int> value = automatic ? ids.usual : integer_within(form, ids.count, 2, max_contours);
    count = value.value_or(count);
    // The optional is tested for holding a value, so refuse runs just when no valid count was
    // found.
    return value || refuse(form, ids.count, ids.refusal);
}

bool read_limit(dialog& form, platform::item_id id, message refusal, double& limit) {
    // The bound is on the magnitude, so -1e306 passes and -2e307 is refused. `limit` is left alone
    // on refusal.
    constexpr double largest_limit = 1e307;
    const std::optional<double> value = text_scanner(form.text(id)).real();
    if (!value || std::abs(*value) > largest_limit)
        return refuse(form, id, refusal);
    limit = *value;
    return true;
}

bool read_contour_axis(dialog& form, const contour_axis_controls& ids, contour_axis_format& axis) {
    axis.grid_lines = form.is_checked(ids.grid_lines);
    axis.numbered = form.is_checked(ids.numbered);
    // The checks stop at the first failure, so the user gets one message at a time with the field
    // at fault selected. The comparison comes last because it needs both limits; equal limits,
    // such as 3 and 3, are refused too.
    return read_count(form, ids.intervals, axis.auto_grid, axis.intervals) &&
           read_limit(form, ids.minimum, message::invalid_minimum, axis.minimum) &&
           read_limit(form, ids.maximum, message::invalid_maximum, axis.maximum) &&
           (axis.minimum < axis.maximum || refuse(form, ids.minimum, message::minimum_not_below_maximum));
}

// A refused attempt may leave `format` partly updated: with a good X axis and a bad Y count,
// format.x already holds the new values. Nothing is posted then, and the next OK reads the check
// boxes, shading and axes again from the start.
bool read_contour_dialog(dialog& form, contour_format& format) {
    format.contour_lines = form.is_checked(contour_lines_id);
    format.numbered_contours = form.is_checked(numbered_contours_id);
    format.shading = chosen_shading(form);
    return read_contour_axis(form, x_controls, format.x) && read_contour_axis(form, y_controls, format.y) &&
           read_count(form, contour_count_controls, format.automatic_contours, format.contour_count);
}

std::optional<std::string> run_surface_dialog() {
    // Stays unchanged while the dialog runs, because each OK starts from it and is compared with
    // it.
    const surface_format opening = read_surface_format_for_dialog();
    const auto update = [&opening](dialog& form, const dialog_event& event) {
        if (event.action == dialog_action::opened)
            fill_surface_dialog(form, opening);
    };
    return run_plot3d_dialog(surface_form(), update, [&opening](dialog& form, std::optional<std::string>& text) {
        const std::optional<surface_format> chosen = read_surface_dialog(form, opening);
        // OK without a change closes the dialog but leaves the text empty, so there is nothing to
        // post.
        if (chosen && *chosen != opening)
            text = format_surface_dialog_text(*chosen);
        return chosen.has_value();
    });
}

} // namespace

std::optional<std::string> run_contour_format_dialog() {
    // Both lambdas refer to this one object, so it has to outlive the dialog.
    contour_format format = read_contour_format_for_dialog();
    const auto update = [&format](dialog& form, const dialog_event& event) {
        update_contour_dialog(form, event, format);
    };
    return run_plot3d_dialog(contour_form(), update, [&format](dialog& form, std::optional<std::string>& text) {
        if (read_contour_dialog(form, format))
            text = format_contour_dialog_text(format);
        // The text is still empty when OK arrives, since the change-kind branch that also sets it
        // closes the dialog at once. A value here therefore means that the reading succeeded.
        // Unlike the surface dialog, an unchanged format is posted as well.
        return text.has_value();
    });
}

std::optional<plot3d_dialog_result> run_surface_format_dialog() {
    // Contour plots pass this test too; the kind is told apart below.
    if (!node_is(cursor_top_expression(), node_kind::surface))
        return std::nullopt;
    // Asked before the dialog runs and returned with the text, so the result names the kind whose
    // dialog was shown even when the text asks for a change of kind.
    const bool contour = current_plot_is_contour();
    std::optional<std::string> text = contour ? run_contour_format_dialog() : run_surface_dialog();
    if (!text)
        return std::nullopt;
    return plot3d_dialog_result{contour, std::move(*text)};
}

} // namespace solvane
