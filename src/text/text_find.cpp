// Find and replace in text regions. A match is exact in case, passes over codes and lies within one display line.

#include "core/base/messages.h"
#include "core/regions/active_region.h"
#include "text/coded_text.h"
#include "text/editor_state.h"
#include "text/text_display.h"
#include "text/text_editor.h"

namespace solvane {
namespace {

// Searches the display lines of a text region and remembers the last match, so that it can later
// be selected or replaced. `find_text_in_region` opens the region and scans line by line, while
// `find_text_from_point` accepts a selection that already equals the wanted text; both end in
// `take_match` or `give_up_search`, which set or clear the shared `found`.
// `set_marks_for_found_text` and `txt_replace` need a preceding successful search and first check
// that `found` still fits the text.
struct found_text {
    const text_block* block = nullptr;
    std::string wanted;
    int line = 0;
    text_span span; // within the line
};

// Its `block` may outlive the block it points to, so it is compared with `cText` before anything
// is read through it.
found_text found;

// The end of a match that starts with the character at `offset`.
std::optional<int> match_at(std::string_view line, int offset, std::string_view wanted) {
    // Codes are skipped before each wanted character, not after the last, so codes behind the
    // match stay outside it. With items of 1, 3 and 1 bytes, a letter, a code and a letter, a
    // match from 0 ends at 5.
    for (const char character : wanted) {
        offset = forward_skip_rtf_code(line, offset);
        if (offset == length_of(line) || item_at(line, offset).character() != character)
            return std::nullopt;
        offset += item_at(line, offset).size();
    }
    return offset;
}

// The first match, or the last, among those that start within `starts`.
std::optional<text_span> find_in_line(std::string_view line, text_span starts, std::string_view wanted, bool last) {
    std::optional<text_span> match;
    // `starts` limits where a match begins, not where it ends: with starts 0 to 2 in "abcd", "bc"
    // is found as 1 to 3. With `last` set the scan goes on and later matches replace earlier ones,
    // so "aa" in "aaa" gives 1 instead of 0.
    for (int offset = starts.from; offset < starts.to && (last || !match); offset += item_at(line, offset).size()) {
        // `match_at` would skip the code and succeed from here too, giving a span that begins with
        // the code instead of the first character.
        if (rtf_char_kind(line, offset) == RTF_KIND::code)
            continue;
        if (const std::optional<int> end = match_at(line, offset, wanted))
            match = {offset, *end};
    }
    return match;
}

text_point caret_text_position() {
    return {text_editor.cText->lines[text_editor.caret.line].baseline, caret_column()};
}

text_position search_start(const text_block& block, text_point from, bool backward) {
    // A search that goes on from the last match must not depend on hitting the caret's pixel.
    if (const text_point caret = caret_text_position(); from.row == caret.row && from.column == caret.column)
        return text_editor.caret;
    // A point inside the box is turned into the nearest text position; from outside, a forward
    // search begins at the start of the text and a backward one at its end.
    if (point_in_box(from.row, from.column, compute_text_region_box(block)))
        return get_text_position_for_point(block, from.row, from.column);
    return backward ? end_of_text(block) : text_position{};
}

text_point take_match(int line, text_span span, std::string_view wanted, bool backward) {
    found = {text_editor.cText, std::string(wanted), line, span};
    // The caret goes to the far side of the match in the direction of the search, so that going on
    // from it does not find the same match again.
    place_text_caret({line, backward ? span.from : span.to});
    text_editor.undo_needed = true;
    redisplay_text_region();
    return caret_text_position();
}

std::optional<text_point> give_up_search() {
    found = {};
    end_region_editing();
    // The region may still be open after `end_region_editing`, as when a search has merely shown
    // it, and is then closed here.
    if (text_editor.cText != nullptr)
        close_text_region();
    return std::nullopt;
}

// The text may have been edited or wrapped otherwise since the search.
bool found_text_is_current() {
    const text_block* block = text_editor.cText;
    if (block == nullptr || block != found.block || found.line >= text_line_count(*block))
        return false;
    const std::string_view line = text_tbl_line(*block, found.line);
    // The recorded text must still match at the recorded offset and end at the same place; a
    // failed match is an empty optional, which equals no offset.
    return found.span.from < length_of(line) && match_at(line, found.span.from, found.wanted) == found.span.to;
}

} // namespace

std::optional<text_point> edited_text_caret() {
    return text_region_active() ? std::optional(caret_text_position()) : std::nullopt;
}

std::optional<text_point> find_text_in_region(text_block* block, text_point from, bool backward,
                                              std::string_view wanted) {
    if (block == nullptr || block->text.empty() || wanted.empty())
        return std::nullopt;
    if (block != text_editor.cText) {
        end_region_editing();
        text_edit_open(*block);
        // Tells `begin_editing` to keep the caret that the search has placed.
        text_editor.only_shown = true;
    }
    set_text_marks({});
    const text_position start = search_start(*block, from, backward);
    for (int number = start.line; number >= 0 && number < text_line_count(*block); number += backward ? -1 : 1) {
        const std::string_view line = text_tbl_line(*block, number);
        text_span starts{0, length_of(line)};
        // Just the first line searched is cut at the starting offset: forward keeps what follows
        // it, backward what lies before it. Later lines are searched whole.
        if (number == start.line)
            (backward ? starts.to : starts.from) = start.offset;
        if (const std::optional<text_span> match = find_in_line(line, starts, wanted, backward))
            return take_match(number, *match, wanted, backward);
    }
    return give_up_search();
}

std::optional<text_point> find_text_from_point(text_block* block, bool backward, std::string_view wanted) {
    // Copied, since `take_match` moves the caret and the selection may change with it.
    const text_marks marks = text_editor.marks;
    if (block != text_editor.cText || text_selection_empty() || marks.start.line != marks.end.line ||
        get_text_selection_string() != wanted)
        return give_up_search();
    const std::string_view line = text_tbl_line(*block, marks.start.line);
    const int start = forward_skip_rtf_code(line, marks.start.offset);
    // The optional can be read without a test because the selected characters have just been found
    // equal to `wanted`.
    return take_match(marks.start.line, {start, *match_at(line, start, wanted)}, wanted, backward);
}

void set_marks_for_found_text() {
    if (!found_text_is_current()) {
        report_internal_error("set_marks_for_found_text: cText != found_str_text");
        clear_text_marks(true);
        return;
    }
    select_text({found.line, found.span.from}, {found.line, found.span.to});
    redisplay_text_region();
}

std::optional<text_point> txt_replace(std::string_view wanted, std::string_view replacement) {
    if (!found_text_is_current() || wanted != found.wanted) {
        report_internal_error("txt_replace: internal state mismatch");
        return std::nullopt;
    }
    begin_text_edit();
    // Spans in `found` count from the start of the display line, while the replacement needs
    // offsets in the whole text: a line starting at 40 with span 3 to 7 gives 43 to 47.
    const int line_start = found.block->lines[found.line].start;
    replace_characters({line_start + found.span.from, line_start + found.span.to}, plain_text_to_lines(replacement));
    // The recorded span no longer describes the text, so another replacement needs a new search
    // first.
    found = {};
    redisplay_text_region();
    return caret_text_position();
}

} // namespace solvane
