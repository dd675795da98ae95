// Making input events.
#include "support/qt_input.h"

#include "core/base/busy.h"
#include "platform/encoding.h"
#include "platform/qt/dispatch.h"
#include "platform/qt/toolkit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>

#include <array>

namespace solvane::test {

namespace {

// A bound for programs that keep making events, so that a test fails instead of hanging.
constexpr int most_turns = 100000;

Qt::KeyboardModifiers to_qt(platform::modifiers held) {
    Qt::KeyboardModifiers result;
    result.setFlag(Qt::ShiftModifier, held.shift);
    result.setFlag(Qt::ControlModifier, held.control);
    result.setFlag(Qt::AltModifier, held.alt);
    return result;
}

void send_key(QWidget& window, int code, Qt::KeyboardModifiers held, const QString& text) {
    // The press may close the window; the pointer then turns null and the release is dropped.
    const QPointer<QWidget> alive = &window;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        if (!alive)
            break;
        // Looked up anew for the release, since the press may move the focus. A hidden focus
        // widget gets nothing: the window itself does.
        QWidget* target =
            window.focusWidget() != nullptr && window.focusWidget()->isVisible() ? window.focusWidget() : &window;
        // An event sent straight to a widget passes by Qt's shortcuts, so they are offered the
        // press first. If one takes it, only the release is sent.
        if (type == QEvent::KeyPress && qt_sendShortcutOverrideEvent(target, 0, code, held, text))
            continue;
        QKeyEvent what(type, code, held, text);
        QApplication::sendEvent(target, &what);
    }
    // In the middle of a long operation the program cannot come to rest: its commands wait for the end.
    if (!is_busy())
        settle_events();
}

// Qt has no names for the dead keys of international layouts.
constexpr std::pair<std::string_view, Qt::Key> dead_key_names[] = {
    {"Dead^", Qt::Key_Dead_Circumflex}, {"Dead~", Qt::Key_Dead_Tilde},      {"Dead`", Qt::Key_Dead_Grave},
    {"Dead'", Qt::Key_Dead_Acute},      {"Dead\"", Qt::Key_Dead_Diaeresis},
};

QKeyCombination parse_key(QString name) {
    for (const auto& [dead_name, key] : dead_key_names) {
        if (name.toStdString() == dead_name)
            return key;
    }
    // Works within combinations too: "Ctrl+Enter" becomes "Ctrl+Return". To Qt, "Enter" by itself
    // is the key of the number pad.
    name.replace("PgDn", "PgDown").replace("Enter", "Return");
    const QKeySequence sequence(name);
    // Qt reads a name with a comma, such as "A,B", as two strokes, which is refused like an
    // unknown key.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        throw std::runtime_error("there is no key " + name.toStdString());
    return sequence[0];
}

} // namespace

void settle_events() {
    if (!settles_within(most_turns))
        throw std::runtime_error("the program does not come to rest");
}

bool settles_within(int turns) {
    // Qt's own posted events (layouts, paints, activation) lead to others, but never for more than a few turns.
    constexpr int quiet_turns = 4;
    // Counts idle turns in a row; one turn with work starts the count again. At least four turns
    // are therefore needed: a limit of 3 returns false even when nothing is pending.
    for (int turn = 0, quiet = 0; quiet < quiet_turns; ++turn) {
        if (turn == turns)
            return false;
        quiet = platform::qt::turn_event_loop(false) ? 0 : quiet + 1;
    }
    return true;
}

// Line ends, tabs and backspaces go through press_keys as named keys; anything else is sent as a
// key with its own text.
void type_character(QWidget& window, char character) {
    switch (character) {
    case '\n': return press_keys(window, "Enter");
    case '\t': return press_keys(window, "Tab");
    case '\b': return press_keys(window, "Backspace");
    default: break;
    }
    const QChar typed(static_cast<char16_t>(platform::to_unicode(character)));
    // Qt numbers letter keys by their capitals: "a" is sent as key 65 without Shift, "A" as key 65
    // with it. The text keeps the case typed.
    send_key(window, typed.toUpper().unicode(), typed.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, typed);
}

// Names are parted by blanks and sent in turn, each settled before the next unless the program is
// busy. After the window is gone the rest are still parsed, so a wrong name throws all the same.
void press_keys(QWidget& window, std::string_view names) {
    const QPointer<QWidget> alive = &window;
    for (const QString& name : platform::qt::display_text(names).split(' ', Qt::SkipEmptyParts)) {
        const QKeyCombination pressed = parse_key(name);
        QString text;
        // The codes of keys such as arrows lie above the ASCII range, so they carry no text. A
        // letter's code is its capital, hence the lower case below when Shift is not held.
        if (pressed.key() <= Qt::Key_AsciiTilde)
            text = QChar(static_cast<char16_t>(pressed.key()));
        if (alive)
            send_key(window, pressed.key(), pressed.keyboardModifiers(),
                     pressed.keyboardModifiers().testFlag(Qt::ShiftModifier) ? text : text.toLower());
    }
}

void send_mouse(QWidget& target, const platform::mouse_event& what) {
    if (what.action == platform::mouse_action::leave) {
        QEvent left(QEvent::Leave);
        QApplication::sendEvent(&target, &left);
        settle_events();
        return;
    }
    // Both arrays are indexed by the numbers of the platform's enumerators, so they must keep the
    // same order; at() throws for a number past their end.
    constexpr std::array types{QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                               QEvent::MouseMove};
    constexpr std::array buttons{Qt::NoButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const QEvent::Type type = types.at(static_cast<std::size_t>(what.action));
    const Qt::MouseButton button = buttons.at(static_cast<std::size_t>(what.button));
    const QPoint at = platform::qt::to_qt(what.position);
    // Qt wants the button that caused the event and then those still down: a move has no cause but
    // keeps its button, a release has a cause but leaves none down.
    QMouseEvent event(type, at, target.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, to_qt(what.held));
    QApplication::sendEvent(&target, &event);
    settle_events();
}

void save_screenshot(QWidget& widget, const std::string& png_path) {
    // Pending layouts and paints must be done first, or the picture would show an earlier state.
    settle_events();
    if (!widget.grab().save(platform::qt::to_qt_path(png_path), "PNG"))
        throw std::runtime_error("cannot write " + png_path);
}

} // namespace solvane::test
