// Dialogs that stay open beside the documents.

#include "dialogs/modeless.h"

#include "dialogs/plot_dialogs.h"

#include <utility>
#include <vector>

namespace solvane {
namespace {

std::vector<modeless_dialog*> open_dialogs;

} // namespace

void modeless_dialog::show(const platform::dialog_form& form, platform::dialog_handler handler) {
    if (window_ != nullptr)
        return window_->activate();

    open_dialogs.push_back(this);
    window_ = platform::open_dialog(
        form, [this, handler = std::move(handler)](platform::dialog& dialog, const platform::dialog_event& event) {
            // A plot's zoom dialog keeps the program to itself while it is open.
            if (event.action == platform::dialog_action::activated)
                focus_open_zoom_dialog();
            handler(dialog, event);
            if (event.action == platform::dialog_action::closed)
                close();
        });
}

void modeless_dialog::close() {
    std::erase(open_dialogs, this);
    window_.reset();
}

void close_modeless_dialogs() {
    while (!open_dialogs.empty())
        open_dialogs.back()->close();
}

} // namespace solvane
