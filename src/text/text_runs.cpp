// Selecting the font of a state, and measuring coded text run by run.

#include "text/text_runs.h"

#include "graphics/draw/draw_text.h"
#include "graphics/fonts/installed_fonts.h"
#include "text/coded_text.h"

#include <algorithm>

namespace solvane {

// Resolves partly specified font states and measures coded text with them. for_each_run alternates
// between skipping codes, which update the state and select its font, and taking a run of
// characters, whose width moves the column on. What a state leaves open comes from the Text tag,
// so measurements depend on that tag's present style.
font_info_record complete_font_state(const rtf_font_state& state) {
    const font_style& style = query_font_style(font_tag::text);
    // An index without a known name falls back to the Text face, like an open one.
    const std::string* face = state.face ? face_name_by_index(*state.face) : nullptr;
    return {
        .face = face ? *face : style.face,
        .points = state.points.value_or(style.points),
        .bold = state.bold.value_or(style.bold),
        .italic = state.italic.value_or(style.italic),
        .underline = state.underline.value_or(style.underline),
        .position = state.position.value_or(0),
    };
}

void select_text_font(const rtf_font_state& state) {
    if (state == rtf_font_state{}) {
        set_current_font(font_tag::text);
        return;
    }
    // A single tag serves all such states, so each call replaces the font installed before.
    install_text_font_info(font_tag::text_selection, complete_font_state(state));
    set_current_font(font_tag::text_selection);
}

void apply_rtf_codes_to_font(rtf_stack& state, std::string_view codes) {
    state.process_rtf_codes(codes);
    select_text_font(state.get_current_font_info());
}

int baseline_shift(const rtf_font_state& state) {
    const int points = state.position.value_or(0);
    // The size is converted without its sign, so equal shifts up and down give equal distances.
    const int pixels = std::abs(points_to_logical_height(std::abs(points)));
    return points < 0 ? -pixels : pixels;
}

text_run run_at(std::string_view text, int offset, int limit) {
    // The length counts the escape mark too: \{ yields the character { and length 2.
    if (rtf_char_kind(text, offset) == RTF_KIND::escape)
        return {text.substr(offset + 1, 1), 2};
    const std::string_view ahead = text.substr(offset, limit);
    const auto end = std::ranges::find_if(ahead, [](char byte) { return needs_escape(byte) || byte == paragraph_end; });
    const std::string_view characters(ahead.begin(), end);
    return {characters, length_of(characters)};
}

int run_width(std::string_view characters) {
    return characters.empty() ? 0 : text_width(characters);
}

int for_each_run(std::string_view line, rtf_stack state, const run_visitor& visit) {
    const font_scope outer_font(font_tag::text);
    int column = 0;
    for (int offset = 0;;) {
        const int start = forward_skip_rtf_code(line, offset);
        const text_run run = run_at(line, start, length_of(line));
        // An empty run means the paragraph end or the end of the line; codes just before it are
        // not applied.
        if (run.length == 0)
            return column;
        apply_rtf_codes_to_font(state, line.substr(offset, start - offset));
        // The visitor must leave the selected font current, because the run's width is measured
        // after it returns.
        visit(run.characters, state.get_current_font_info(), column);
        column += run_width(run.characters);
        offset = start + run.length;
    }
}

int measure_line_prefix(std::string_view line, const rtf_stack& state) {
    return for_each_run(line, state, [](std::string_view, const rtf_font_state&, int) {});
}

} // namespace solvane
