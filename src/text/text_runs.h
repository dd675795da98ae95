// Runs: the stretches of characters between the codes of a text, each measured and drawn in one font.

#pragma once

#include "graphics/fonts/font_styles.h"
#include "text/font_state.h"

#include <functional>
#include <string_view>

namespace solvane {

// The state with what it leaves open taken from the Text font tag.
[[nodiscard]] font_info_record complete_font_state(const rtf_font_state& state);

// Makes the state's font the current one.
void select_text_font(const rtf_font_state& state);

// Applies a run of codes to the stack, and makes the font of the state that results the current one.
void apply_rtf_codes_to_font(rtf_stack& state, std::string_view codes);

// How far below the baseline the state's text stands, in pixels; negative when it is raised.
[[nodiscard]] int baseline_shift(const rtf_font_state& state);

// The run at `offset`, where there must be no code: one escaped character, or the bytes up to the next code, escape or
// paragraph end, but no more than `limit`.
struct text_run {
    std::string_view characters;
    int length = 0; // in bytes of the text
};

[[nodiscard]] text_run run_at(std::string_view text, int offset, int limit);

// The width of characters in the current font; none have none.
[[nodiscard]] int run_width(std::string_view characters);

// Calls `visit` for each run of a line, with its font selected and the column at which it starts. Returns the width of
// the line up to its paragraph end.
using run_visitor = std::function<void(std::string_view characters, const rtf_font_state& state, int column)>;
int for_each_run(std::string_view line, rtf_stack state, const run_visitor& visit);

[[nodiscard]] int measure_line_prefix(std::string_view line, const rtf_stack& state);

} // namespace solvane
