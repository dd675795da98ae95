// The frame's accelerator table.

#include "resources/accelerators.h"

namespace solvane {
namespace {

using platform::character_key;
using platform::key;

// Pairs keys and held modifiers with command ids in one constant table, which frame_accelerators
// hands out as a span. The constants here name the modifier sets that the rows use; the rows for
// letters come first, then those for named keys. The table only lists the pairs: finding the row
// for a key press and sending its command is up to the caller. Several rows may lead to one
// command, but no key and modifier set occurs twice.
constexpr platform::modifiers plain{};
constexpr platform::modifiers shift{.shift = true};
constexpr platform::modifiers control{.control = true};
// Designated initializers must follow the order in which the members are declared, so shift stands
// before control. A new combination, such as control with alt, needs a constant of its own here.
constexpr platform::modifiers control_shift{.shift = true, .control = true};
constexpr platform::modifiers alt{.alt = true};

// Rows may differ in the modifiers alone: B with control gives control_b, and B with control and
// shift gives backward. A lookup therefore has to compare the held modifiers as well as the key.
// Copy can be reached by Ctrl+C, F2 and Ctrl+Insert, so a change to one of these commands' keys
// may concern three rows. The menus repeat some of these keys in their item texts, as with Ctrl+G
// for greek_variable, and those texts have to be changed by hand along with the row.
constexpr accelerator_entry accelerators[] = {
    {character_key('A'), control, menu_id::control_a},
    {character_key('B'), control, menu_id::control_b},
    {character_key('C'), control, menu_id::copy},
    {character_key('D'), control, menu_id::follow_action},
    {character_key('E'), control, menu_id::screen_left},
    {character_key('F'), control, menu_id::show_full_result},
    {character_key('G'), control, menu_id::greek_variable},
    {character_key('H'), control, menu_id::key_backspace},
    {character_key('I'), control, menu_id::insert_indefinite_integral},
    {character_key('J'), control, menu_id::split_equation},
    {character_key('L'), control, menu_id::control_l},
    {character_key('M'), control, menu_id::matrices},
    {character_key('N'), control, menu_id::text_justify},
    {character_key('O'), control, menu_id::print},
    {character_key('P'), control, menu_id::insert_pi},
    {character_key('Q'), control, menu_id::exit},
    {character_key('R'), control, menu_id::refresh},
    {character_key('T'), control, menu_id::create_text_band},
    {character_key('U'), control, menu_id::insert_unit},
    {character_key('V'), control, menu_id::paste},
    {character_key('W'), control, menu_id::skip_word},
    {character_key('X'), control, menu_id::cut},
    {character_key('Y'), control, menu_id::yank},
    {character_key('Z'), control, menu_id::insert_infinity},
    {character_key('B'), control_shift, menu_id::backward},
    {character_key('F'), control_shift, menu_id::forward},
    {character_key('I'), control_shift, menu_id::key_back_tab},
    {character_key('L'), control_shift, menu_id::region_label},
    {character_key('S'), control_shift, menu_id::skip_sentence},

    {key::f1, plain, menu_id::context_help},
    {key::f2, plain, menu_id::copy},
    {key::f3, plain, menu_id::cut},
    {key::f4, plain, menu_id::paste},
    {key::f9, plain, menu_id::calculate},
    {key::insert, plain, menu_id::key_insert},
    {key::insert, control, menu_id::copy},
    {key::insert, shift, menu_id::paste},
    {key::del, plain, menu_id::key_delete},
    {key::del, shift, menu_id::cut},
    {key::backspace, plain, menu_id::key_backspace},
    {key::backspace, alt, menu_id::undo},
    {key::tab, plain, menu_id::key_tab},
    {key::tab, shift, menu_id::key_back_tab},
    {key::enter, plain, menu_id::key_enter},
    {key::enter, shift, menu_id::shift_enter},
    {key::space, plain, menu_id::key_space},
    {key::space, shift, menu_id::shift_space},

    {key::page_up, plain, menu_id::key_page_up},
    {key::page_up, shift, menu_id::shift_page_up},
    {key::page_up, control, menu_id::control_page_up},
    {key::page_down, plain, menu_id::key_page_down},
    {key::page_down, shift, menu_id::shift_page_down},
    {key::page_down, control, menu_id::control_page_down},
    {key::left, plain, menu_id::key_left},
    {key::left, shift, menu_id::shift_left},
    {key::left, control, menu_id::control_left},
    {key::left, control_shift, menu_id::control_shift_left},
    {key::left, alt, menu_id::alt_left},
    {key::right, plain, menu_id::key_right},
    {key::right, shift, menu_id::shift_right},
    {key::right, control, menu_id::control_right},
    {key::right, control_shift, menu_id::control_shift_right},
    {key::right, alt, menu_id::alt_right},
    {key::up, plain, menu_id::key_up},
    {key::up, shift, menu_id::shift_up},
    {key::up, control, menu_id::control_up},
    {key::up, control_shift, menu_id::control_shift_up},
    {key::up, alt, menu_id::alt_up},
    {key::down, plain, menu_id::key_down},
    {key::down, shift, menu_id::shift_down},
    {key::down, control, menu_id::control_down},
    {key::down, control_shift, menu_id::control_shift_down},
    {key::down, alt, menu_id::alt_down},
    {key::home, plain, menu_id::key_home},
    {key::home, shift, menu_id::shift_home},
    {key::home, control, menu_id::control_home},
    {key::home, control_shift, menu_id::control_shift_home},
    {key::home, alt, menu_id::alt_home},
    {key::end, plain, menu_id::key_end},
    {key::end, shift, menu_id::shift_end},
    {key::end, control, menu_id::control_end},
    {key::end, control_shift, menu_id::control_shift_end},
    {key::end, alt, menu_id::alt_end},
};

} // namespace

// The span takes its length from the array, so a new row needs no count to be updated. The array
// has static storage, and the span stays valid for the whole run.
std::span<const accelerator_entry> frame_accelerators() {
    return accelerators;
}

} // namespace solvane
