// A name is measured and drawn in runs: its ordinary characters in its own font, its Greek ones in the Greek face.
#include "equation/edit/name_text.h"

#include "core/documents/document.h"
#include "core/tree/expr_node.h"
#include "equation/syntax/name_editing.h"
#include "eval/values/names.h"
#include "graphics/draw/draw_state.h"
#include "graphics/fonts/font_styles.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace solvane {

namespace {

// Splits a name into runs of ordinary and Greek characters, and measures or draws them one after
// another with the fitting font in force. Positions passed in and out count the Greek markers,
// while the characters of a run do not, so caret positions are converted between the two. Results
// depend on the current font, which name_font_scope prepares for a name and must still hold during
// the calls. The caret bar is placed by the ink on both sides of its boundary, not by widths
// alone.
struct name_run {
    bool greek = false;
    int start = 0;          // in the name's text
    std::string characters; // without markers
};

// With `\` as the marker, `a\bc` gives an ordinary run "a" at 0, a Greek run "b" at 1 and an
// ordinary run "c" at 3. An empty text has no runs.
std::vector<name_run> runs_of(std::string_view text) {
    std::vector<name_run> runs;
    for (int index = 0; index < static_cast<int>(text.size());) {
        const int size = character_size_at(text, index);
        if (runs.empty() || runs.back().greek != (size > 1))
            runs.push_back({size > 1, index, {}});
        index += size;
        // The index has already passed the character, so the one before it is the character itself
        // and not its marker.
        runs.back().characters += text[index - 1];
    }
    return runs;
}

// The tag in which to measure or draw a run of a name in the current font.
font_tag prepare_font(const name_run& run) {
    if (!run.greek)
        return get_current_font();
    // The Greek face is set up from the font current at this moment, so this has to happen before
    // the caller's font_scope switches to the symbols. The scope ends with each pass of the loop,
    // which lets the next run start from the name's font.
    set_greek_symbol_font(get_current_font(), true);
    return font_tag::symbols;
}

int measure_name_text(std::string_view text, bool draw) {
    int width = 0;
    for (const name_run& run : runs_of(text)) {
        const font_scope font(prepare_font(run));
        width += text_width(run.characters);
        if (draw)
            draw_text_run(run.characters);
    }
    return width;
}

// The first boundary whose next character has its middle at or beyond x.
int caret_index_in_run(int x, std::string_view run) {
    // With characters 10 wide, x = 5 gives index 0, x = 6 gives 1 and x = 16 gives 2. The edges
    // come from the widths of whole prefixes.
    int left = 0;
    for (std::size_t index = 0; index < run.size(); ++index) {
        const int right = text_width(run.substr(0, index + 1));
        if (x <= (left + right) / 2)
            return static_cast<int>(index);
        left = right;
    }
    return static_cast<int>(run.size());
}

} // namespace

// Both flags record what the constructor changes, so that the destructor undoes just that. A name
// of reduced size does not switch fonts when the full-size ones are not active.
name_font_scope::name_font_scope(const expr_node& name)
    : font_(name_font(&name)), reduced_(name.reduced_size && full_size_fonts_active()),
      unzoomed_(doc_zoom(this_document) < normal_zoom) {
    if (unzoomed_)
        save_map_mode();
    if (reduced_)
        use_subscript_size_fonts();
}

// Undoes the steps in reverse order, the fonts before the map mode. The member `font_` is
// destroyed after this body.
name_font_scope::~name_font_scope() {
    if (reduced_)
        use_full_size_fonts();
    if (unzoomed_)
        restore_map_mode();
}

int name_text_width(std::string_view text) {
    return measure_name_text(text, false);
}

int draw_name_text(std::string_view text) {
    return measure_name_text(text, true);
}

name_metrics name_text_metrics(std::string_view text) {
    if (text.find(greek_marker) == std::string_view::npos)
        return {font_height(), font_ascent(), font_descent()};
    name_metrics metrics;
    for (const name_run& run : runs_of(text)) {
        const font_scope font(prepare_font(run));
        // The three maxima are independent. Heights of 14 and 15, ascents of 10 and 12 and
        // descents of 4 and 3 give 15, 12 and 4, so the height need not be the sum of the other
        // two.
        metrics = {std::max(metrics.height, font_height()), std::max(metrics.ascent, font_ascent()),
                   std::max(metrics.descent, font_descent())};
    }
    return metrics;
}

