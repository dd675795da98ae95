// Turning a dialog's declaration into widgets. Each control with an id has it as its object name.
#pragma once

#include "platform/dialog.h"

class QDialog;

namespace solvane::platform::qt {

// `report` hears of what happens to the controls, also where the program itself brought it about.
void lay_out_dialog(QDialog& dialog, const control& contents, const std::function<void(dialog_event)>& report);

} // namespace solvane::platform::qt
