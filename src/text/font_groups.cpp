// Flattening nested groups, and changing the font of a stretch of text.

#include "text/font_groups.h"

#include "text/coded_text.h"

namespace solvane {

// Rewrites the brace groups of coded text so that none lies inside another and none is empty. A
// group_flattener follows the codes on an rtf_stack; at a brace it ends the group being written
// and, while still nested, starts another that spells out the whole current font, so "{\b a{\i
// b}c}" becomes "{\b a}{\b \i b}{\b c}". reapply_text_fonts does this to a text as a whole.
// change_font_info restyles one stretch, puts it back between its neighbours and flattens the
// result, which removes the groups that the cutting left empty.
void group_flattener::add(std::string_view text) {
    for_each_item(text, [&](const coded_item& item) {
        if (!item.is_code()) {
            add_character(item.bytes);
        } else if (item.bytes.starts_with('\\')) {
            codes_outside_groups_ = codes_outside_groups_ || !stack_.rtf_stack_nested();
            stack_.apply(item.bytes);
            add_code(item.bytes);
        } else {
            // The nesting is tested before and after the brace is applied. A stray "}" at depth 0
            // fails both tests and so leaves nothing in the output.
            if (stack_.rtf_stack_nested())
                close();
            stack_.apply(item.bytes);
            too_deep_ = too_deep_ || stack_.overflowed();
            if (stack_.rtf_stack_nested())
                open(emit_font_codes(stack_.get_current_font_info()));
        }
    });
}

normalised_text group_flattener::take() {
    return {std::move(text_), too_deep_};
}

normalised_text group_flattener::finish() {
    // One "}" is enough however many braces are unclosed, as the groups written do not nest.
    if (stack_.rtf_stack_nested())
        close();
    return take();
}

void group_flattener::open(const std::string& codes) {
    pending_ = '{' + codes;
}

void group_flattener::add_code(std::string_view code) {
    (pending_.empty() ? text_ : pending_) += code;
}

void group_flattener::add_character(std::string_view bytes) {
    if (!pending_.empty()) {
        text_ += pending_;
        pending_.clear();
    }
    text_ += bytes;
}

void group_flattener::close() {
    // While the opening is still held back, the group has no character and vanishes with its
    // codes: "{\b }x" gives "x".
    if (pending_.empty())
        text_ += '}';
    pending_.clear();
}

namespace {

bool has_codes_outside_groups(std::string_view text) {
    int depth = 0;
    bool found = false;
    for_each_item(text, [&](const coded_item& item) {
        if (item.bytes == "{")
            ++depth;
        else if (item.bytes == "}")
            depth -= depth > 0 ? 1 : 0;
        else if (item.is_code() && depth == 0)
            found = true;
    });
    return found;
}

// Whether flattening would give the text back as it is: its groups stand one after another, each with a character,
// and no control word stands outside them. The reader and the regions' own texts give most texts so, and a text
// whose equations raise and lower their parts has a group for each part.
bool is_normalised(std::string_view text) {
    bool in_group = false;
    bool shown_in_group = false;
    bool normal = true;
    for_each_item(text, [&](const coded_item& item) {
        if (!item.is_code()) {
            shown_in_group = true;
        } else if (item.bytes == "{") {
            normal = normal && !in_group;
            in_group = true;
            shown_in_group = false;
        } else if (item.bytes == "}") {
            normal = normal && in_group && shown_in_group;
            in_group = false;
        } else {
            normal = normal && in_group;
        }
    });
    return normal && !in_group;
}

normalised_text flatten_groups(std::string_view text) {
    group_flattener flattener;
    flattener.add(text);
    return flattener.finish();
}

bool old_rtf_code_is_overridden(std::string_view word, const rtf_font_state& change) {
    switch (parse_rtf_code(word).code) {
    case rtf_code::bold:
    case rtf_code::bold_off: return change.bold.has_value();
    case rtf_code::italic:
    case rtf_code::italic_off: return change.italic.has_value();
    case rtf_code::underline:
    case rtf_code::underline_off: return change.underline.has_value();
    case rtf_code::face: return change.face.has_value();
    case rtf_code::size: return change.points.has_value();
    case rtf_code::lower:
    case rtf_code::raise: return change.position.has_value();
    // A "\plain" would undo the codes of the change, which stand before it in the group. Unknown
    // words are dropped too.
    default: return true;
    }
}

// Starts a group with the codes of the change at every brace, and drops the control words that the change replaces.
std::string restyle(std::string_view text, const rtf_font_state& change) {
    // Both kinds of brace are treated alike, so "a}{\i b" made bold gives "{\b a}{\b }{\b \i b}";
    // flattening later drops the empty group.
    const std::string opening = '{' + emit_font_codes(change);
    std::string result = opening;
    for_each_item(text, [&](const coded_item& item) {
        if (item.bytes == "{" || item.bytes == "}")
            result += '}' + opening;
        else if (!item.is_code() || !old_rtf_code_is_overridden(item.bytes, change))
            result += item.bytes;
    });
    return result + '}';
}

} // namespace

normalised_text reapply_text_fonts(std::string_view text) {
    if (is_normalised(text))
        return {std::string(text)};
    normalised_text flat = flatten_groups(text);
    // Flattening leaves control words at depth 0 where they are. Wrapping the text in one group
    // brings them inside, as "\b a" becomes "{\b a}". Only the text is replaced, so `too_deep`
    // keeps the answer of the first pass.
    if (has_codes_outside_groups(flat.text))
        flat.text = flatten_groups('{' + flat.text + '}').text;
    return flat;
}

std::string restyled_text(std::string_view selected, rtf_stack state, const rtf_font_state& change) {
    std::string result = state.rtf_stack_nested() ? "}" : "";
    result += restyle(emit_font_codes(state.get_current_font_info()).append(selected), change);
    // The stack moves on only now: the line above needs the font at the start of the stretch, the
    // lines below the font at its end.
    state.process_rtf_codes(selected);
    if (state.rtf_stack_nested())
        result += '{' + emit_font_codes(state.get_current_font_info());
    return result;
}

std::string change_font_info(std::string_view text, int from, int to, const rtf_font_state& change) {
    rtf_stack state;
    // Making "b" bold in "{\i abc}" leaves the stack one deep and italic here. The stretch becomes
    // "}{\b \i b}{\i ", and the text "{\i a}{\b \i b}{\i c}".
    state.process_rtf_codes(text.substr(0, from));
    const std::string restyled = restyled_text(text.substr(from, to - from), state, change);
    return flatten_groups(std::string(text.substr(0, from)).append(restyled).append(text.substr(to))).text;
}

} // namespace solvane
