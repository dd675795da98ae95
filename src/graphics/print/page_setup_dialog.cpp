// The Page Setup dialog: the four margins, and whether printing stops at the right one.
#include "graphics/print/print_dialogs.h"

#include "core/base/messages.h"
#include "core/base/status_bar.h"
#include "core/base/text.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "graphics/print/page_layout.h"
#include "graphics/print/page_painter.h"
#include "graphics/print/printer_setup.h"
#include "platform/dialog.h"

namespace solvane {
namespace {

using namespace platform::controls;
using platform::dialog;

// Lets the user edit the four margins and the right-margin choice, and turns the outcome into the
// text argument of a command. The document's values are read once into a plain struct, which fills
// the form and is the base for reading it back. On OK each field is parsed and checked in the
// order of a table, so a later check can use a margin accepted before it. A refused field keeps
// the dialog open. The margins are not written to the document here: the caller gets an argument,
// or nothing after Cancel or when no value changed.
enum control_id {
    left_id = static_cast<int>(page_setup_control::left),
    to_right_margin_id = 2503,
    whole_width_id = 2504,
    right_id = 2506,
    top_id = static_cast<int>(page_setup_control::top),
    bottom_id = 2512,
    headers_id = static_cast<int>(page_setup_control::headers),
    footers_id = 2516,
};

// However wide the margins, this much of the page is left to print on.
constexpr double least_printed_inches = 1;

// The struct is filled by position, so the order of the members counts. The comparison is exact
// even for the doubles, which works because an untouched field keeps its starting double.
struct page_setup_values {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
    bool to_right_margin = false;

