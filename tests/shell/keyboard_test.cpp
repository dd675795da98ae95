// Keys and typed characters become the right engine commands.

#include "shell/keyboard.h"

#include <gtest/gtest.h>

namespace solvane {
namespace {

using platform::character_key;

// Shift can turn the 3 key into '#', so both characters have to give the product while Ctrl and
// Shift are held. Ctrl with Alt is no control key here: the same '3' then gives no command, just
// as it does with nothing held.
TEST(keyboard, control_keys_insert_operators) {
    constexpr platform::modifiers control{.control = true};
    constexpr platform::modifiers control_shift{.shift = true, .control = true};
    const struct {
        char key;
        platform::modifiers held;
        command_code expected;
    } cases[] = {
        {'3', control, command_code::insert_not_equal},
        {'3', control_shift, command_code::insert_product},
        {'#', control_shift, command_code::insert_product},
        {'3', {.control = true, .alt = true}, command_code::none},
        {'3', {}, command_code::none},
        {'+', control, command_code::insert_bold_equals},
        {'/', control, command_code::none},
        {'?', control_shift, command_code::insert_nth_derivative},
    };
    for (const auto& row : cases)
        EXPECT_EQ(ctrl_key_to_command(character_key(row.key), row.held), row.expected) << row.key;
}

// A typed apostrophe adds parentheses, so the backquote takes over as the way to enter an
// apostrophe. A character without a special meaning, such as '\xEA', comes back as itself, while
// the control character '\x01' gives no command.
TEST(keyboard, a_few_characters_stand_for_others) {
    EXPECT_EQ(translate_typed_char('\''), command_code::parenthesize);
    EXPECT_EQ(translate_typed_char('`'), typed_character('\''));
    EXPECT_EQ(translate_typed_char('\xAC'), typed_character('~'));
    EXPECT_EQ(translate_typed_char('\x7F'), command_code::key_backspace);
    EXPECT_EQ(translate_typed_char('\xEA'), typed_character('\xEA'));
    EXPECT_EQ(translate_typed_char('\x01'), command_code::none);
}

} // namespace
} // namespace solvane