// `count` is a number of positions in the text with its markers, so one Greek character takes 2. A
// count past the end measures the whole text.
int prefix_width(int count, std::string_view text) {
    return count < 1 ? 0 : name_text_width(text.substr(0, count));
}

namespace {

struct inked_text {
    ink_span ink;
    int width = 0;
};

inked_text measure_name_ink(std::string_view text) {
    inked_text measured;
    ink_span& ink = measured.ink;
    for (const name_run& run : runs_of(text)) {
        const font_scope font(prepare_font(run));
        const platform::rect run_ink = text_ink(run.characters);
        // The ink of a run is measured from the run's own start, so it is moved by the widths
        // before it: ink from 1 to 12 in a run that starts at 30 lies from 31 to 42.
        ink = ink.joined(ink_span{run_ink.left, run_ink.right}.moved_by(measured.width));
        measured.width += text_width(run.characters);
    }
    return measured;
}

} // namespace

ink_span name_text_ink(std::string_view text) {
    return measure_name_ink(text).ink;
}

namespace {

// `before` and `after` are the inks of the characters on either side of the boundary, from the name's left.
int bar_column_between(int boundary, bool last, ink_span before, ink_span after, int bar_width) {
    // The bar is centred on the boundary, except at the end of the text, where it starts there.
    // For a boundary at 20, a bar 2 wide, ink before it up to 18 and ink after it from 20, the
    // column 19 is pulled back to 18.
    const int column = last ? boundary : boundary - bar_width / 2;
    const int lowest = before.empty() ? INT_MIN : before.right;
    const int highest = after.empty() ? INT_MAX : after.left - bar_width;
    // Where the glyphs touch, the bar stays on the boundary.
    return lowest <= highest ? std::clamp(column, lowest, highest) : column;
}

// The ink of a text in which the character at `unshown` keeps its room but is not drawn.
ink_span ink_with_unshown(std::string_view text, std::size_t unshown) {
    if (unshown >= text.size())
        return name_text_ink(text);
    const ink_span before = name_text_ink(text.substr(0, unshown));
    // The width includes the undrawn character, so the ink after it stays where it would be with
    // that character shown.
    const int start = name_text_width(text.substr(0, unshown + 1));
    return before.joined(name_text_ink(text.substr(unshown + 1)).moved_by(start));
}

} // namespace

int caret_bar_column(int index, std::string_view text, int bar_width, std::size_t unshown) {
    const int size = static_cast<int>(text.size());
    index = std::clamp(index, 0, size);
    const auto split = static_cast<std::size_t>(index);
    const int boundary = prefix_width(index, text);
    // `unshown` counts from the start of the whole text and must be shifted for the part after the
    // caret. In "abcd" with the caret at 2, an unshown 3 becomes 1 in "cd", and lies beyond "ab",
    // where it has no effect.
    const bool unshown_after = unshown != std::string_view::npos && unshown >= split;
    const ink_span after =
        ink_with_unshown(text.substr(split), unshown_after ? unshown - split : std::string_view::npos)
            .moved_by(boundary);
    const ink_span before = ink_with_unshown(text.substr(0, split), unshown);
    return bar_column_between(boundary, index == size, before, after, bar_width);
}

caret_ends caret_bar_ends(std::string_view text, int bar_width) {
    const inked_text measured = measure_name_ink(text);
    // One measurement serves both ends. The first has no ink before it and the second none after
    // it; for an empty text both columns are 0.
    return {bar_column_between(0, text.empty(), {}, measured.ink, bar_width),
            bar_column_between(measured.width, true, measured.ink, {}, bar_width)};
}

int caret_index_for_x(int x, std::string_view text) {
    for (const name_run& run : runs_of(text)) {
        const font_scope font(prepare_font(run));
        const int width = text_width(run.characters);
        // Each run passed takes its width off x, so x is relative to the run at hand. In a Greek
        // run that starts at 1, the boundary after its first character is 1 + 1 * 2 = 3. An x
        // beyond the last run gives the end of the text.
        if (x <= width)
            return run.start + caret_index_in_run(x, run.characters) * (run.greek ? 2 : 1);
        x -= width;
    }
    return static_cast<int>(text.size());
}

} // namespace solvane
