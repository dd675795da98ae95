// What all dialogs share. No dialog changes a document itself: a modal one gives the argument of an engine command, or
// nothing when it was cancelled or nothing changed; a modeless one (modeless.h) posts its own commands.
#pragma once

#include "platform/dialog.h"

#include <functional>
#include <optional>
#include <string_view>

namespace solvane {

// Runs a modal dialog. `fill` sets the controls up; `accept` checks them when OK is pressed, and gives false to keep
// the dialog open; `react`, if there is one, sees every other event. True when the dialog ended with OK.
bool run_modal_dialog(const platform::dialog_form& form, const std::function<void(platform::dialog&)>& fill,
                      const std::function<bool(platform::dialog&)>& accept, const platform::dialog_handler& react = {});

// Reads a dialog's fields when OK is pressed. A field that is refused gets back the value it had when the dialog
// opened, and the first such field is selected.
class field_reader {
public:
    explicit field_reader(platform::dialog& dialog) : dialog_(dialog) {}

    // Gives `opening` unless the whole field is an integer from `least` to `most`.
    [[nodiscard]] int integer(platform::item_id edit, int least, int most, int opening);

    // For a field that the caller has checked itself.
    void refuse(platform::item_id edit, std::string_view opening);

    [[nodiscard]] bool all_accepted() const { return all_accepted_; }

private:
    platform::dialog& dialog_;
    bool all_accepted_ = true;
};

void set_dialog_number(platform::dialog& dialog, platform::item_id edit, int number);

} // namespace solvane
