// The client area's painting and input.
#include "platform/qt/canvas_widget.h"

#include "platform/qt/dispatch.h"
#include "platform/qt/keys.h"
#include "platform/qt/toolkit.h"

#include <QApplication>
#include <QInputMethod>

namespace solvane::platform::qt {

namespace {

// Turns Qt's input into the program's events and shows the backing image on the screen. Mouse,
// focus and leave events are taken in event(), while keys, committed text, the wheel and painting
// pass through QWidget to their own handlers. What is to be reported goes through deliver(), which
// drops it once the owner has gone. Changes to the backing only request a paint, and paintEvent
// then draws the whole image. Painting and typing also ask the composition test again whether the
// input method should be on.
mouse_button button_of(Qt::MouseButtons buttons) {
    if (buttons.testFlag(Qt::LeftButton))
        return mouse_button::left;
    if (buttons.testFlag(Qt::RightButton))
        return mouse_button::right;
    return buttons.testFlag(Qt::MiddleButton) ? mouse_button::middle : mouse_button::none;
}

} // namespace

canvas_widget::canvas_widget(canvas_owner& owner, extent size, color background)
    : owner_(&owner), backing_(size, screen_density(), background), preferred_size_(to_qt(size)) {
    // Qt no longer clears the widget before a paint, so what shows is only what paintEvent draws.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled);
    setProperty(takes_input_while_busy, true);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    // Right clicks then arrive as ordinary mouse events instead of asking for a context menu.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // However many changes come before the next paint, only the first calls update(); paintEvent
    // lowers the flag again.
    backing_.on_change = [this] {
        if (!std::exchange(repaint_requested_, true))
            update();
    };
}

void canvas_widget::set_composition_test(std::function<bool()> composes) {
    composition_test_ = std::move(composes);
}

QVariant canvas_widget::inputMethodQuery(Qt::InputMethodQuery query) const {
    // Answers from the stored result, so a query from the input method never runs the test itself.
    return query == Qt::ImEnabled ? QVariant(composes_) : QWidget::inputMethodQuery(query);
}

bool canvas_widget::event(QEvent* what) {
    switch (what->type()) {
    case QEvent::MouseButtonPress: deliver_mouse(mouse_action::press, *static_cast<QMouseEvent*>(what)); break;
    case QEvent::MouseButtonRelease: deliver_mouse(mouse_action::release, *static_cast<QMouseEvent*>(what)); break;
    case QEvent::MouseButtonDblClick:
        deliver_mouse(mouse_action::double_click, *static_cast<QMouseEvent*>(what));
        break;
    case QEvent::MouseMove: deliver_mouse(mouse_action::move, *static_cast<QMouseEvent*>(what)); break;
    case QEvent::Leave:
        // The last known position stands in, as the pointer is already outside.
        deliver(
            mouse_event{mouse_action::leave, mouse_button::none, pointer_, from_qt(QApplication::keyboardModifiers())});
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut: deliver_focus(*static_cast<QFocusEvent*>(what)); break;
    case QEvent::ShortcutOverride:
        // Only Alt and a letter is left to the menus; Qt would take Ctrl+W to close the window.
        what->setAccepted(static_cast<QKeyEvent*>(what)->modifiers().testFlag(Qt::ControlModifier));
        // Returns here because the accept() after the switch would overrule the choice just made.
        // An accepted override comes back as a plain key press instead of a shortcut.
        return true;
    case QEvent::Resize:
        if (owner_ != nullptr)
            owner_->canvas_resized();
        break;
    default: return QWidget::event(what);
    }
    what->accept();
    return true;
}

void canvas_widget::paintEvent(QPaintEvent* /*what*/) {
    // Lowered before drawing, so that a change made from here on requests another paint.
    repaint_requested_ = false;
    QPainter painter(this);
    // At equal densities the pixels are copied one to one, and smoothing is needed only when they
    // must be scaled.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, devicePixelRatio() != backing_.density());
    painter.drawImage(QRect({}, to_qt(backing_.size())), backing_.pixels());
    // A menu or a dialog may have moved the insertion point, and whatever does so also draws.
    update_composition();
}

void canvas_widget::keyPressEvent(QKeyEvent* what) {
    if (owner_ == nullptr || handle_dead_key(*what))
        return;
    const key_event pressed{key_of(*what), from_qt(what->modifiers())};
    // A command uses up the key. Otherwise one press can give a key event and then characters, and
    // deliver() checks the owner anew for each, since handling one may disown the widget.
    if (!owner_->run_accelerator(pressed)) {
        if (pressed.code != key::none)
            deliver(pressed);
        for (const char character : typed_characters(*what))
            deliver(character_event{character});
    }
    update_composition();
}

void canvas_widget::inputMethodEvent(QInputMethodEvent* what) {
    // Only committed text counts; text still being composed is not passed on.
    for (const char character : printable_characters(what->commitString()))
        deliver(character_event{character});
    update_composition();
}

void canvas_widget::wheelEvent(QWheelEvent* what) {
    // A touchpad reports far less than a line at a time.
    wheel_rest_ += what->angleDelta() * QApplication::wheelScrollLines();
    // With 3 lines to a step, a notch of 120 makes 360 and so 3 lines. A touchpad's 10 makes 30,
    // so the fourth such event gives the first line.
    const QPoint lines(wheel_rest_.x() / QWheelEvent::DefaultDeltasPerStep,
                       wheel_rest_.y() / QWheelEvent::DefaultDeltasPerStep);
    // The division rounds towards zero, so the rest keeps its sign: -150 gives -1 line and leaves
    // -30.
    wheel_rest_ -= lines * QWheelEvent::DefaultDeltasPerStep;
    // Qt counts turning away from the user as positive, the event as negative.
    if (lines.y() != 0)
        deliver(wheel_event{orientation::vertical, -lines.y(), from_qt(what->modifiers())});
    if (lines.x() != 0)
        deliver(wheel_event{orientation::horizontal, -lines.x(), from_qt(what->modifiers())});
}

void canvas_widget::deliver(const platform::event& what) {
    if (owner_ != nullptr)
        owner_->deliver(what);
}

void canvas_widget::deliver_mouse(mouse_action action, const QMouseEvent& what) {
    // Kept even for buttons that are not reported, since pointer_position() and the leave event
    // read it.
    pointer_ = from_qt(what.position().toPoint());
    // A move has no button of its own, so it reports one that is held, the left before the right
    // before the middle.
    const mouse_button button = button_of(action == mouse_action::move ? what.buttons() : what.button());
    if (action == mouse_action::move || button == mouse_button::left || button == mouse_button::right)
        deliver(mouse_event{action, button, pointer_, from_qt(what.modifiers())});
}

void canvas_widget::deliver_focus(const QFocusEvent& what) {
    // Menus only borrow the keyboard.
    if (what.reason() != Qt::PopupFocusReason && what.reason() != Qt::MenuBarFocusReason)
        deliver(focus_event{what.gotFocus()});
}

// Dead keys only get here while the input method is off. True when the key is used up.
bool canvas_widget::handle_dead_key(const QKeyEvent& pressed) {
    // These may be needed to type the accent again, so they must not make it forgotten.
    if (pressed.key() == Qt::Key_Shift || pressed.key() == Qt::Key_AltGr)
        return false;
    const std::optional<char> accent = dead_key_character(pressed);
    // Any other key forgets the accent, so of three equal presses the first and third deliver it
    // and the second is swallowed.
    const std::optional<char> previous = std::exchange(last_dead_key_, std::nullopt);
    // The accent was delivered at its first press, so a repeat or a space adds nothing.
    if (previous && (accent == previous || pressed.key() == Qt::Key_Space))
        return true;
    if (!accent)
        return false;
    last_dead_key_ = accent;
    deliver(character_event{*accent});
    return true;
}

void canvas_widget::update_composition() {
    if (owner_ == nullptr || !composition_test_ || !hasFocus())
        return;
    const bool composes = composition_test_();
    // The new answer is stored before the input method is told, because it may query it at once.
    if (std::exchange(composes_, composes) != composes)
        QApplication::inputMethod()->update(Qt::ImEnabled);
}

} // namespace solvane::platform::qt
