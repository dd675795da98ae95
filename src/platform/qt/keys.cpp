// Translating keys.
#include "platform/qt/keys.h"

#include "platform/encoding.h"

#include <utility>

namespace solvane::platform::qt {

namespace {

// Answers separate questions about a Qt key event: which key it is, what text it types, which
// accent a dead key carries and which modifiers are held. key_of searches this table first, then
// tries the function keys, the digit row by scan code, and last the printable ASCII codes. Text
// takes its own path through typed_characters, so a key can have a name and type nothing.
constexpr std::pair<Qt::Key, key> named_keys[] = {
    {Qt::Key_Backspace, key::backspace},
    {Qt::Key_Tab, key::tab},
    {Qt::Key_Backtab, key::tab},
    {Qt::Key_Return, key::enter},
    {Qt::Key_Enter, key::enter},
    {Qt::Key_Escape, key::escape},
    {Qt::Key_Insert, key::insert},
    {Qt::Key_Delete, key::del},
    {Qt::Key_Home, key::home},
    {Qt::Key_End, key::end},
    {Qt::Key_PageUp, key::page_up},
    {Qt::Key_PageDown, key::page_down},
    {Qt::Key_Left, key::left},
    {Qt::Key_Up, key::up},
    {Qt::Key_Right, key::right},
    {Qt::Key_Down, key::down},
    {Qt::Key_Shift, key::shift},
    {Qt::Key_Control, key::control},
    {Qt::Key_Alt, key::alt},
};

constexpr std::pair<Qt::Key, char> dead_keys[] = {
    {Qt::Key_Dead_Circumflex, '^'}, {Qt::Key_Dead_Tilde, '~'},     {Qt::Key_Dead_Grave, '`'},
    {Qt::Key_Dead_Acute, '\''},     {Qt::Key_Dead_Diaeresis, '"'},
};

// The digits are in the same place on every layout, whatever Shift or the language makes of them.
constexpr std::string_view digit_row = "1234567890";
// Scan codes rise by one along digit_row, so 19 is the last, the 0.
constexpr quint32 first_digit_scan_code = 10;

key sign_key(const QKeyEvent& pressed) {
    const char sign = static_cast<char>(pressed.key());
    // Of the keypad's signs only plus and minus count as character keys; its digits, for example,
    // give none.
    if (pressed.modifiers().testFlag(Qt::KeypadModifier) && sign != '+' && sign != '-')
        return key::none;
    return character_key(sign);
}

} // namespace

modifiers from_qt(Qt::KeyboardModifiers held) {
    return {held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier), held.testFlag(Qt::AltModifier)};
}

key key_of(const QKeyEvent& pressed) {
    const int code = pressed.key();
    for (const auto& [qt_key, name] : named_keys) {
        if (qt_key == code)
            return name;
    }
    // Programs that type for the user end a line with the Linefeed key, for which Qt has no code.
    if (pressed.text() == "\n" && pressed.modifiers() == Qt::NoModifier)
        return key::enter;
    // Relies on the twelve function keys being consecutive in both enumerations: F5 becomes f1
    // plus 4.
    if (code >= Qt::Key_F1 && code <= Qt::Key_F12)
        return static_cast<key>(static_cast<int>(key::f1) + code - Qt::Key_F1);
    // The subtraction is unsigned, so a code below 10 wraps to a huge number and one comparison
    // checks both ends. Scan code 12 gives index 2, the digit 3. A key in this row that yields an
    // equals sign goes on to sign_key instead.
    if (const quint32 digit = pressed.nativeScanCode() - first_digit_scan_code;
        digit < digit_row.size() && code != Qt::Key_Equal)
        return character_key(digit_row[digit]);
    return code >= Qt::Key_Space && code <= Qt::Key_AsciiTilde ? sign_key(pressed) : key::none;
}

std::string printable_characters(const QString& text) {
    std::string characters;
    for (const QChar unit : text) {
        const std::optional<char> character = from_unicode(unit.unicode());
        // Enter's text is a carriage return, for example; the category test keeps such control
        // characters out of typed text.
        if (character && unit.category() != QChar::Other_Control)
            characters += *character;
    }
    return characters;
}

std::string typed_characters(const QKeyEvent& pressed) {
    // Must come before the next test, which would return nothing because Ctrl is held. The
    // comparison is exact, so adding Shift yields no character.
    if (pressed.key() == Qt::Key_Backspace && pressed.modifiers() == Qt::ControlModifier)
        return {delete_character};
    if (pressed.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    return printable_characters(pressed.text());
}

std::optional<char> dead_key_character(const QKeyEvent& pressed) {
    for (const auto& [qt_key, character] : dead_keys) {
        if (qt_key == pressed.key())
            return character;
    }
    return std::nullopt;
}

} // namespace solvane::platform::qt