    bool operator==(const page_setup_values&) const = default;
};

page_setup_values read_page_setup_values() {
    const page_layout& layout = document_page_layout(this_document);
    // A right edge of 0 means that none is set, and then the stored wish to stop at the right
    // margin is dropped, since its radio button is disabled in that case.
    return {layout.left_margin, page_get_right_margin(this_document), layout.top_margin, layout.bottom_margin,
            layout.print_to_right_margin && layout.right_edge != 0};
}

// Each check gives the reason for refusing a margin, or an empty text.

std::string check_most(double inches, double most, message too_large) {
    // A margin equal to the limit passes. The limit itself goes into the message, so the user
    // learns which figure would be accepted.
    return inches > most ? format_message(too_large, most) : "";
}

std::string check_room_for(page_part part, double inches, message too_small) {
    // The height of a header or footer line is in vertical page units; dividing by the units per
    // inch makes it comparable with the typed margin. A line of a fifth of units_per_inch_y needs
    // 0.2 inches.
    const double least = static_cast<double>(header_footer_line_height(part)) / units_per_inch_y;
    // A header or footer that is not printed needs no room, so then even a margin of 0 passes.
    return page_header_footer(this_document, part).is_printed() && inches < least ? format_message(too_small, least)
                                                                                  : "";
}

std::string check_left_margin(double inches, const page_setup_values&) {
    if (inches < 0)
        return message_text(message::negative_left_margin);
    // With 8 printable inches the left margin may be at most 7.
    return check_most(inches, printable_width_inches() - least_printed_inches, message::maximum_left_margin);
}

std::string check_right_margin(double inches, const page_setup_values&) {
    return check_most(inches, printable_width_inches() - least_printed_inches, message::maximum_right_margin);
}

std::string check_top_margin(double inches, const page_setup_values&) {
    if (inches < 0)
        return message_text(message::negative_top_margin);
    if (std::string reason = check_room_for(page_part::header, inches, message::minimum_top_margin); !reason.empty())
        return reason;
    return check_most(inches, printable_height_inches() - least_printed_inches, message::maximum_top_margin);
}

// The top margin in so_far is the one accepted just before, or the starting one if the new top was
// refused. With 10 printable inches and a top of 2, the bottom may be at most 7.
std::string check_bottom_margin(double inches, const page_setup_values& so_far) {
    if (inches < 0)
        return message_text(message::negative_bottom_margin);
    if (std::string reason = check_room_for(page_part::footer, inches, message::minimum_bottom_margin); !reason.empty())
        return reason;
    return check_most(inches, printable_height_inches() - so_far.top - least_printed_inches,
                      message::maximum_bottom_margin);
}

// Ties a control to the member it edits and to its check, so that filling and reading the form can
// share one table.
struct margin_field {
    int id;
    double page_setup_values::*margin;
    std::string (*check)(double, const page_setup_values&);
};

// This is also the order of reading: top must stay before bottom, because check_bottom_margin
// relies on the new top.
constexpr margin_field margin_fields[] = {
    {left_id, &page_setup_values::left, check_left_margin},
    {right_id, &page_setup_values::right, check_right_margin},
    {top_id, &page_setup_values::top, check_top_margin},
    {bottom_id, &page_setup_values::bottom, check_bottom_margin},
};

// Both fills a field and tells whether it was touched, so the two uses must keep the same format.
std::string margin_text(double inches) {
    return format_text("%.3f", inches);
}

platform::dialog_form page_setup_form() {
    return {"Page Setup",
            column({
                group("Margins (inches)",
                      grid(4, {label("&Left:"), edit(left_id).wide(7), label("&Right:"), edit(right_id).wide(7),
                               label("&Top:"), edit(top_id).wide(7), label("&Bottom:"), edit(bottom_id).wide(7)})),
                radio(whole_width_id, "Print &Whole Width"),
                radio(to_right_margin_id, "Pr&int to Right Margin"),
                button_row({button(headers_id, "&Headers..."), button(footers_id, "&Footers..."), ok_button(),
                            cancel_button()}),
            })};
}

void fill_page_setup_dialog(dialog& form, const page_setup_values& values) {
    for (const margin_field& field : margin_fields)
        form.set_text(field.id, margin_text(values.*field.margin));
    form.set_enabled(to_right_margin_id, page_get_right_edge(this_document) != 0);
    // The two radio buttons stand for one flag; whole width is the choice when the flag is off.
    form.set_checked(values.to_right_margin ? to_right_margin_id : whole_width_id, true);
    form.select_dialog_edit(left_id);
}

// A refused field gets its starting value back; the last such is selected, and the status bar says why.
std::optional<page_setup_values> read_page_setup_dialog(dialog& form, page_setup_values values) {
    bool refused = false;
    for (const margin_field& field : margin_fields) {
        const std::string starting_text = margin_text(values.*field.margin);
        const std::string typed = form.text(field.id);
        // An untouched field keeps its full value instead of being parsed. A margin of 0.33333 is
        // shown as 0.333, and reading that text back would look like a change the user never made.
        const std::optional<double> inches = typed == starting_text ? values.*field.margin : text_scanner(typed).real();
        // Text that is no number gives no value and its own message. An untouched margin is
        // checked too, so a top margin can be refused because a header now needs the room.
        const std::string reason = inches ? field.check(*inches, values) : message_text(message::illegal_margin);
        if (reason.empty()) {
            // Stored at once, so that the checks of the fields after it see the new value.
            values.*field.margin = *inches;
            continue;
        }
        form.set_text(field.id, starting_text);
        form.select_dialog_edit(field.id);
        status_show_text(reason);
        refused = true;
    }
    values.to_right_margin = form.is_checked(to_right_margin_id);
    // One refusal discards the whole set, though accepted texts stay in the form. The next OK
    // starts again from the starting values.
    return refused ? std::nullopt : std::optional(values);
}

} // namespace

std::optional<std::string> page_setup_dialog() {
    const page_setup_values starting = read_page_setup_values();
    std::optional<page_setup_values> chosen;
    platform::run_dialog(page_setup_form(), [&](dialog& form, const platform::dialog_event& event) {
        if (event.action == platform::dialog_action::opened) {
            fill_page_setup_dialog(form, starting);
        } else if (event.is_click(headers_id) || event.is_click(footers_id)) {
            // The header or footer line is posted at once as a command of its own, so it does not
            // depend on how this dialog ends.
            if (const auto line = header_footer_dialog(event.id == headers_id ? page_part::header : page_part::footer))
                post_command(command_code::header_footer, *line);
        } else if (event.is_click(platform::ok_id)) {
            chosen = read_page_setup_dialog(form, starting);
            if (chosen)
                form.close();
        }
    });
    // Cancel leaves chosen empty. OK without a change also gives nothing, so the caller has no
    // command to post.
    if (!chosen || *chosen == starting)
        return std::nullopt;
    // The order is left, right, top, bottom and then the flag as 0 or 1, for example "1.000000
    // 1.000000 0.500000 0.500000 0".
    return format_text("%f %f %f %f %d", chosen->left, chosen->right, chosen->top, chosen->bottom,
                       chosen->to_right_margin);
}

} // namespace solvane
