// Bytes and Unicode letters of RTF as coded text.

#include "text/rtf_letters.h"

#include "platform/encoding.h"
#include "text/coded_text.h"
#include "text/font_state.h"

#include <algorithm>

namespace solvane {
namespace {

using platform::letter_place;

// A byte below this is the same letter in every code page.
constexpr unsigned char first_upper_byte = 0x80;

// The character set of a font whose bytes are its face's own signs rather than a code page's letters.
constexpr int symbol_character_set = 2;
// The character set that stands for the document's own code page.
constexpr int default_character_set = 1;

// UTF-16 writes a letter beyond the first 65536 as two units.
constexpr char32_t first_high_surrogate = 0xD800;
constexpr char32_t first_low_surrogate = 0xDC00;
constexpr char32_t last_low_surrogate = 0xDFFF;
constexpr char32_t first_beyond_units = 0x10000;
constexpr int surrogate_bits = 10;

constexpr char32_t list_bullet = U'\u2022';

// Where a face of signs shows its bytes from the blank up.
constexpr char32_t first_face_byte_letter = 0xF020;
constexpr char32_t last_face_byte_letter = 0xF0FF;
constexpr char32_t face_byte_letters = 0xF000;

// What the text can hold of a Unicode letter: Windows-1252, but none of the control characters.
std::optional<char> text_character(char32_t code) {
    constexpr char32_t first_control = 0x7F;
    constexpr char32_t last_control = 0x9F;
    if (code < U' ' || (first_control <= code && code <= last_control))
        return std::nullopt;
    return platform::from_unicode(code);
}

// The group of a letter of Windows-1252 in a face that would draw its byte as another sign.
std::string in_text_font(const std::string& codes) {
    return '{' + rtf_code_string(rtf_code::plain) + codes;
}

byte_reading reading_of_code_page(int code_page) {
    return {.code_page = code_page};
}

} // namespace

byte_reading reading_of_font(const rtf_font_entry* font, int document_code_page) {
    using kind = byte_reading::kind;
    if (font == nullptr)
        return reading_of_code_page(document_code_page);
    if (platform::same_ignoring_case(font->face, greek_face))
        return {.how = kind::symbol_face};
    // The program's own texts name no character set, and keep their bytes in every face as they are.
    if (font->character_set == symbol_character_set || (font->character_set && platform::has_known_signs(font->face)))
        return {.how = kind::face_signs, .face = font->face};
    if (font->code_page)
        return reading_of_code_page(*font->code_page);
    if (!font->character_set || font->character_set == default_character_set)
        return reading_of_code_page(document_code_page);
    if (const std::optional<int> page = platform::code_page_of_character_set(*font->character_set))
        return reading_of_code_page(*page);
    return {.how = kind::unknown};
}

std::optional<char> face_byte_of_letter(char32_t letter, const byte_reading& reading) {
    using kind = byte_reading::kind;
    const bool of_signs =
        reading.how == kind::symbol_face || reading.how == kind::face_signs || reading.how == kind::list_bullets;
    if (!of_signs || letter < first_face_byte_letter || letter > last_face_byte_letter)
        return std::nullopt;
    return static_cast<char>(letter - face_byte_letters);
}

void rtf_letter_writer::append_font_byte(const letter_target& target, char byte, const byte_reading& reading) {
    using kind = byte_reading::kind;
    if (reading.how != kind::code_page || reading.code_page != lead_code_page_)
        end_bytes();
    const bool upper = static_cast<unsigned char>(byte) >= first_upper_byte;
    switch (reading.how) {
    case kind::symbol_face:
        append_coded_character(target.text, byte);
        last_.reset();
        return;
    case kind::face_signs:
        if (const std::optional<char32_t> sign = platform::face_sign_to_unicode(reading.face, byte))
            append_letter(target, *sign);
        else
            append_unknown(target.text, target.in_face_of_signs);
        return;
    case kind::list_bullets: append_letter(target, list_bullet); return;
    case kind::unknown:
        if (upper)
            append_unknown(target.text, target.in_face_of_signs);
        else
            append_coded_byte(target, byte, static_cast<unsigned char>(byte));
        return;
    case kind::code_page:
        if (lead_bytes_.empty() && (!upper || reading.code_page == platform::windows_code_page))
            append_coded_byte(target, byte, platform::to_unicode(byte));
        else
            append_code_page_byte(target, byte, reading.code_page);
        return;
    }
}

// A byte that the text keeps as it came.
void rtf_letter_writer::append_coded_byte(const letter_target& target, char byte, char32_t letter) {
    const std::size_t from = target.text.size();
    append_coded_character(target.text, byte);
    last_ = written_letter{.text = &target.text,
                           .letter = letter,
                           .from = from,
                           .to = target.text.size(),
                           .groups_opened = groups_opened_,
                           .in_greek_face = target.in_greek_face,
                           .in_face_of_signs = target.in_face_of_signs};
}

// In the face Symbol, a letter is its byte there, and one that only Windows-1252 holds is drawn in the Text font,
// which the face Symbol would draw as another sign.
void rtf_letter_writer::append_held_letter_in_greek_face(const letter_target& target, const held_bytes& bytes,
                                                         const std::string& codes) {
    if (bytes.in_greek_face && codes.empty())
        append_coded_character(target.text, *bytes.in_greek_face);
    else if (bytes.in_greek_face)
        append_in_group(target.text, '{' + codes, *bytes.in_greek_face, false);
    else if (bytes.in_text)
        append_in_group(target.text, in_text_font(codes), *bytes.in_text, codes.empty());
}

// A held letter, in a group where it is raised or lowered or is the face Symbol's.
void rtf_letter_writer::append_held_letter(const letter_target& target, char32_t letter, letter_place place) {
    std::string& text = target.text;
    const std::string codes = place == letter_place::on_line ? std::string() : target.codes_of_place(place);
    const held_bytes& bytes = held_bytes_of(letter);
    const std::optional<char> character = bytes.in_text;
    const std::optional<char> greek = bytes.in_greek_face;
    if (target.in_greek_face) {
        append_held_letter_in_greek_face(target, bytes, codes);
    } else if (character && target.in_face_of_signs && *character != ' ') {
        append_in_group(text, in_text_font(codes), *character, codes.empty());
    } else if (character && codes.empty()) {
        append_coded_character(text, *character);
    } else if (character) {
        append_in_group(text, '{' + codes, *character, false);
    } else if (greek && codes.empty()) {
        append_in_group(text, greek_face_opening(target), *greek, true);
    } else if (greek) {
        append_in_group(text, '{' + codes + rtf_code_string(rtf_code::face, target.index_of_face(greek_face)), *greek,
                        false);
    }
}

// The tables are searched once for each letter, and again only where another letter has taken its place.
const rtf_letter_writer::letter_forms& rtf_letter_writer::forms_of(char32_t letter) {
    letter_forms& forms = letter_forms_[letter % letter_forms_.size()];
    if (forms.letter != letter)
        forms = {letter, platform::is_combining_mark(letter), platform::nearest_held_form(letter)};
    return forms;
}

const rtf_letter_writer::held_bytes& rtf_letter_writer::held_bytes_of(char32_t letter) {
    held_bytes& bytes = held_bytes_[letter % held_bytes_.size()];
    if (bytes.letter != letter)
        bytes = {letter, text_character(letter), platform::symbol_from_unicode(letter)};
    return bytes;
}

const std::string& rtf_letter_writer::greek_face_opening(const letter_target& target) {
    if (greek_face_opening_.empty())
        greek_face_opening_ = '{' + rtf_code_string(rtf_code::face, target.index_of_face(greek_face));
    return greek_face_opening_;
}

// A letter joins the group that the text ends with where it opens the same, so that a word in another face is one
// group rather than a group to each letter.
void rtf_letter_writer::append_in_group(std::string& text, std::string opening, char character, bool takes_blanks) {
    if (joins_group(text, opening)) {
        const std::size_t brace = group_->end - 1;
        if (brace < letter_from_)
            joined_blanks_ = letter_from_ - group_->end;
        text.erase(brace, 1);
    } else {
        text += opening;
        group_ = letter_group{&text, std::move(opening), 0, takes_blanks};
        ++groups_opened_;
    }
    append_coded_character(text, character);
    text += '}';
    group_->end = text.size();
}

bool rtf_letter_writer::joins_group(const std::string& text, const std::string& opening) const {
    if (!group_ || group_->text != &text || group_->end == 0 || group_->end > text.size() ||
        text[group_->end - 1] != '}' || group_->opening != opening)
        return false;
    return group_->end == text.size() ||
           (group_->takes_blanks && text.find_first_not_of(' ', group_->end) == std::string::npos);
}

// A letter's bytes are gathered until the code page reads them as one; where they read as none, its lead bytes are
// a lost letter and the last byte begins another.
void rtf_letter_writer::append_code_page_byte(const letter_target& target, char byte, int code_page) {
    using kind = platform::code_page_reading::kind;
    lead_code_page_ = code_page;
    if (lead_bytes_.empty())
        begin_pieces(target);
    lead_bytes_ += byte;
    const platform::code_page_reading reading = platform::read_code_page_letter(code_page, lead_bytes_);
    if (reading.is == kind::unfinished && lead_bytes_.size() < platform::longest_code_page_letter)
        return;
    if (reading.is == kind::letter) {
        lead_bytes_.clear();
        append_letter(target, reading.letter);
    } else if (lead_bytes_.size() == 1) {
        lead_bytes_.clear();
        append_unknown(target.text, target.in_face_of_signs);
    } else {
        lead_bytes_.clear();
        append_unknown(target.text, target.in_face_of_signs);
        append_font_byte(target, byte, reading_of_code_page(code_page));
    }
}

std::string script_codes_in(letter_place place, int points, int from_position) {
    constexpr int offset_part = 3;
    constexpr int size_numerator = 2;
    constexpr int size_denominator = 3;
    const int size = std::max(points * size_numerator / size_denominator, 1);
    const bool raised = place == letter_place::raised;
    if (from_position != 0)
        return rtf_code_string(rtf_code::size, size) +
               position_codes(from_position + (raised ? -points : points) / offset_part);
    return rtf_code_string(rtf_code::size, size) +
           rtf_code_string(raised ? rtf_code::raise : rtf_code::lower, points / offset_part);
}

std::string position_codes(int position) {
    const int within = std::clamp(position, -largest_font_points, largest_font_points);
    return within > 0 ? rtf_code_string(rtf_code::lower, within) : rtf_code_string(rtf_code::raise, -within);
}

std::string unicode_text_to_lines(std::string_view utf8, const face_indexer& index_of_face, int points) {
    std::string text;
    text.reserve(utf8.size());
    const std::function<std::string(letter_place)> codes_of_place = [points](letter_place place) {
        return script_codes_in(place, points);
    };
    const letter_target target{text, index_of_face, codes_of_place};
    rtf_letter_writer letters;
    const auto is_plain = [](char character) {
        return character >= ' ' && static_cast<unsigned char>(character) < first_upper_byte && !needs_escape(character);
    };
    while (!utf8.empty()) {
        // A run of ASCII is kept as it is, but for its last letter, which a combining mark may follow.
        const std::size_t run = std::ranges::find_if_not(utf8, is_plain) - utf8.begin();
        if (run > 1) {
            text.append(utf8.substr(0, run - 1));
            utf8.remove_prefix(run - 1);
        }
        const platform::utf8_letter next = platform::first_utf8_letter(utf8);
        const bool line_end = next.letter == U'\n' || (next.letter == U'\r' && !utf8.substr(1).starts_with('\n'));
        if (line_end)
            letters.append_letter(target, U'\u2029');
        else if (next.letter == U'\t')
            letters.append_letter(target, U' ');
        else if (next.letter < U' ')
            append_coded_character(text, static_cast<char>(next.letter)); // kept, as typed text keeps it
        else if (next.letter >= first_face_byte_letter && next.letter <= last_face_byte_letter)
            letters.append_code_unit(target, next.letter, {}, symbol_signs); // a sign of a face that none names
        else
            letters.append_letter(target, next.letter);
        utf8.remove_prefix(next.length);
    }
    // Each run of forms that need the same codes is a group of its own in the text around it, so the text is
    // normalised already.
    return text;
}

bool letter_kinds::read_word(std::string_view name, std::optional<int> number) {
    if (!number && (name == "rtlch" || name == "ltrch")) {
        right_to_left_ = name == "rtlch";
        return true;
    }
    if (!number && (name == "dbch" || name == "loch" || name == "hich")) {
        double_byte_ = name == "dbch";
        return true;
    }
    const bool is_switch = name == "ab" || name == "ai";
    const bool is_measure = (name == "af" || name == "afs") && number && *number >= 0;
    if (!is_switch && !is_measure)
        return false;
    associated_properties* kind = of_kind_in_force();
    if (kind == nullptr)
        return true;
    if (name == "ab")
        kind->bold = number.value_or(1) != 0;
    else if (name == "ai")
        kind->italic = number.value_or(1) != 0;
    else if (name == "af")
        kind->font = *number;
    else if (*number > 0)
        kind->half_points = *number;
    return true;
}

associated_properties* letter_kinds::of_kind_in_force() {
    if (right_to_left_)
        return &right_to_left_letters_;
    return double_byte_ ? &double_byte_letters_ : nullptr;
}

const associated_properties* letter_kinds::of_letters() const {
    if (right_to_left_)
        return &right_to_left_letters_;
    return double_byte_ ? &double_byte_letters_ : nullptr;
}

std::vector<int> letter_kinds::fonts() const {
    std::vector<int> fonts;
    for (const associated_properties* kind : {&right_to_left_letters_, &double_byte_letters_}) {
        if (kind->font)
            fonts.push_back(*kind->font);
    }
    return fonts;
}

void rtf_letter_writer::append_code_unit(const letter_target& target, char32_t unit, const byte_reading& reading,
                                         const byte_reading& signs) {
    if (unit >= first_low_surrogate && unit <= last_low_surrogate && high_surrogate_) {
        const char32_t high = *high_surrogate_ - first_high_surrogate;
        high_surrogate_.reset();
        append_letter(target, first_beyond_units + (high << surrogate_bits) + (unit - first_low_surrogate));
        return;
    }
    end_surrogate();
    if (unit >= first_high_surrogate && unit < first_low_surrogate) {
        begin_pieces(target);
        high_surrogate_ = unit;
    } else if (const std::optional<char> byte = face_byte_of_letter(unit, reading)) {
        append_font_byte(target, *byte, reading);
    } else if (const std::optional<char> sign = face_byte_of_letter(unit, signs)) {
        append_sign_byte(target, *sign, signs);
    } else {
        append_letter(target, unit);
    }
}

// A byte of a face of signs that is not the font in force: the sign it shows, in its nearest form. The face Symbol
// leaves the bytes of Windows-1252's own signs empty, and a writer that gives one of them means that sign: its
// bullet, 0x95, is U+F095.
void rtf_letter_writer::append_sign_byte(const letter_target& target, char byte, const byte_reading& signs) {
    constexpr unsigned char first_sign_of_the_text = 0x80;
    constexpr unsigned char first_beyond_signs_of_the_text = 0xA0;
    const auto code = static_cast<unsigned char>(byte);
    if (signs.how != byte_reading::kind::symbol_face)
        append_font_byte(target, byte, signs);
    else if (code >= first_sign_of_the_text && code < first_beyond_signs_of_the_text)
        append_letter(target, platform::to_unicode(byte));
    else
        append_letter(target, platform::symbol_to_unicode(byte));
}

void rtf_letter_writer::append_letter(const letter_target& target, char32_t letter) {
    using kind = platform::nearest_form::kind;
    end_bytes();
    end_surrogate();
    const letter_forms& forms = forms_of(letter);
    if (forms.is_mark) {
        append_mark(target, letter);
        return;
    }
    const std::optional<platform::nearest_form>& form = forms.nearest;
    if (!form) {
        append_unknown(target.text, target.in_face_of_signs);
    } else if (form->is == kind::line_end) {
        target.text += paragraph_end;
        last_.reset();
    } else if (form->is == kind::letters) {
        const int groups_before = groups_opened_;
        letter_from_ = target.text.size();
        joined_blanks_.reset();
        for (const char32_t held : form->letters)
            append_held_letter(target, held, form->place);
        last_ = written_letter{.text = &target.text,
                               .letter = letter,
                               .from = joined_blanks_ ? letter_from_ - *joined_blanks_ - 1 : letter_from_,
                               .to = target.text.size(),
                               .groups_opened = groups_before,
                               .joined_group = joined_blanks_.has_value(),
                               .blanks = joined_blanks_.value_or(0),
                               .in_greek_face = target.in_greek_face,
                               .in_face_of_signs = target.in_face_of_signs};
    }
}

// A mark joins the letter right before it, which is written again as the letter they make; one that makes none
// with it, or follows no letter, is a mark that the text does not hold, which the nearest form drops. The letter
// may stand in a group of its own, as a formatted letter does, whose end and the codes after it stay after the
// letter that it becomes: the letter is written again in its own place and form, not in the mark's.
void rtf_letter_writer::append_mark(const letter_target& target, char32_t mark) {
    if (!last_ || last_->text != &target.text || !only_codes_after(target.text, last_->to))
        return;
    const std::optional<char32_t> composed = platform::composed_letter(last_->letter, mark);
    if (!composed)
        return;
    const std::string codes_after = target.text.substr(last_->to);
    const letter_target in_place{target.text, target.index_of_face, target.codes_of_place, last_->in_greek_face,
                                 last_->in_face_of_signs};
    target.text.resize(last_->to);
    remove_last_letter();
    append_letter(in_place, *composed);
    target.text += codes_after;
}

bool rtf_letter_writer::only_codes_after(std::string_view text, std::size_t from) {
    if (from > text.size())
        return false;
    const std::string_view after = text.substr(from);
    for (int offset = 0; offset < length_of(after);) {
        const coded_item item = item_at(after, offset);
        if (!item.is_code())
            return false;
        offset += item.size();
    }
    return true;
}

// The text goes back to what it was before the last letter: a group that the letter joined ends where it did, and
// one that the letter opened is gone.
void rtf_letter_writer::remove_last_letter() {
    std::string& text = *last_->text;
    text.resize(last_->from);
    if (last_->joined_group) {
        text += '}';
        text.append(last_->blanks, ' ');
    }
    if (groups_opened_ != last_->groups_opened)
        group_.reset();
    else if (last_->joined_group)
        group_->end = last_->from + 1;
}

void rtf_letter_writer::append_unknown(std::string& text, bool in_face_of_signs) {
    letter_from_ = text.size();
    if (in_face_of_signs)
        append_in_group(text, in_text_font({}), unknown_letter, true);
    else
        text += unknown_letter;
    last_.reset();
}

void rtf_letter_writer::begin_pieces(const letter_target& target) {
    unfinished_text_ = &target.text;
    unfinished_in_face_of_signs_ = target.in_face_of_signs;
}

void rtf_letter_writer::end_bytes() {
    if (lead_bytes_.empty())
        return;
    lead_bytes_.clear();
    append_unknown(*unfinished_text_, unfinished_in_face_of_signs_);
}

void rtf_letter_writer::end_surrogate() {
    if (!high_surrogate_)
        return;
    high_surrogate_.reset();
    append_unknown(*unfinished_text_, unfinished_in_face_of_signs_);
}

} // namespace solvane
