// The keys that move about: arrows, Home and End, the page keys, Tab and Enter.

#include "core/base/messages.h"
#include "core/commands/arguments.h"
#include "core/commands/command_table.h"
#include "core/commands/interpreter.h"
#include "core/documents/document.h"
#include "core/documents/scrolling.h"
#include "core/documents/view.h"
#include "core/regions/active_region.h"
#include "equation/edit/commands.h"
#include "equation/edit/cursor_moves.h"
#include "equation/edit/editor_state.h"
#include "equation/edit/undo.h"
#include "graphics/draw/draw_text.h"
#include "graphics/print/page_layout.h"

namespace solvane {
namespace {

// Navigation keys act by where the user is: in blank space they move the crosshair, in an equation
// the equation cursor, and in a text they become commands for the text editor. The table picks a
// handler, which reads the modifier keys from the command's text and then asks in_blank_space and
// editing_text which case holds. Those answers can change within one handler, because moving or
// leaving may activate, close or remove a region, so they are asked again after such steps.
// Anything needed from the old region has to be read before it is left.
constexpr int tab_stop_distance = 10;

struct modifiers {
    bool shift;
    bool ctrl;
    bool alt;
};

// The order is Shift, Ctrl, Alt, and any number but zero means held: "0 1 0" is Ctrl alone.
modifiers modifiers_of(std::string_view text) {
    const auto [shift, ctrl, alt] = integer_arguments<3>(text);
    return {shift != 0, ctrl != 0, alt != 0};
}

// The editor takes a move as two commands, first the direction and then the distance, and the
// modifiers go with the second. The test between them matters: if the first has ended the text
// editing, the second must not reach whatever is active then.
void move_text_caret(command_code direction, command_code distance, std::string_view text) {
    route_key_to_region(direction);
    if (editing_text())
        route_key_to_region(distance, text);
}

// What one arrow key does in blank space, in an equation and in a text.
struct arrow {
    void (*move_crosshair)();
    void (*move_equation_cursor)();
    command_code text_direction;
    command_code text_distance;
};

constexpr arrow up{cross_up, eqn_cursor_up, command_code::backward, command_code::skipline};
constexpr arrow down{cross_down, eqn_cursor_down, command_code::forward, command_code::skipline};
constexpr arrow left{cross_left, eqn_cursor_left, command_code::backward, command_code::skipchar};
constexpr arrow right{cross_right, eqn_cursor_right, command_code::forward, command_code::skipchar};

void move_equation_cursor(const arrow& key) {
    if (eqn_editor.cursorBoxNode == nullptr)
        return;
    turn_to_active_region();
    // The copy is taken before the cursor moves, so that it holds the old position.
    save_undo_copy();
    key.move_equation_cursor();
    eqn_scroll_cursor_into_view();
}

// In a text only Alt takes the arrow out of the region, since Shift and Ctrl are passed on to the
// text editor. In an equation Shift alone does so, and an arrow with Ctrl or Alt does nothing
// there. The key is a template parameter, so that each of the four gets a plain function for the
// table.
template <const arrow& Key>
void press_arrow(std::string_view text) {
    const modifiers held = modifiers_of(text);
    const bool leaves_region = editing_text() ? held.alt : held.shift && !held.ctrl && !held.alt;
    if (in_blank_space() || leaves_region)
        Key.move_crosshair();
    else if (editing_text())
        move_text_caret(Key.text_direction, Key.text_distance, text);
    else if (!held.ctrl && !held.alt)
        move_equation_cursor(Key);
}

// Shift goes by printed pages and Ctrl scrolls the view; alone, the key moves the crosshair.
void press_page_key(std::string_view text, bool downwards) {
    const modifiers held = modifiers_of(text);
    // Shift is tested first and so wins over Ctrl; this way neither ends the editing nor raises
    // the count.
    if (held.shift) {
        (downwards ? scroll_page_down : scroll_page_up)(0);
        return;
    }
    const int height = view_height(this_document);
    // In a view 400 rows high Ctrl goes 300 rows, and the key alone goes 100, rounded to the grid
    // so that the crosshair stays on it.
    const int distance = held.ctrl ? height * 3 / 4 : snap_to_grid({height / 4, 0}).row;
    // Going up is limited by the crosshair's row, which must not fall below zero: from row 30 a
    // distance of 100 becomes -30.
    const int rows = downwards ? distance : -std::min(distance, cross_row());
    end_region_editing();
    if (held.ctrl)
        scroll_document(this_document, rows, 0, move_mode::relative);
    else
        scroll_rows(rows);
    ++editing.cursor_moved_count;
}

void press_home_or_end(std::string_view text, bool to_end) {
    const modifiers held = modifiers_of(text);
    if (editing_text() && !held.alt) {
        move_text_caret(to_end ? command_code::forward : command_code::backward, command_code::skiphome, text);
        return;
    }
    // Outside a text, Shift has no meaning here unless Alt is held too.
    if (held.shift && !held.alt)
        return;
    // From inside a region, Home goes to its own start.
    const sheet_point from =
        in_blank_space() ? document_at().cross : get_region_origin(editing.active_region) + sheet_point{0, 1};
    // The starting point above is read from the active region, so the editing may end only after
    // that.
    end_region_editing();
    if (held.ctrl && !held.alt)
        (to_end ? goto_last_region : goto_first_region)();
    else
        (to_end ? goto_region_after : goto_region_before)(from.row, from.column);
}

// If the crosshair cannot be placed at once, the view is scrolled sideways and the move is tried
// again. For column 610, a view 600 wide and room 10, the left edge goes to column 20, which
// leaves the stop 10 columns short of the right edge.
void go_to_tab_stop(int column, int room_to_the_right) {
    const int row = cross_row();
    if (!move_cross(this_document, row, column)) {
        scroll_document(this_document, view_top(), column - view_width(this_document) + room_to_the_right,
                        move_mode::absolute);
        move_cross(this_document, row, column);
    }
    ++editing.cursor_moved_count;
}

// The crosshair snaps to the grid, so a stop may round to where it already is; the next one is taken then.
int tab_stop_from_crosshair(int step) {
    // Integer division drops to a multiple of ten. From column 23 a step of 10 gives 33 and so 30,
    // while a step of -10 gives 22 and so 20. Taking off only 1 when going left makes column 20
    // lead to 10 and not stay put.
    int column = (cross_col() + (step > 0 ? step : -1)) / tab_stop_distance * tab_stop_distance;
    // Were the grid 8 columns wide, a crosshair at 32 going left would get stop 30, which snaps
    // back to 32; the step then leads on to 20.
    if (snap_to_grid({0, column}).column == cross_col())
        column += step;
    // Going left from column 0 would otherwise end at -10.
    return std::max(column, 0);
}

void previous_tab_stop() {
    go_to_tab_stop(tab_stop_from_crosshair(-tab_stop_distance), 1);
}

// A whole tab distance is kept free on the right, where going left asks for a single column.
void next_tab_stop() {
    go_to_tab_stop(tab_stop_from_crosshair(tab_stop_distance), tab_stop_distance);
}

// Inside a region the key belongs to the editor. The commands prev_tab_stop and next_tab_stop have
// no such test and move the crosshair in either case.
template <command_code Code, void (*InBlankSpace)()>
void press_tab(std::string_view text) {
    if (in_blank_space())
        InBlankSpace();
    else
        route_key_to_region(Code, text);
}

void enter_in_blank_space() {
    move_cross(this_document, cross_row(), cross_col());
    ++editing.cursor_moved_count;
    activate_region_at_cursor();
    // Only if no region became active does Enter act as a line feed, going to the page's left
    // origin and then two grid steps down.
    if (in_blank_space()) {
        move_cross_scrolling({cross_row(), page_get_origin_x(this_document)});
        scroll_rows(2 * grid_step_y);
    }
    save_undo_copy();
}

void leave_equation_downwards() {
    // Leaving calculates the equation, whose result or error may make it taller, or removes it if it is empty.
    box bounds = editing.active_region->bounds;
    // The bounds were copied beforehand because the region may be gone after this call; if it
    // survives, its new bounds replace them.
    if (const region_record* left = leave_and_find_active_region())
        bounds = left->bounds;
    const font_scope font(font_tag::variables);
    // The font must be selected before its height is asked for. With a bottom at 50 and a height
    // of 10 the crosshair aims at row 70.
    const sheet_point below{bounds.bottom + 2 * font_height(), bounds.left};
    const bool arrived = move_cross_scrolling(below);
    // When the target cannot be reached the crosshair is held within the document, and no region
    // is activated there.
    if (!arrived)
        clamp_crosshair(this_document, below.row, below.column);
    ++editing.cursor_moved_count;
    if (arrived)
        activate_region_at_cursor();
}

void press_enter(std::string_view text) {
    if (in_blank_space())
        enter_in_blank_space();
    else if (editing_text())
        route_key_to_region(command_code::key_enter, text);
    else
        leave_equation_downwards();
}

void press_shift_enter() {
    if (editing_text())
        cross_down();
}

// Without this test route_key_to_region would start a new region when the command arrives in blank
// space.
template <command_code Code>
void only_in_text(std::string_view text) {
    if (editing_text())
        route_key_to_region(Code, text);
}

void recheck_active_region() {
    ++editing.cursor_moved_count;
}

// Some keys arrive already translated: in blank space run_command turns Space into key_right, and
// Backspace and Delete into key_left or clear_regions. The entry for space therefore serves only
// inside a region.
constexpr auto commands = std::to_array<command_entry>({
    {command_code::key_up, press_arrow<up>},
    {command_code::key_down, press_arrow<down>},
    {command_code::key_left, press_arrow<left>},
    {command_code::key_right, press_arrow<right>},
    {command_code::key_page_up, [](std::string_view text) { press_page_key(text, false); }},
    {command_code::key_page_down, [](std::string_view text) { press_page_key(text, true); }},
    {command_code::key_home, [](std::string_view text) { press_home_or_end(text, false); }},
    {command_code::key_end, [](std::string_view text) { press_home_or_end(text, true); }},
    {command_code::prev_tab_stop, without_text<previous_tab_stop>},
    {command_code::next_tab_stop, without_text<next_tab_stop>},
    {command_code::key_tab, press_tab<command_code::key_tab, next_tab_stop>},
    {command_code::key_back_tab, press_tab<command_code::key_back_tab, previous_tab_stop>},
    {command_code::key_enter, press_enter},
    {command_code::key_shift_enter, without_text<press_shift_enter>},
    {command_code::space, [](std::string_view) { route_key_to_region(typed_character(' ')); }},
    {command_code::backward, only_in_text<command_code::backward>},
    {command_code::forward, only_in_text<command_code::forward>},
    {command_code::illegal_command, [](std::string_view) { show_error_message(message::illegal_command); }},
    {command_code::recheck_after_move, without_text<recheck_active_region>},
    {command_code::recheck_active_region, without_text<recheck_active_region>},
});

} // namespace

std::span<const command_entry> key_commands() {
    return commands;
}

} // namespace solvane
