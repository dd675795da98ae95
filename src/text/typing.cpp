// Typing and deleting in the edited text.

#include "text/typing.h"

#include "graphics/fonts/installed_fonts.h"
#include "text/coded_text.h"
#include "text/editor_state.h"
#include "text/text_editor.h"

namespace solvane {
namespace {

// Turns keystrokes into replacements of byte spans in the edited text. The key functions call
// begin_text_edit first and deal with the selection next; typing reads the caret only after that,
// since removing characters can move it. The text mixes characters with formatting codes, so the
// helpers step over codes to find whole characters and leave the codes in place. Typing also leads
// the caret out of an infinity sign's group before anything is inserted.
constexpr char infinity_sign = '\xA5'; // in the Symbol face

// The offset before the codes that end at `offset`.
int codes_before(const text_block& block, int offset) {
    const int character = previous_character(block, offset);
    return character < 0 ? 0 : character + item_at(block.text, character).size();
}

// An infinity sign has a group of its own, whose face is not meant for the letters typed beside it.
int offset_outside_infinity(const text_block& block, int offset) {
    const std::string_view text = block.text;
    // Just behind a sign, the codes after it are skipped, so that typing goes on outside its
    // group. Another sign may stand right there, so the next test looks at the new offset.
    if (offset > 0 && text[offset - 1] == infinity_sign)
        offset = forward_skip_rtf_code(text, offset);
    if (!text.substr(offset).starts_with(infinity_sign))
        return offset;
    // In front of a sign, the place is the end of the previous character: after a single one-byte
    // letter that is 1, ahead of the codes that open the group.
    const int codes = codes_before(block, offset);
    // Between two adjoining signs the codes begin with the first group's closing brace, and one
    // more byte leads between the groups.
    const bool after_infinity = codes > 0 && text[codes - 1] == infinity_sign && text[codes] == '}';
    return after_infinity ? codes + 1 : codes;
}

text_span character_at(std::string_view text, int offset) {
    return {offset, offset + item_at(text, offset).size()};
}

// What a typed character takes the place of.
text_span span_to_type_over() {
    const text_block& block = *text_editor.cText;
    const int caret = offset_outside_infinity(block, caret_offset());
    const display_line& line = block.lines[text_editor.caret.line];
    const int next = forward_skip_rtf_code(block.text, caret);
    // Overwriting becomes inserting at the end of a line, except a hyphenated one, whose word goes
    // on in the next line.
    const bool at_line_end = (next >= line.end() && !line.hyphenated) || block.text[next] == paragraph_end;
    return text_modes.overwrite && !at_line_end ? character_at(block.text, next) : text_span{caret, caret};
}

} // namespace

void text_key_edit(char character) {
    begin_text_edit();
    delete_selection();
    std::string typed;
    if (character == paragraph_end)
        typed = character;
    else
        append_coded_character(typed, character);
    splice_text(span_to_type_over(), typed);
}

void insert_infinity_sign() {
    begin_text_edit();
    delete_selection();
    const int caret = offset_outside_infinity(*text_editor.cText, caret_offset());
    splice_text({caret, caret},
                '{' + rtf_code_string(rtf_code::face, intern_face_name("Symbol")) + infinity_sign + '}');
}

void delete_backward() {
    begin_text_edit();
    const std::string_view text = text_editor.cText->text;
    if (!text_selection_empty())
        delete_selection();
    else if (const int previous = previous_character(*text_editor.cText, caret_offset()); previous >= 0)
        splice_text(character_at(text, previous), {});
}

void delete_forward() {
    begin_text_edit();
    const std::string_view text = text_editor.cText->text;
    if (!text_selection_empty())
        delete_selection();
    else if (const int next = forward_skip_rtf_code(text, caret_offset()); next < length_of(text))
        splice_text(character_at(text, next), {});
}

void delete_selection() {
    // The typing functions call this without asking whether anything is selected, so an empty
    // selection only has its marks reset.
    if (text_selection_empty())
        set_text_marks({});
    else
        replace_characters(selected_span(), {});
}

} // namespace solvane
