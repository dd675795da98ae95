// The first byte chooses what the clipboard holds; each byte after it is a key, a click or an editing command. Whatever
// they make can be saved and read back.
#include "core/base/stream.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/files/region_buffer.h"
#include "core/regions/active_region.h"
#include "core/regions/region_list.h"
#include "equation/edit/equation_region.h"
#include "exchange/clipboard.h"
#include "support/driver.h"
#include "support/equation_text.h"
#include "support/worksheet_view.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

using namespace solvane;
using namespace solvane::test;

namespace {

// Turns the input into an editing session: the first byte fills the clipboard, and each later byte
// is performed on one worksheet and followed by a check that its equations can be written and
// read. The program and its sheet are static and outlive the input, so each run that has bytes
// first refills the clipboard and posts reinit_win for the current document. Editing is ended
// before the last check, and the boxes that the program showed are taken at the end.
constexpr std::size_t most_actions = 300;
// The bytes from 0xF0 to 0xFF make 16 clicks, one for each cell of the 4 by 4 grid in
// click_in_first_region.
constexpr std::uint8_t first_click = 0xF0;

struct action {
    command_code code;
    const char* argument = "";
};

// An entry is found by the byte modulo the 40 entries, so adding or moving one changes what saved
// inputs do. The control bytes 0 to 31 reach the first 32; 127 to 239 reach them all, as 127 % 40
// is 7, key_back_tab.
constexpr action actions[] = {
    {command_code::key_left, "0 0 0"},
    {command_code::key_right, "0 0 0"},
    {command_code::key_up, "0 0 0"},
    {command_code::key_down, "0 0 0"},
    {command_code::key_backspace},
    {command_code::key_delete},
    {command_code::key_tab},
    {command_code::key_back_tab},
    {command_code::key_enter},
    {command_code::toggle_insert_side},
    {command_code::parenthesize},
    {command_code::apply_greek_font},
    {command_code::apply_fontstyle, "4"},
    {command_code::undo},
    {command_code::cut},
    {command_code::copy},
    {command_code::paste},
    {command_code::equation},
    {command_code::refresh_region},
    {command_code::matrix, "create 2 2"},
    {command_code::matrix, "resize 1 -1"},
    {command_code::insertfun, "51"},
    {command_code::search, "+x"},
    {command_code::replace, "+x y"},
    {command_code::replace_all, "+y x"},
    {command_code::eqn_split},
    {command_code::insert_bold_equals},
    {command_code::insert_vectorize},
    {command_code::insert_transpose},
    {command_code::insert_matrix_column},
    {command_code::insert_vector_sum},
    {command_code::insert_surface_plot},
    {command_code::insert_sketch},
    {command_code::insert_polar_plot},
    {command_code::insert_pi},
    {command_code::insert_nth_derivative},
    {command_code::insert_solve},
    {command_code::insert_summation},
    {command_code::insert_indefinite_integral},
    {command_code::insert_limit},
};

// An equation in its stored form, as a copy leaves it; or a text, as another program does.
struct clipboard_content {
    // An entry of the table sets one of the two at most; with neither, the clipboard stays empty.
    const char* equation = nullptr;
    const char* text = nullptr;
};

constexpr clipboard_content clipboard_contents[] = {
    {},
    {.equation = "x,y"},
    {.equation = "1;3"},
    {.equation = "({2,2}\xF6p\xF6q\xF6r\xF6s)"},
    {.text = "-2.5"},
    {.text = "1\t2\r\n3\t4\r\n"},
    {.equation = "(x,(_n_u_l_l_)/(({3,1}\xF6p\xF6q\xF6r)))"},
    {.equation = "(1;3)"},
};

// Nothing that an earlier input copied is left there, so that a find replays alone.
void fill_clipboard(std::uint8_t choice) {
    // The modulo keeps any byte in range: of the eight entries, byte 10 takes entry 2, the
    // equation 1;3.
    const clipboard_content& content = clipboard_contents[choice % std::size(clipboard_contents)];
    clipboard_clear();
    if (content.text != nullptr)
        clipboard_put_text(content.text);
    if (content.equation == nullptr)
        return;
    constexpr int nominal_size = 5;
    region_record carrier;
    carrier.bounds = placeholder_box(nominal_size);
    carrier.data = parse_equation_text(content.equation);
    stream buffer;
    const bool written = carrier.data.equation() != nullptr && write_region_buffer(buffer, std::array{&carrier});
    // Freed before the result is looked at, so that the tree goes on both paths; the clipboard is
    // filled from the buffer, not from the tree.
    free_equation_region(carrier.data.equation());
    if (!written)
        std::abort();
    clipboard_put_regions(buffer.bytes());
}

// Clicks on a grid over the first region.
void click_in_first_region(int cell) {
    constexpr int cells_across = 4;
    const region_record* region = rcbl_first_record(this_document);
    // Earlier bytes may have deleted everything, and then a click does nothing.
    if (region == nullptr)
        return;
    const box& bounds = region->bounds;
    // Aims at the middle of a cell: cell 6 is row 1, column 2, so the point lies 3/8 down and 5/8
    // across the bounds. The multiplication comes first, because 3 / 8 alone would be 0 in
    // integers.
    move_cursor_to_point(
        bounds.top + (bounds.bottom - bounds.top) * (2 * (cell / cells_across) + 1) / (2 * cells_across),
        bounds.left + (bounds.right - bounds.left) * (2 * (cell % cells_across) + 1) / (2 * cells_across));
}

void perform(std::uint8_t byte) {
    if (byte >= first_click) {
        click_in_first_region(byte - first_click);
    } else if (byte >= ' ' && byte <= '~') {
        post_command(typed_character(static_cast<char>(byte)));
    } else {
        // What is neither a click nor printable ends here: the control bytes, and 0x7F to 0xEF.
        const action& chosen = actions[byte % std::size(actions)];
        post_command(chosen.code, chosen.argument);
    }
}

void check_equations() {
    for (const region_record& region : regions_of(this_document)) {
        // Regions without an equation give null and are passed over.
        if (const eqn_region* equation = region.data.equation()) {
            const std::optional<std::string> text = written_body(equation);
            if (!text || read_body(*text) == nullptr) {
                std::fprintf(stderr, "cannot be read back: %s\n", brief_body(equation).c_str());
                std::abort();
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made on the first input only, even if that one is empty, as these lines stand before the
    // test of the size.
    static driver program;
    [[maybe_unused]] static const std::string sheet = open_worksheet(program, ".SLVN 303020000 0 0 0 0\n");

    // Without this, data[0] would be read past the end, and size - 1 would wrap round to a huge
    // count.
    if (size == 0)
        return 0;
    fill_clipboard(data[0]);
    post_command(command_code::reinit_win, std::to_string(current_document()));
    for (const std::uint8_t byte : std::span(data + 1, std::min(size - 1, most_actions))) {
        perform(byte);
        // Checked after each byte, so that an abort points to the action that spoiled the
        // equation.
        check_equations();
    }
    // The last byte can leave an edit under way. Ending it may still change the equation, hence
    // the second check.
    end_region_editing();
    check_equations();
    program.settle();
    program.take_boxes();
    return 0;
}
