// What the window manager hears of the frame of a dialog, a message box or a window.
#include "support/window_frames.h"

#include "platform/qt/dialog_frame.h"
#include "platform/qt/message_box.h"
#include "platform/qt/native_dialog.h"
#include "platform/qt/toolkit.h"
#include "platform/qt/widget_window.h"
#include "support/event_turns.h"

#include <QMessageBox>

namespace solvane::test {

namespace {

// Reads frame properties from the Qt widget behind a dialog, window or message box. The public
// overloads get hold of the widget, settle events, and pass it to the QWidget overload, which
// sorts its type with kind_of(). Types are compared whole under the mask, since Qt::Tool includes
// the bits of Qt::Dialog.
frame_kind kind_of(Qt::WindowFlags flags) {
    switch (flags & Qt::WindowType_Mask) {
    case Qt::Dialog: return frame_kind::dialog;
    case Qt::Tool: return frame_kind::tool;
    default: return frame_kind::other;
    }
}

window_frame frame_of(const QWidget& window) {
    const Qt::WindowFlags flags = window.windowFlags();
    // A window whose minimum and maximum sizes are equal counts as not resizable.
    return {kind_of(flags),
            flags.testFlag(Qt::WindowMinimizeButtonHint),
            flags.testFlag(Qt::WindowMaximizeButtonHint),
            window.minimumSize() != window.maximumSize(),
            platform::qt::from_qt(window.size()),
            platform::qt::caption_width(window.windowTitle())};
}

} // namespace

window_frame frame_of(const platform::dialog& shown) {
    settle_events();
    return frame_of(dynamic_cast<const platform::qt::native_dialog&>(shown).widget());
}

window_frame frame_of(const platform::window& shown) {
    settle_events();
    return frame_of(dynamic_cast<const platform::qt::widget_window&>(shown).outer());
}

window_frame frame_of(const platform::message_box& box) {
    platform::qt::ensure_application();
    // The widget is local, so it is shown, measured and destroyed within this call.
    QMessageBox widget(platform::qt::dialog_parent());
    platform::qt::fill_message_widget(widget, box);
    widget.show();
    settle_events();
    return frame_of(widget);
}

} // namespace solvane::test
