// Insert Unit and Insert Function.

#include "dialogs/insert_dialogs.h"

#include "core/base/messages.h"
#include "core/base/text.h"
#include "core/commands/command_queue.h"
#include "dialogs/modeless.h"
#include "equation/edit/cursor_queries.h"
#include "equation/edit/insert_function.h"
#include "eval/units/insert_unit.h"
#include "eval/units/unit_systems.h"
#include "eval/values/function_id.h"
#include "numeric/builtins/catalogue.h"
#include "shell/services.h"

#include <algorithm>
#include <set>

namespace solvane {
namespace {

using namespace platform::controls;
using platform::dialog;
using platform::dialog_action;
using platform::dialog_event;
using id = insert_control;

// The first entry when there is no such one.
void select_entry(dialog& form, id list, const std::string& entry) {
    const std::vector<std::string> entries = form.entries(list);
    // The match is exact, case and all, so callers must pass the very string the list was filled
    // with. An empty list also ends in a request for position 0.
    const auto found = std::ranges::find(entries, entry);
    form.select(list, found == entries.end() ? 0 : static_cast<int>(found - entries.begin()));
}

// ---- Insert Unit

// In the order of unit_system.
constexpr message system_names[] = {message::units_none, message::units_mks, message::units_cgs, message::units_us};

// The class of what has no dimension lists every unit, and is the one chosen where nothing under the cursor has units:
// its entry says so, so that "Result is..." still reads true of a number without units.
constexpr std::string_view every_unit = " (all units)";

// Used both to fill the class list and to find an entry in it again, so the suffix has to come
// from this one place. If either side used the bare name, the dimensionless class would not be
// found and the first entry would be selected instead.
std::string shown_class_name(dimension_class unit_class) {
    std::string name = dimension_class_name(unit_class);
    if (unit_class == dimension_class::dimensionless)
        name += every_unit;
    return name;
}

// The returned order is the link between a position in the class list and its class: unit_form
// lists the names in this order and the dialog's handler indexes the same vector with the
// selection. The numbers of dimension_class must run from 0 without gaps for the casts to hold.
std::vector<dimension_class> classes_by_name() {
    std::vector<dimension_class> classes;
    classes.reserve(dimension_class_count);
    for (int number = 0; number < dimension_class_count; ++number)
        classes.push_back(static_cast<dimension_class>(number));
    // Sorted by the bare name; the suffix of the dimensionless class is added afterwards and plays
    // no part in the order.
    std::ranges::sort(classes, {}, dimension_class_name);
    return classes;
}

platform::dialog_form unit_form(const std::vector<dimension_class>& classes) {
    std::vector<std::string> names;
    names.reserve(classes.size());
    for (const dimension_class unit_class : classes)
        names.push_back(shown_class_name(unit_class));

    // The wording depends on where the cursor is when the form is built, and stays as it is while
    // the dialog is open.
    const bool for_result = units_placeholder_selected(true);
    // This changes the caption of the button and nothing else: both captions share one control,
    // and the handler returns the same kind of result for either.
    const bool inserts = cursor_on_placeholder() || !eqn_cursor_set();
    return {"Insert Unit",
            column({
                label("Current System is: " + message_text(system_names[static_cast<int>(current_unit_system())])),
                row({column({label(message_text(for_result ? message::result_is : message::dimensions_are)),
                             list(id::classes, names).wide(26).tall(12)}),
                     column({label(message_text(for_result ? message::display_is : message::available_units_are)),
                             list(id::units).wide(34).tall(12)})}),
                button_row({button(id::insert, message_text(inserts ? message::insert_button : message::replace_button))
                                .as_default(),
                            cancel_button()}),
            })};
}

// Replaces the unit list with the units of one class, then selects by description, since sorting
// has moved the units from their original positions. A selected_unit of 0 stands for no particular
// unit and is not looked up.
void show_units(dialog& form, dimension_class unit_class, int selected_unit) {
    std::vector<std::string> descriptions;
    for (const int unit : units_of_class(unit_class))
        descriptions.push_back(description_of_unit(unit));
    // After this sort a position no longer tells which unit it is. That is why the insert step
    // turns the chosen description back into a unit number instead of using the selection.
    std::ranges::sort(descriptions, less_ignoring_case);
    form.set_entries(id::units, descriptions);
    select_entry(form, id::units, selected_unit == 0 ? "" : description_of_unit(selected_unit));
}

// ---- Insert Function

modeless_dialog function_dialog;

// Cuts the entry at its first parenthesis, so "sin(z)" gives "sin". Without a parenthesis find
// returns npos and the whole entry is taken. The result is a view into the caller's text, which
// must outlive it.
std::string_view name_of_entry(std::string_view entry) {
    return trim_blanks(entry.substr(0, entry.find('(')));
}

// One entry for each name.
std::vector<std::string> function_entries() {
    std::vector<std::string> entries;
    std::set<std::string> names;
    for (const std::string& entry : insert_function_entries()) {
        // The second member of emplace's result is false for a name already seen, so the first
        // entry with a given name is kept and later ones, such as the same function with other
        // arguments, are dropped.
        if (names.emplace(name_of_entry(entry)).second)
            entries.push_back(entry);
    }
    std::ranges::stable_sort(entries, less_ignoring_case);
    return entries;
}

// The lookup gives an index counted from 0, while function_id counts from 1: index 4 becomes 5. A
// name that is not found gives a negative index, which is raised to 0 and so ends as function 1.
function_id selected_function(const dialog& form) {
    const int index = builtin_id_from_display_name(name_of_entry(form.text(id::functions)));
    return static_cast<function_id>(std::max(index, 0) + 1);
}

// Asked again at each event, because the dialog is modeless and the active document or the cursor
// can change while it is open.
bool can_insert_function() {
    return get_active_document_window() != nullptr && insert_function_allowed();
}

void INSERTFUNCTIONDLG(dialog& form, const dialog_event& event) {
    if (event.action == dialog_action::opened) {
        form.set_entries(id::functions, function_entries());
        const std::optional<int> at_cursor = insert_function_preselect();
        select_entry(form, id::functions, at_cursor ? insert_function_entry_text(*at_cursor) : "");
        form.focus(id::functions);
    }
    // On opening this has to follow the selection made above, since selected_function reads the
    // list's current entry.
    if (event.action == dialog_action::opened || event.is(dialog_action::selected, id::functions))
        form.set_text(id::description, builtin_description_text(selected_function(form)));
    // A double click in the list does not go through the Insert button, so its disabled state is
    // no protection here and the condition is tested again.
    if ((event.is_click(id::insert) || event.is(dialog_action::double_clicked, id::functions)) &&
        can_insert_function()) {
        // The command carries the function's number as text. The dialog is not closed, so several
        // functions can be inserted in turn.
        post_command(command_code::insertfun, std::to_string(static_cast<int>(selected_function(form))));
        activate_frame();
    }
    form.set_enabled(id::insert, can_insert_function());
}

} // namespace

std::optional<std::string> run_insert_unit_dialog() {
    const std::vector<dimension_class> classes = classes_by_name();
    std::optional<std::string> result;
    const auto INSERTUNITDLG = [&](dialog& form, const dialog_event& event) {
        // With nothing selected the selection is negative and the first class is taken, which
        // keeps the index inside the vector.
        const dimension_class selected = classes[std::max(form.selection(id::classes), 0)];
        if (event.action == dialog_action::opened) {
            const unit_choice match = match_units_for_result();
            select_entry(form, id::classes, shown_class_name(match.unit_class));
            show_units(form, match.unit_class, match.unit);
            form.focus(id::units);
        } else if (event.is(dialog_action::selected, id::classes)) {
            // A class picked by hand starts at its default unit; the unit matched at the cursor is
            // used just for the opening.
            show_units(form, selected, default_unit_index(selected));
        } else if (event.is_click(id::insert) || event.is(dialog_action::double_clicked, id::units)) {
            // The class number and the unit number, separated by a blank: class 3 with unit 17
            // gives "3 17". The result stays empty when the dialog is closed in another way.
            result = format_text("%d %d", static_cast<int>(selected), find_unit_by_description(form.text(id::units)));
            form.close();
        }
    };
    platform::run_dialog(unit_form(classes), INSERTUNITDLG);
    return result;
}

void show_insert_function_dialog() {
    function_dialog.show(
        {"Insert Function", column({
                                label("Function name is..."),
                                list(id::functions).wide(44).tall(12),
                                label("Returns..."),
                                text_area(id::description).wide(44).tall(4).read_only(),
                                button_row({button(id::insert, "Insert").as_default(), cancel_button()}),
                            })},
        INSERTFUNCTIONDLG);
}

} // namespace solvane
