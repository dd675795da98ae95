// Format words, format lines, and the texts of numbers under them.
#include "equation/results/result_format.h"

#include "equation/results/number_markup.h"
#include "equation/results/table_model.h"
#include "eval/units/dimensions.h"

#include <gtest/gtest.h>

namespace solvane {
namespace {

// Formats are checked as packed words, as stored lines and through the texts of numbers. Reading a
// line changes global settings, so this helper first resets them, with trailing zeros on, and then
// writes back what the line left; a field that falls back to its default thus shows tr=1.
std::string after_line(std::string_view line) {
    numfmt_set_globals({.trailing_zeros = true});
    numfmt_read_global_line(line);
    return global_format_text(numfmt_get_defaults());
}

TEST(result_format, a_word_keeps_its_fields_in_range_and_is_never_zero) {
    // The word is compared as a signed 16-bit number, in which its top bit makes it negative.
    EXPECT_EQ(static_cast<std::int16_t>(numfmt_pack({.radix = 'H'})), -13773);
    EXPECT_NE(numfmt_pack({.radix = '?', .precision = 0, .exponential_threshold = 0, .complex_tolerance = 0}), 0U);
    // Out of range fields are cut to the nearest limit: precision 99 to 15, threshold -1 to 0,
    // complex tolerance 99 to 63.
    const result_format word = numfmt_pack({'O', 99, -1, 99, true, true});
    EXPECT_EQ(local_format_text(numfmt_word_fields(word)), " LOCAL rd=o ct=63 et=0 pr=15 tr=1 vm=1");
}

TEST(result_format, global_lines_of_every_age_are_read) {
    // A line without tr and vm is read differently if it stops early, compare the second and fifth
    // rows. A line for a local format changes nothing.
    const std::pair<const char*, const char*> cases[] = {
        {" rd=H ct=9 im=j et=4 zt=14 pr=5 tr=0 vm=1", " rd=H ct=9 im=j et=4 zt=14 pr=5 tr=0 vm=1"},
        {" rd=d ct=9 im=i et=4 zt=14 pr=5", " rd=d ct=9 im=i et=4 zt=14 pr=5 tr=0 vm=1"},
        {" rd=d ct=9 im=i et=4 zt=14 pr=5 a b c d", " rd=d ct=9 im=i et=4 zt=14 pr=5 tr=0 vm=1"},
        {" rd=d ct=9 im=i et=4 zt=14 pr=5 a b c d e tr=0", " rd=d ct=9 im=i et=4 zt=14 pr=5 tr=0 vm=0"},
        {" rd=o ct=9", " rd=o ct=9 im=i et=3 zt=15 pr=3 tr=1 vm=0"},
        {" rd=x ct=99 im=q et=-4 zt=999 pr=999 tr=7 vm=0", " rd=d ct=63 im=i et=0 zt=307 pr=15 tr=1 vm=0"},
        {" local rd=h ct=1 et=1 pr=1 tr=0 vm=1", " rd=d ct=10 im=i et=3 zt=15 pr=3 tr=1 vm=0"},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(after_line(line), expected) << line;
}

TEST(result_format, a_stored_line_sets_the_dimension_names) {
    after_line(" rd=d ct=10 im=i et=3 zt=15 pr=3 Masse aVeryLongNameForALength Zeit Ladung Waerme tr=0 vm=0");
    // Names count from 0 and are cut to 19 characters.
    EXPECT_EQ(dimension_name(1), "aVeryLongNameForALe");
    EXPECT_EQ(dimension_name(4), "Waerme");
}

TEST(number_text, signs_powers_and_zeros) {
    // The literal is split because the digits 10 would otherwise be read as part of the \x escape.
    EXPECT_EQ(format_result_number(-123456, {}), "-1.235\x1B"
                                                 "10[5]");
    EXPECT_EQ(format_result_number(0.25, {}), "0.25");
    // Elements keep a blank where a minus sign would stand.
    EXPECT_EQ(format_element_number(2, {}), " 2");
    EXPECT_EQ(format_result_number(-1e-20, {}), "");
    EXPECT_EQ(format_result_number(-1e-20, {.trailing_zeros = true}), "0.000");
    EXPECT_EQ(format_result_number(255, {.radix = 'H'}), "FFH");
}

TEST(number_text, complex_cells_of_a_table) {
    // A part that is tiny beside the other is dropped, so 1 with 1e-12i is just 1.
    const std::pair<complex_number, const char*> cases[] = {
        {{3, 2}, "3+2i"}, {{3, -2}, "3-2i"}, {{5, 0}, "5"},      {{0, 2}, "2i"},
        {{0, 0}, "0"},    {{1, 1e-12}, "1"}, {{1e-12, 1}, "1i"}, {{0, 1e-20}, "0"},
    };
    for (const auto& [z, text] : cases)
        EXPECT_EQ(spdsht_format_value_cell(z, {}), text);
}

} // namespace
} // namespace solvane
