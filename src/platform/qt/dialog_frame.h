// What a dialog or a message box tells the window manager about its frame: that it is a dialog, with neither a
// minimise nor a maximise button, and how wide it must be for the window manager to show the whole caption.
#pragma once

class QDialog;
class QString;

namespace solvane::platform::qt {

// Call it before the window is first shown.
void frame_as_dialog(QDialog& dialog);

// The width in pixels at which a title bar has room for the whole caption beside the window manager's buttons.
[[nodiscard]] int caption_width(const QString& caption);

// Keeps the dialog, once it has its layout, at least as wide as its caption needs, and changes nothing else in the
// layout. Call it again when the caption or the layout's margins change.
void make_room_for_caption(QDialog& dialog);

} // namespace solvane::platform::qt
