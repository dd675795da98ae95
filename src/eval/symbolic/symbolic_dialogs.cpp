// The command dialog of the symbolic processor, and the three small dialogs of its options.

#include "eval/symbolic/symbolic_dialogs.h"

#include "core/base/text.h"
#include "dialogs/conventions.h"
#include "dialogs/modeless.h"
#include "eval/symbolic/expression_text.h"
#include "eval/symbolic/symbolic_commands.h"
#include "eval/symbolic/symbolic_link.h"

#include <climits>

namespace solvane {
namespace {

using namespace platform::controls;
using enum symbolic_control;

constexpr int longest_command_line = 255;
constexpr int most_digits = 4000;

modeless_dialog symbolic_dialog;

void VODERDLG(platform::dialog& dialog, const platform::dialog_event& event) {
    if (!event.is_click(execute) || dialog.text(command).empty())
        return;
    send_symbolic_command_line(dialog.text(command));
    collect_kernel_reply();
    dialog.set_text(reply, symbolic_state.symbolic_command_buffer);
}

bool ask_whole_number(std::string title, std::string prompt, symbolic_control field, int most, int& value) {
    return run_modal_dialog(
        {std::move(title), column({row({label(std::move(prompt)), edit(field).wide(6)}), ok_cancel_buttons()})},
        [&](platform::dialog& dialog) { set_dialog_number(dialog, field, value); },
        [&](platform::dialog& dialog) {
            field_reader fields(dialog);
            value = fields.integer(field, 1, most, value);
            return fields.all_accepted();
        });
}

} // namespace

void open_symbolic_dialog() {
    symbolic_dialog.show({"Voder", column({
                                       row({label("&Command:"), edit(command).wide(40).limit(longest_command_line)}),
                                       text_area(reply).tall(6).read_only(),
                                       button_row({button(execute, "&Execute").as_default(), cancel_button("Close")}),
                                   })},
                         VODERDLG);
}

void open_derivation_format_dialog() {
    derivation_format& format = symbolic_settings.derivation;
    run_modal_dialog(
        {"Derivation Format",
         column({
             group("Show derivation steps", column({
                                                radio(inserting_lines, "&vertically, inserting lines."),
                                                radio(keeping_lines, "vertically, &without inserting lines."),
                                                radio(horizontally, "&horizontally."),
                                            })),
             check(comments, "&Show derivation comments."),
             ok_cancel_buttons(),
         })},
        [&](platform::dialog& dialog) {
            const symbolic_control downwards = format.insert_lines ? inserting_lines : keeping_lines;
            dialog.set_checked(format.vertical ? downwards : horizontally, true);
            dialog.set_checked(comments, format.show_comments);
        },
        [&](platform::dialog& dialog) {
            format = {dialog.is_checked(comments), !dialog.is_checked(horizontally),
                      dialog.is_checked(inserting_lines)};
            return true;
        });
}

std::optional<std::string> ask_series_order() {
    int& order = symbolic_settings.series_order;
    if (!ask_whole_number("Expand to Series", "&Order of approximation:", series_order, INT_MAX, order))
        return std::nullopt;
    return format_text("Order := %d", order);
}

std::optional<std::string> ask_evalf_digits() {
    int& digits = symbolic_settings.evalf_digits;
    if (!ask_whole_number("Floating Point Evaluation", "&Digits of precision:", evalf_digits, most_digits, digits))
        return std::nullopt;
    return format_text("Digits:=%d", digits);
}

} // namespace solvane
