// A message box on a QMessageBox.
#pragma once

#include "platform/message_box.h"

class QMessageBox;

namespace solvane::platform::qt {

// Gives the widget the box's caption, icon, text and buttons: the first answer is the default, the last the one
// that Esc and the close button give.
void fill_message_widget(QMessageBox& widget, const message_box& box);

} // namespace solvane::platform::qt
