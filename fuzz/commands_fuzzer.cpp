// Any sequence of keys, clicks and editing commands leaves a worksheet that can be saved and read back.

#include "core/base/stream.h"
#include "core/base/text.h"
#include "core/commands/command_queue.h"
#include "core/documents/opening.h"
#include "core/files/worksheet_file.h"
#include "core/regions/active_region.h"
#include "support/fuzzed_document.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace solvane;
using enum command_code;

constexpr std::string_view typed_keys = "ab12+*/^(:=\" ,;[@";

// None of these touches a file, a window or a printer.
constexpr std::array commands{
    key_up,
    key_down,
    key_left,
    key_right,
    key_home,
    key_end,
    key_page_up,
    key_page_down,
    key_tab,
    key_back_tab,
    key_enter,
    key_shift_enter,
    key_backspace,
    key_delete,
    space,
    mousepick,
    select_init,
    select_extend,
    select_end,
    select_shift_click,
    select_control_click,
    select_all,
    markreg,
    drag_selection,
    drag,
    drag_end,
    stretch_region,
    resize_region,
    cut,
    copy,
    paste,
    clear_regions,
    undo,
    align_horz,
    align_vert,
    insertline,
    deleteline,
    separate,
    breakpages,
    textband,
    pagebreak,
    equation,
    calculate,
    process,
    manual,
    automatic,
    redraw,
    view,
    zoom,
    go_to,
    scroll_lines_v,
    scroll_end,
    toggle_region_frames,
    refresh_region,
};

// Three bytes make one command: which one, and two numbers. The third number names a border.
void run_step(const std::uint8_t* step) {
    const std::size_t choice = step[0] % (commands.size() + 2 * typed_keys.size());
    if (choice < commands.size())
        post_command(commands[choice], step[1] % 4 == 0 ? "" : format_text("%d %d %d", step[1], step[2], step[2] % 5));
    else
        post_command(typed_character(typed_keys[(choice - commands.size()) / 2]));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const test::fuzzed_document document;
    for (std::size_t at = 0; at + 3 <= size; at += 3)
        run_step(data + at);
    post_command(select_end);
    post_command(scroll_end);
    end_region_editing();

    stream saved;
    if (!write_worksheet(this_document, saved))
        std::abort();
    reset_memory_stream(saved);
    clear_document(this_document);
    open_document(this_document, {.source = &saved});
    return 0;
}
