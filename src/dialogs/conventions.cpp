// What all modal dialogs share.

#include "dialogs/conventions.h"

#include "core/base/text.h"

#include <utility>

namespace solvane {

// Gives modal dialogs one event sequence and one way to refuse bad fields. `accept` can read
// fields through a `field_reader`, and its answer decides whether OK closes the dialog.
bool run_modal_dialog(const platform::dialog_form& form, const std::function<void(platform::dialog&)>& fill,
                      const std::function<bool(platform::dialog&)>& accept, const platform::dialog_handler& react) {
    const auto handle = [&](platform::dialog& dialog, const platform::dialog_event& event) {
        if (event.action == platform::dialog_action::opened) {
            fill(dialog);
        } else if (event.is_click(platform::ok_id)) {
            if (accept(dialog))
                dialog.close();
        } else if (react) {
            react(dialog, event);
        }
    };
    return platform::run_dialog(form, handle) == platform::ok_id;
}

int field_reader::integer(platform::item_id edit, int least, int most, int opening) {
    const std::optional<int> value = parse_integer(dialog_.text(edit));
    // Text that is no integer and a number out of range are treated alike: with limits 1 to 15 and
    // opening 10, typing 20 puts 10 back.
    if (value && least <= *value && *value <= most)
        return *value;
    refuse(edit, std::to_string(opening));
    return opening;
}

void field_reader::refuse(platform::item_id edit, std::string_view opening) {
    dialog_.set_text(edit, opening);
    // The exchange gives true only once, so later refusals reset their text but leave the
    // selection on the first.
    if (std::exchange(all_accepted_, false))
        dialog_.select_dialog_edit(edit);
}

void set_dialog_number(platform::dialog& dialog, platform::item_id edit, int number) {
    dialog.set_text(edit, std::to_string(number));
}

} // namespace solvane
