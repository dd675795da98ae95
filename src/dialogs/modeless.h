// Dialogs that stay open beside the documents. There is at most one window of each.
#pragma once

#include "platform/dialog.h"

#include <memory>

namespace solvane {

// The place for one such window; it lives for the whole run.
class modeless_dialog {
public:
    // Opens the dialog, or gives the open one the focus. The handler should refresh its buttons when it is `activated`,
    // since the cursor may have moved meanwhile.
    void show(const platform::dialog_form& form, platform::dialog_handler handler);

    void close();

    // Null while it is closed.
    [[nodiscard]] platform::dialog* get() const { return window_.get(); }

private:
    std::unique_ptr<platform::dialog> window_;
};

// For the end of the program.
void close_modeless_dialogs();

} // namespace solvane
