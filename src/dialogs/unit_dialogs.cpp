// Dimensional Format and Change System of Units.

#include "dialogs/unit_dialogs.h"

#include "core/base/text.h"
#include "core/files/record_strings.h"
#include "dialogs/conventions.h"
#include "eval/units/dimensions.h"
#include "eval/units/unit_systems.h"

#include <array>

namespace solvane {
namespace {

using platform::dialog;
using dimension_names = std::array<std::string, base_dimension_count>;

// Runs two dialogs: one for the names of the base dimensions and whether dimensions are displayed,
// the other for the system of units. Each notes the state at opening and returns command text just
// for what differs on acceptance; neither applies a change itself. Both rest on tables whose row
// index is the number of the dimension or unit system, so the order of the rows matters.
constexpr int longest_dimension_name = 18;

struct name_field {
    dimension_control edit;
    std::string_view label;
};

// In the order of base_dimension.
constexpr name_field name_fields[base_dimension_count] = {
    {dimension_control::mass, "&M [mass]"},        {dimension_control::length, "&L [length]"},
    {dimension_control::time, "&T [time]"},        {dimension_control::charge, "&Q [charge]"},
    {dimension_control::temperature, "&K [temp]"},
};

// In the order of unit_system.
constexpr unit_system_control system_buttons[] = {unit_system_control::none, unit_system_control::mks,
                                                  unit_system_control::cgs, unit_system_control::us};

platform::dialog_form dimension_form() {
    using namespace platform::controls;
    std::vector<platform::control> cells;
    // Label and box are added in pairs, which the grid of two columns lays out as one row for each
    // dimension.
    for (const name_field& field : name_fields) {
        cells.push_back(label(std::string(field.label)));
        cells.push_back(edit(field.edit).wide(longest_dimension_name).limit(longest_dimension_name));
    }
    return {"Dimensional Format",
            column({check(dimension_control::display, "&Display dimensions"), grid(2, cells), ok_cancel_buttons()})};
}

// Called on filling and again after each event, so the boxes follow the display switch at once.
void enable_name_fields(dialog& form) {
    for (const name_field& field : name_fields)
        form.set_enabled(field.edit, form.is_checked(dimension_control::display));
}

// True when none is empty.
bool read_names(dialog& form, const dimension_names& opening, dimension_names& names) {
    field_reader fields(form);
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = form.text(name_fields[i].edit);
        // Blanks are removed anywhere in the name, not just at its ends: "my mass" becomes
        // "mymass", and a name of blanks alone becomes empty and is refused.
        std::erase_if(names[i], [](char c) { return is_blank(c); });
        if (names[i].empty())
            fields.refuse(name_fields[i].edit, opening[i]);
    }
    // The names are read even while their boxes are greyed, and all of them are examined before
    // the answer is given.
    return fields.all_accepted();
}

platform::dialog_form unit_system_form() {
    using namespace platform::controls;
    using id = unit_system_control;
    return {"Change System of Units",
            column({group("Default Units are:", column({radio(id::mks, "&MKS"), radio(id::us, "&U.S."),
                                                        radio(id::cgs, "&CGS"), radio(id::none, "&None")}))
                        .wide(36),
                    ok_cancel_buttons()})};
}

} // namespace

dimension_names_result run_dimension_names_dialog() {
    dimension_names opening;
    for (int i = 0; i < base_dimension_count; ++i)
        opening[i] = dimension_name(i);
    dimension_names names;
    // Holds the state at opening until accept overwrites it; the setting itself is asked for again
    // at the end to see whether the two differ.
    bool display = get_dimension_analysis();

    const auto fill = [&](dialog& form) {
        for (std::size_t i = 0; i < opening.size(); ++i)
            form.set_text(name_fields[i].edit, opening[i]);
        form.set_checked(dimension_control::display, display);
        enable_name_fields(form);
        form.focus(dimension_control::display);
    };
    const auto accept = [&](dialog& form) {
        display = form.is_checked(dimension_control::display);
        return read_names(form, opening, names);
    };
    if (!run_modal_dialog(dimension_form(), fill, accept, [](dialog& form, const auto&) { enable_name_fields(form); }))
        return {};

    // The names are settled first because the switch text depends on them: turning the display on
    // gives "1 1" by itself, but "1 0" when a name changed too.
    dimension_names_result result;
    // One changed name is enough to write all five, in the order of the table.
    if (names != opening)
        result.names_text = format_dimension_names_record(names[0], names[1], names[2], names[3], names[4]);
    // The second number asks for a redraw, which the names command would otherwise do.
    if (display != get_dimension_analysis())
        result.switch_text = format_text("%d %d", display ? 1 : 0, result.names_text ? 0 : 1);
    return result;
}

std::optional<std::string> run_unit_system_dialog() {
    // The value of the enumeration serves directly as an index into system_buttons.
    const int opening = static_cast<int>(current_unit_system());
    int chosen = opening;
    const auto fill = [&](dialog& form) {
        form.set_checked(system_buttons[opening], true);
        form.focus(system_buttons[opening]);
    };
    const auto accept = [&](dialog& form) {
        // The index that is found is the number of the system, which differs from the place on the
        // form: U.S. is the second button but gives 3. With no button checked, the opening system
        // stays chosen.
        for (int i = 0; i < std::ssize(system_buttons); ++i) {
            if (form.is_checked(system_buttons[i]))
                chosen = i;
        }
        return true;
    };
    if (!run_modal_dialog(unit_system_form(), fill, accept) || chosen == opening)
        return std::nullopt;
    return format_unit_system_record(chosen);
}

} // namespace solvane
