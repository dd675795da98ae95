// Header and footer texts: their field codes, and their form in files and commands.
#include "graphics/print/header_footer.h"

#include "core/base/text.h"

#include <algorithm>

namespace solvane {
namespace {

// Expands the field codes in header and footer texts into lines, checks texts for characters that
// cannot be kept, and turns a header and footer into one line of words and back. A stored part is
// two numbers and then a word for each place. Writer and reader walk text_places in the same
// order, so a change to one form needs the same change in the other.
constexpr char code_mark = '|';
constexpr char stored_blank = '^';
constexpr std::string_view field_codes = "DFNPT";
constexpr std::string_view absent_text = "*empty*";

std::string field_text(char code, const header_footer_fields& fields) {
    switch (code) {
    case 'D': return fields.date;
    case 'F': return fields.file_name;
    case 'P': return std::to_string(fields.page);
    case 'T': return fields.time;
    default: return {};
    }
}

std::string stored_form(const header_footer& part) {
    std::string form = format_text("%d %d", !part.is_footer(), part.enabled());
    for (const text_place place : text_places) {
        const std::string& text = part.text(place);
        form += ' ';
        // Each text must stay one word: "Page |P" becomes Page^|P, and an empty text needs a
        // marker or the later words would move up a place.
        form += text.empty() ? std::string(absent_text) : replace_char(text, ' ', stored_blank);
    }
    return form;
}

bool read_stored_form(text_scanner& in, header_footer& part) {
    const std::optional<int> kind = in.integer();
    const std::optional<int> enabled = kind ? in.integer() : std::nullopt;
    // Nothing in the part has changed yet, so a line without both numbers leaves it as it was.
    if (!enabled)
        return false;
    part.set_enabled(*enabled != 0);
    // set_text only ever raises the count, so it starts again from 1 here.
    part.set_line_count(1);
    for (const text_place place : text_places) {
        const std::string_view word = in.word();
        const std::string text = word.empty() ? part.text(place) : replace_char(word, stored_blank, ' ');
        part.set_text(place, word == absent_text ? std::string_view{} : text);
    }
    return true;
}

} // namespace

const std::string& header_footer::text(text_place place) const {
    return texts_[static_cast<std::size_t>(place)];
}

void header_footer::set_text(text_place place, std::string_view text) {
    // Empty fields are enough, since only |N adds a line: "A|NB" counts as 2.
    line_count_ = std::max(line_count_, static_cast<int>(expand_header_footer_fields(text, {}).size()));
    texts_[static_cast<std::size_t>(place)] = text;
}

void header_footer::clear_texts() {
    texts_ = {};
}

bool header_footer::is_printed() const {
    return enabled_ && std::ranges::any_of(texts_, [](const std::string& text) { return !text.empty(); });
}

std::vector<std::string> expand_header_footer_fields(std::string_view text, const header_footer_fields& fields) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != code_mark) {
            lines.back() += text[i];
            continue;
        }
        // A mark at the very end gives a null code, which, like an unknown letter, adds nothing.
        const char code = ++i < text.size() ? text[i] : '\0';
        if (code == 'N')
            lines.emplace_back();
        else
            lines.back() += field_text(code, fields);
    }
    return lines;
}

bool header_footer_text_valid(std::string_view text) {
    constexpr char delete_character = 0x7F;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Without the cast, bytes above 0x7F would be negative where char is signed and be refused
        // as control characters. The stored blank is refused because it would come back as a
        // space.
        if (static_cast<unsigned char>(c) < ' ' || c == delete_character || c == stored_blank)
            return false;
        // The increment also steps over the code letter, and the end test must come first to keep
        // the index in range.
        if (c == code_mark && (++i == text.size() || field_codes.find(text[i]) == std::string_view::npos))
            return false;
    }
    return true;
}

std::string format_header_footer_line(const header_footer& header, const header_footer& footer) {
    return stored_form(header) + ' ' + stored_form(footer);
}

void parse_header_footer_line(std::string_view line, header_footer& header, header_footer& footer) {
    text_scanner in(line);
    if (read_stored_form(in, header))
        read_stored_form(in, footer);
}

} // namespace solvane
