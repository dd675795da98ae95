// Unicode's cases of the letters that Windows-1252 lacks, from Qt's tables.
#include "platform/encoding.h"

#include <QChar>

namespace solvane::platform {

namespace {

// What is no character keeps its code: Qt's tables end at the last one.
template <class Change>
char32_t changed_if_character(char32_t code, Change change) {
    return code <= QChar::LastValidCodePoint ? change(code) : code;
}

} // namespace

char32_t unicode_folded_letter(char32_t letter) {
    return changed_if_character(letter, [](char32_t code) { return QChar::toCaseFolded(code); });
}

char32_t unicode_small_letter(char32_t letter) {
    return changed_if_character(letter, [](char32_t code) { return QChar::toLower(code); });
}

char32_t unicode_title_letter(char32_t letter) {
    return changed_if_character(letter, [](char32_t code) { return QChar::toTitleCase(code); });
}

} // namespace solvane::platform
