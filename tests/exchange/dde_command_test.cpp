// The grammar of execute texts.

#include "exchange/dde_command.h"

#include <gmock/gmock.h>

namespace solvane {
namespace {

// Parses execute texts of the form [Verb("argument", ...)] and checks the verb, arguments or error
// returned; spaces between the parts do not matter, and commas inside quotes belong to the
// argument.
TEST(dde_command, takes_its_quoted_arguments_and_ignores_what_follows) {
    const dde_command command = parse_dde_command(R"( [ Associate ("data" , "a, b.prn" ) ] [Close()])");
    EXPECT_EQ(command.error, dde_syntax_error::none);
    EXPECT_EQ(command.verb, dde_verb::associate);
    EXPECT_THAT(command.arguments, testing::ElementsAre("data", "a, b.prn"));
}

TEST(dde_command, says_what_is_wrong) {
    using enum dde_syntax_error;
    // Verbs are matched with their capitals and without quotes, so print and "Print" are both
    // unknown. Associate takes two arguments, and one alone is malformed.
    const std::pair<std::string_view, dde_syntax_error> cases[] = {
        {"", unexpected_end},
        {"Print()", malformed},
        {"[print()]", unknown_command},
        {R"(["Print"()])", unknown_command},
        {"[Print]", no_opening_parenthesis},
        {"[Print()", unexpected_end},
        {"[Print())", malformed},
        {R"([Open( "x")])", no_closing_parenthesis},
        {"[Open(", unterminated_text},
        {R"([Associate("a")])", malformed},
    };
    for (const auto& [text, error] : cases)
        EXPECT_EQ(parse_dde_command(text).error, error) << text;
}

} // namespace
} // namespace solvane
