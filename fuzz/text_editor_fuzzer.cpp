// Each byte is a key, a drag or a command in a text region. The text stays normalised, and its lines are those that
// wrapping it afresh gives.

#include "core/regions/active_region.h"
#include "support/fuzzed_document.h"
#include "text/coded_text.h"
#include "text/editor_state.h"
#include "text/font_groups.h"
#include "text/line_wrap.h"
#include "text/text_editor.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

using namespace solvane;

namespace {

// Plays the input as an editing session in a text region, opened by typing a quote into a fresh
// document. Each byte becomes a drag, a typed character or a command from the table, and is_sound
// then examines the text block that the editor holds. The session ends early once the region is no
// longer active or its text has grown too long.
constexpr std::size_t most_actions = 400;
constexpr std::uint8_t first_drag = 0xF0;

struct action {
    command_code code;
    const char* argument = "";
};

// Chosen by the byte modulo the 31 entries: the control bytes 0 to 30 reach each entry once, and
// 31 is forward again.
constexpr action actions[] = {
    {command_code::forward},
    {command_code::backward},
    {command_code::skipchar, "0 0"},
    {command_code::skipchar, "1 0"},
    {command_code::skipchar, "1 1"},
    {command_code::skipline, "0 0"},
    {command_code::skipline, "1 0"},
    {command_code::skipline, "1 1"},
    {command_code::skiphome, "1 0"},
    {command_code::skiphome, "0 1"},
    {command_code::skipsentence, "1 0"},
    {command_code::skipparagraph, "0 0"},
    {command_code::wordselect, "1 0"},
    {command_code::textmark},
    {command_code::key_backspace},
    {command_code::key_delete},
    {command_code::key_enter},
    {command_code::toggle_insert_side},
    {command_code::insert_infinity},
    {command_code::eqn_split},
    {command_code::apply_greek_font},
    {command_code::apply_baseline_offset, "-1"},
    {command_code::apply_fontinfo, "fontID=99 family=no_change points=0 bold=1 italic=2 underline=2"},
    {command_code::apply_fontinfo, "fontID=0 family=Courier points=36 bold=0 italic=1 underline=2"},
    {command_code::incopy},
    {command_code::incut},
    {command_code::inpaste},
    {command_code::undo},
    {command_code::search, "+a"},
    {command_code::replace, "+a {"},
    {command_code::replace_all, "b bb"},
};

void drag(int cell) {
    constexpr int step = 9;
    // Cell 6 gives row 18 and column 54, with 13 as the quarter of the column.
    const int row = cell % 4 * step;
    const int column = cell * step;
    set_marks_from_pixel_box(*text_editor.cText->region, {row, column, column / 4, row});
}

void perform(std::uint8_t byte) {
    if (byte >= first_drag) {
        drag(byte - first_drag);
    } else if (byte >= ' ' && byte <= '~') {
        post_command(typed_character(static_cast<char>(byte)));
    } else {
        const action& chosen = actions[byte % std::size(actions)];
        post_command(chosen.code, chosen.argument);
    }
}

bool is_wrapped_afresh(const text_block& block) {
    // Only the text and the width are taken over, so lines that editing has kept up to date are
    // compared with a full wrap.
    text_block fresh{.text = block.text, .wrap_width = block.wrap_width};
    wrap(fresh);
    return fresh.lines == block.lines;
}

bool is_sound(const text_block& block) {
    int end = 0;
    for (const display_line& line : block.lines) {
        // Each line must start where the one before it ended, the first at 0, so no character is
        // skipped or shown twice.
        if (line.start != end)
            return false;
        end = line.end();
    }
    const text_position caret = text_editor.caret;
    // The last line must end with the text. The caret's line is tested before it is used as an
    // index, and the caret may stand just after a line's last character.
    return end == length_of(block.text) && reapply_text_fonts(block.text).text == block.text &&
           caret.line < text_line_count(block) && caret.offset <= block.lines[caret.line].length &&
           is_wrapped_afresh(block);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t longest_text = 20000; // replacing and pasting can double it again and again
    const test::fuzzed_document document;
    // The modes are global, and would otherwise carry over from the input before.
    text_modes = {};
    post_command(typed_character('"'));
    for (const std::uint8_t byte : std::span(data, std::min(size, most_actions))) {
        // Tested before each byte, as the last action may have closed the region, and a drag reads
        // cText.
        if (!text_region_active() || text_editor.cText->text.size() > longest_text)
            break;
        perform(byte);
        // The action just performed can have closed the region, which leaves no text to check.
        if (text_region_active() && !is_sound(*text_editor.cText))
            std::abort();
    }
    end_region_editing();
    return 0;
}
