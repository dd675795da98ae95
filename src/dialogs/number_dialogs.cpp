// Built-In Variables, Randomize, Zoom, Go to Page and Blank Lines.

#include "dialogs/number_dialogs.h"

#include "core/base/messages.h"
#include "core/base/number_text.h"
#include "core/base/status_bar.h"
#include "core/base/text.h"
#include "core/documents/document.h"
#include "core/documents/view.h"
#include "dialogs/conventions.h"
#include "eval/values/builtin_variables.h"
#include "eval/values/random_numbers.h"
#include "platform/event_loop.h"

#include <algorithm>
#include <limits>

namespace solvane {
namespace {

using namespace platform::controls;
using platform::dialog;
using platform::dialog_event;

// Kept between openings.
struct remembered_values {
    std::optional<int> page = 1; // nothing stands for the last page, whichever that is by then
    int line_count = 1;
};

// Shared by Go to Page and Blank Lines for the whole run, whichever document is active. It is
// written after an accepted answer, so the users of these values fit them to the present
// document's limits first.
remembered_values remembered;

// ---- Built-In Variables

constexpr int most_prnprecision = 16;
constexpr int most_prncolwidth = 132;

// The ranges in the labels are plain text. They must be changed together with most_prnprecision
// and most_prncolwidth, which do the checking.
platform::dialog_form builtin_form() {
    using id = builtin_control;
    return {"Built-In Variables",
            column({grid(3, {label("&TOL  (0.001)"), edit(id::tol).wide(10), label("0.0+  to 1.0"),
                             label("&ORIGIN  (0)"), edit(id::origin).wide(10), stretch(), label("PRN&PRECISION  [4]"),
                             edit(id::prnprecision).wide(10), label("1 to 16"), label("PRN&COLWIDTH  [8]"),
                             edit(id::prncolwidth).wide(10), label("1 to 132")}),
                    ok_cancel_buttons()})};
}

// %g keeps six significant digits, so a TOL of 0.00012345678 is shown as 0.000123457. The same
// function fills the field and later tells whether it was edited.
std::string shown_tol() {
    return format_text("%g", builtin_tol_value());
}

void fill_builtin_variables(dialog& form) {
    form.set_text(builtin_control::tol, shown_tol());
    set_dialog_number(form, builtin_control::origin, builtin_origin_value());
    set_dialog_number(form, builtin_control::prnprecision, builtin_prnprecision_value());
    set_dialog_number(form, builtin_control::prncolwidth, builtin_prncolwidth_value());
    form.select_dialog_edit(builtin_control::tol);
}

// The names and values of those that changed; nothing when a field is refused.
std::optional<std::string> read_builtin_variables(dialog& form) {
    using id = builtin_control;
    using limits = std::numeric_limits<int>;
    // One reader goes over all the fields before the outcome is decided, so a bad TOL does not
    // keep the other three from being checked.
    field_reader fields(form);
    const std::string tol_text(trim_blanks(form.text(id::tol)));
    const std::optional<double> tol = parse_real(tol_text);
    // Zero is refused and 1 is accepted. Text that is not a number takes the same path, and must
    // be tested first because tol is dereferenced after it.
    if (!tol || *tol <= 0 || *tol > 1)
        fields.refuse(id::tol, shown_tol());
    const int origin = fields.integer(id::origin, limits::min(), limits::max(), builtin_origin_value());
    const int precision = fields.integer(id::prnprecision, 1, most_prnprecision, builtin_prnprecision_value());
    const int width = fields.integer(id::prncolwidth, 1, most_prncolwidth, builtin_prncolwidth_value());
    if (!fields.all_accepted())
        return std::nullopt;

    // The field shows TOL rounded; left alone, it must not change the setting.
    std::string text;
    // With TOL at 0.00012345678, the untouched field reads 0.000123457 and the first test skips
    // it, though the parsed value differs. The second test skips another spelling of the same
    // value, such as 1e-3 for 0.001.
    if (tol_text != shown_tol() && *tol != builtin_tol_value())
        text += "TOL " + tol_text + " ";
    // Each part but the last ends in a blank, which separates it from whatever follows. ORIGIN
    // changed to 1 and PRNCOLWIDTH to 10 give "ORIGIN 1 PRNCOLWIDTH 10".
    if (origin != builtin_origin_value())
        text += format_text("ORIGIN %d ", origin);
    if (precision != builtin_prnprecision_value())
        text += format_text("PRNPRECISION %d ", precision);
    if (width != builtin_prncolwidth_value())
        text += format_text("PRNCOLWIDTH %d", width);
    // Empty text means that the fields were accepted and nothing changed, which the caller must
    // tell apart from the missing value of a refusal.
    return text;
}

// ---- Zoom

struct zoom_preset {
    zoom_control button;
    int percent;
};

// This table makes the radio buttons, picks the one to check at opening and supplies the number
// when one is clicked. Custom is left out because it has no fixed percentage.
constexpr zoom_preset zoom_presets[] = {
    {zoom_control::twice, 200}, {zoom_control::full, 100},   {zoom_control::three_quarters, 75},
    {zoom_control::half, 50},   {zoom_control::quarter, 25},
};

platform::dialog_form zoom_form() {
    std::vector<platform::control> choices;
    for (const zoom_preset& preset : zoom_presets)
        choices.push_back(radio(preset.button, format_text("%d%%", preset.percent)));
    choices.push_back(
        row({radio(zoom_control::custom, "&Custom"), edit(zoom_control::percentage).wide(5), label("%")}));
    return {"Zoom", column({group("Magnification", column(choices)), ok_cancel_buttons()})};
}

// A zoom with no preset, such as 110, checks Custom. The percentage field shows the current zoom
// in either case, since it is what is read on OK, but it can be edited just for Custom.
void fill_zoom(dialog& form) {
    const int zoom = doc_zoom(this_document);
    const auto* preset = std::ranges::find(zoom_presets, zoom, &zoom_preset::percent);
    const zoom_control button = preset != std::end(zoom_presets) ? preset->button : zoom_control::custom;
    form.set_checked(button, true);
    form.focus(button);
    set_dialog_number(form, zoom_control::percentage, zoom);
    form.set_enabled(zoom_control::percentage, button == zoom_control::custom);
}

// Accepting the dialog reads the percentage field and not the radio buttons. A click on a preset
// therefore has to write its number there, or the old zoom would be returned.
void follow_zoom_buttons(dialog& form, const dialog_event& event) {
    if (event.action != platform::dialog_action::clicked)
        return;
    status_clear_message();
    form.set_enabled(zoom_control::percentage, form.is_checked(zoom_control::custom));
    for (const zoom_preset& preset : zoom_presets) {
        if (event.is_click(preset.button))
            set_dialog_number(form, zoom_control::percentage, preset.percent);
    }
    // Comes after the field has been enabled above, so that the user can type over the number at
    // once.
    if (event.is_click(zoom_control::custom))
        form.select_dialog_edit(zoom_control::percentage);
}

// ---- Go to Page

platform::dialog_form goto_form() {
    using id = goto_control;
    return {"Go to Page", column({grid(2, {radio(id::first, "&First Page"), stretch(), radio(id::last, "&Last Page"),
                                           stretch(), radio(id::numbered, "&Page Number"), edit(id::number).wide(6),
                                           label("Current page:"), edit(id::current_page).wide(6).read_only(),
                                           label("Number of pages:"), edit(id::page_count).wide(6).read_only()}),
                                  ok_cancel_buttons()})};
}

// The number field holds the answer whichever button is checked: First Page writes 1 into it and
// Last Page the page count. Numbered keeps what is there and selects it for typing.
void follow_page_buttons(dialog& form, const dialog_event& event, int page_count) {
    using id = goto_control;
    form.set_enabled(id::number, form.is_checked(id::numbered));
    if (event.is_click(id::first))
        set_dialog_number(form, id::number, 1);
    else if (event.is_click(id::last))
        set_dialog_number(form, id::number, page_count);
    else if (event.is_click(id::numbered))
        form.select_dialog_edit(id::number);
}

// ---- Blank Lines

platform::dialog_form blank_lines_form() {
    using id = blank_lines_control;
    return {"Insert / Delete Blank Lines",
            column({row({label("&Number of lines:"), edit(id::count).wide(6)}),
                    button_row({button(id::insert, "&Insert").as_default(), button(id::remove, "&Delete"),
                                cancel_button("&Cancel")})})};
}

// Returns a count from 1 to most. Otherwise it beeps, shows a message and returns nothing, leaving
// the caller's dialog open for another try.
std::optional<int> read_line_count(dialog& form, int most, int opening) {
    const std::string text = form.text(blank_lines_control::count);
    // Zero stands for all unusable text. The digit test comes first and turns away signs, blanks
    // and letters, and a typed 0 is refused along with them.
    const int count = is_all_digits(text) ? text_scanner(text).integer().value_or(0) : 0;
    if (count > 0 && count <= most)
        return count;
    platform::beep();
    status_show_message(message::invalid_number_of_lines);
    // A number that is too large is answered with the limit, other bad input with the opening
    // value. With a limit of 5 and an opening value of 3, typing 9 offers 5 and typing "x" offers
    // 3.
    field_reader(form).refuse(blank_lines_control::count, std::to_string(count > 0 ? most : opening));
    return std::nullopt;
}

} // namespace

std::optional<std::string> run_builtin_variables_dialog() {
    std::optional<std::string> text;
    const auto accept = [&](dialog& form) {
        text = read_builtin_variables(form);
        return text.has_value();
    };
    // The order of the tests matters: text is known to hold a value once the dialog was accepted,
    // and must not be dereferenced before. No change is reported in the same way as Cancel.
    if (!run_modal_dialog(builtin_form(), fill_builtin_variables, accept) || text->empty())
        return std::nullopt;
    return text;
}

std::optional<std::string> run_randomize_dialog() {
    const platform::dialog_form randomize_form{
        "Randomize", column({row({label("&Seed Value(1):"), edit(randomize_control::seed).wide(12), label("> or = 1")}),
                             ok_cancel_buttons()})};
    std::uint32_t seed = 0;
    const auto show_seed = [](dialog& form) {
        form.set_text(randomize_control::seed, std::to_string(get_random_seed()));
    };
    const auto fill = [&](dialog& form) {
        show_seed(form);
        form.select_dialog_edit(randomize_control::seed);
    };
    // A refused seed is only put back, with nothing selected, so that the caret stays where the user typed.
    const auto accept = [&](dialog& form) {
        // Zero marks a refused seed, so text that cannot be parsed and a typed 0 are treated
        // alike, in keeping with the lower bound of 1.
        seed = parse_unsigned_long(form.text(randomize_control::seed)).value_or(0);
        if (seed == 0)
            show_seed(form);
        return seed != 0;
    };
    return run_modal_dialog(randomize_form, fill, accept) ? std::optional(std::to_string(seed)) : std::nullopt;
}

std::optional<int> run_zoom_dialog() {
    const int opening = doc_zoom(this_document);
    int zoom = opening;
    const auto accept = [&](dialog& form) {
        field_reader fields(form);
        // The opening zoom is the fallback for a refused field, and also what the answer is
        // compared with afterwards: choosing the zoom already in use returns nothing.
        zoom = fields.integer(zoom_control::percentage, smallest_zoom, largest_zoom, opening);
        status_show_message(fields.all_accepted() ? message::none : message::zoom_out_of_range);
        return fields.all_accepted();
    };
    if (!run_modal_dialog(zoom_form(), fill_zoom, accept, follow_zoom_buttons) || zoom == opening)
        return std::nullopt;
    return zoom;
}

std::optional<int> run_goto_page_dialog() {
    using id = goto_control;
    const int current = current_page_number(this_document);
    const int page_count = document_page_range(this_document).last;
    // A remembered page is cut down to the document's length: 12 becomes 8 in a document of 8
    // pages. When nothing is remembered the last page is offered.
    const int offered = std::min(remembered.page.value_or(page_count), page_count);
    int page = offered;

    const auto fill = [&](dialog& form) {
        set_dialog_number(form, id::current_page, current);
        set_dialog_number(form, id::page_count, page_count);
        set_dialog_number(form, id::number, offered);
        form.set_checked(id::numbered, true);
        form.select_dialog_edit(id::number);
    };
    const auto accept = [&](dialog& form) {
        field_reader fields(form);
        page = fields.integer(id::number, 1, page_count, offered);
        status_show_text(fields.all_accepted() ? "" : format_message(message::illegal_page_number, 1, page_count));
        return fields.all_accepted();
    };
    const auto react = [&](dialog& form, const dialog_event& event) { follow_page_buttons(form, event, page_count); };
    // Nothing is returned if the offered page was left as it was and is also the current one. With
    // page 5 current and 3 offered, accepting 3 does return 3.
    if (!run_modal_dialog(goto_form(), fill, accept, react) || (page == offered && page == current))
        return std::nullopt;
    // The last page is stored as nothing and not as its number. After going to page 8 of 8, a
    // document that has grown to 10 pages is offered page 10.
    remembered.page = page == page_count ? std::nullopt : std::optional(page);
    return page;
}

std::optional<blank_lines> run_insert_delete_lines_dialog(int most_inserted, int most_deleted) {
    using id = blank_lines_control;
    // Cut to the larger of the two limits, then raised to at least 1. A remembered 20 with limits
    // of 5 and 12 offers 12, which deleting accepts; inserting refuses it and puts 5 in the field.
    const int offered = std::max(std::min(remembered.line_count, std::max(most_inserted, most_deleted)), 1);
    std::optional<blank_lines> result;
    const auto INSDELLINESAMOUNTDLG = [&](dialog& form, const dialog_event& event) {
        const bool insert = event.is_click(id::insert);
        if (event.action == platform::dialog_action::opened) {
            // A limit of zero means that the operation is impossible here, so its button is
            // disabled for as long as the dialog is open.
            form.set_enabled(id::insert, most_inserted != 0);
            form.set_enabled(id::remove, most_deleted != 0);
            set_dialog_number(form, id::count, offered);
            form.select_dialog_edit(id::count);
        } else if (insert || event.is_click(id::remove)) {
            // The limit belongs to the button that was clicked. A refused count leaves both the
            // remembered value and the result unchanged and does not close the dialog.
            if (const auto count = read_line_count(form, insert ? most_inserted : most_deleted, offered)) {
                remembered.line_count = *count;
                result = {insert, *count};
                form.close();
            }
        }
    };
    platform::run_dialog(blank_lines_form(), INSDELLINESAMOUNTDLG);
    // Removes the message of a refused count, which would otherwise outlast a dialog that was then
    // cancelled.
    status_clear_message();
    return result;
}

} // namespace solvane
