// The stored form of equations: what it reads as, that it is written back the same, and what is refused.
#include "core/base/stream.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/files/file_version.h"
#include "core/regions/active_region.h"
#include "core/tree/expr_node.h"
#include "equation/syntax/stored_form.h"
#include "support/equation_text.h"
#include "support/fixtures.h"

namespace solvane::test {
namespace {

// Turns stored equation text into trees with read_body and back into text with brief_body or
// written_body, and compares the two ends. A body ends in the byte \x11, which a test appends or
// spells out, and text that cannot be accepted comes back as a null equation. Most tests work on
// strings directly; the last reaches the same text through typed keys, a saved worksheet and its
// reopening.
class stored_form : public scratchpad {};

// A count of zero or less gives an empty string.
std::string repeated(std::string_view text, int count) {
    std::string all;
    for (; count > 0; --count)
        all += text;
    return all;
}

// Parentheses must survive exactly in both directions. In -((a)/(b)) the outer pair just delimits
// the operand and the shape is -(/(a b)), while the extra pair in -(((a)/(b))) leaves a P node,
// from which the writer can restore it. An unclosed parenthesis, as in a*(b+c, becomes an open
// node and is written back unclosed.
TEST_F(stored_form, reads_as_the_tree_that_was_written) {
    const struct {
        std::string body;
        const char* shape;
    } cases[] = {
        {"a-b-c*-d", "-(-(a b) *(c -(d)))"},
        {"f(x,y):(x)/((y)^(2))", ":(<pair>(f P(,(x y))) /(x ^(y 2)))"},
        {"-((a)/(b))+-(((a)/(b)))", "+(-(/(a b)) -(P(/(a b))))"},
        {"\\(a+b)*|(c)*(n)!*(z)]", "*(*(*(\\(+(a b)) |(c)) !(n)) ](z))"},
        {"2*i$x*y+1", "+(*(2 $(i *(x y))) 1)"},
        {"x\"(x)^(2)", "?(x ^(x 2))"},
        {"(0&1`(0&x`y&y)&x)+1", "+(&(&(0 1) &(x &(&(0 x) &(y y)))) 1)"},
        {"((1,n,i,i+1){64}\x1B)", "<vbindsum>(&(1 n) &(i +(i 1)))"},
        {"((0,x,f(x,1)){68}\x1B)*2", "*(<limit>(0 &(x <pair>(f P(,(x 1))))) 2)"},
        {"((x,a+b){67}\x1B)", "<indefintg>(x +(a b))"},
        {"(({2,1}\xF6y\xF6x)){51}\x1B", "<transpose>(P(<inarray>(<inarray>(_ y) x)))"},
        {"a*(b+c", "*(a open(+(b c)))"},
        {"(a)]((b)[(c))", "<pair>(](a) P([(b c)))"},
        {"a\xF2{4}2", "\xF2(a 2)"},
        {"\x1Fx={-13773}?km", "=(x =(_ km))"},
    };
    for (const auto& each : cases) {
        // The rows leave out \x11 because brief_body does not return it, so one string serves as
        // both input and expected output.
        const owned_equation equation = read_body(each.body + '\x11');
        ASSERT_NE(equation, nullptr) << each.body;
        EXPECT_EQ(tree_shape(equation_top_expression(equation.get())), each.shape);
        EXPECT_EQ(brief_body(equation.get()), each.body);
    }
}

// Broken syntax and excess must end the same way, in a null pointer. The first row lacks its end
// mark; the rows with a 300-letter name or 100,000 parentheses or factorials are regular in form
// and are refused for their size or depth.
TEST_F(stored_form, damaged_text_is_refused) {
    const std::string cases[] = {
        "a+b",
        "a+{0:b",
        "a+b\n.EQN 3 0 2 0\nc\x11",
        "(1`x&x)\x11",
        "(0&1`x)\x11",
        "(0&1`x&x\x11",
        "a&b\x11",
        "a?b\x11",
        "(\xF6x\xF6y)\x11",
        "({3,1}\xF6x\xF6y)\x11",
        "({-1,-2}\xF6x\xF6y)\x11",
        "((a,b){64}\x1B)\x11",
        "a{62}\x1Bx\x11",
        "M{57}\x1B\x11",
        "M{" + std::string(254, '0') + "}{57}\x1B\x11",
        "1&y@x\x11",
        "a][b\x11",
        "{0:" + repeated("n", 300) + "}NAME\x11",
        repeated("(", 100'000) + "a\x11",
        "a" + repeated("!", 100'000) + '\x11',
    };
    // The message is cut to 40 characters because some inputs are 100,000 characters long.
    for (const std::string& text : cases)
        EXPECT_EQ(read_body(text), nullptr) << text.substr(0, 40);
}

// These inputs lie near the nesting limit, so a refusal is allowed. What must not happen is that
// an accepted equation is written as text that the reader then refuses.
TEST_F(stored_form, what_is_accepted_is_read_back_even_after_layout_has_added_parentheses) {
    const std::string cases[] = {
        "x" + repeated("[", 200),
        "x" + repeated("[", 250),
        "x" + repeated("^y[", 150),
        "x" + repeated("^y[", 200),
        "x" + repeated("[", 150) + repeated("^", 150),
    };
    for (const std::string& text : cases) {
        const owned_equation equation = read_body(text + '\x11');
        if (equation == nullptr)
            continue;
        // The second reading is compared with this text and not with the input, since added
        // parentheses may make the two differ.
        const std::string written = written_body(equation.get()).value();
        const owned_equation again = read_body(written);
        ASSERT_NE(again, nullptr) << text.substr(0, 8) << " of " << text.size();
        EXPECT_EQ(written_body(again.get()), written);
    }
    // Without this check the loop could skip each row as refused and the test would still pass.
    EXPECT_NE(read_body("x" + repeated("[", 200) + '\x11'), nullptr);
}

// The sum has 20,001 terms but no parentheses, so the depth limit that refuses deep nesting must
// not count its terms.
TEST_F(stored_form, a_long_sum_is_not_nesting_and_is_written_in_short_lines) {
    const owned_equation equation = read_body("1" + repeated("+{0:term}NAME", 20'000) + '\x11');
    ASSERT_NE(equation, nullptr);
    const std::string text = written_body(equation.get()).value();
    stream lines(text);
    for (std::string line; read_record(lines, line) == record_status::read;)
        ASSERT_LE(line.size(), 255U);
    // The temporary equation lives until the whole statement ends, so the pointer from get() stays
    // valid during the call.
    EXPECT_EQ(written_body(read_body(text).get()), text);
}

// The prefix in {4:a}NAME is kept, {99}c is written as a bare c, and the two letters after {3}
// come back as separate names, each with a backslash.
TEST_F(stored_form, names_take_their_font_from_the_prefix_or_their_first_character) {
    EXPECT_EQ(brief_body(read_body("{4:a}NAME+b+{99}c+2+{0}3+{3}pq\x11").get()), "{4:a}NAME+b+c+2+{0}3+\\p\\q");
    // Bare, this number would read back as a difference.
    EXPECT_EQ(brief_body(read_body("{1:1e-05}NAME\x11").get()), "{1:1e-05}NAME");
}

TEST_F(stored_form, the_old_format_has_greek_letters_among_its_characters) {
    // The scope object must outlive the reading below, which depends on the version it sets.
    const file_version_scope version(30002);
    ASSERT_TRUE(reading_old_format());
    stream source("2*\xE3\x11");
    EXPECT_EQ(brief_body(owned_equation(read_equation(source, nullptr)).get()), "2*\\p");
}

// The negative second number is written as 0. The fourth and fifth may be any digits, while 7, 12
// and 20 must return unchanged.
TEST_F(stored_form, an_output_table_keeps_its_place_and_size) {
    const owned_equation equation = read_body("v={0 -4 7 1 5 12 20}?_n_u_l_l_\x11");
    EXPECT_THAT(brief_body(equation.get()), ::testing::MatchesRegex(R"(v=\{0 0 7 [0-9]+ [0-9]+ 12 20\}\?_)"));
}

// The units follow the "?" bare, so that a list or a range there must keep its parentheses, however it came there.
TEST_F(stored_form, a_list_or_range_in_the_units_of_a_result_keeps_the_parentheses_that_it_is_read_back_in) {
    const struct {
        const char* copied; // typed, leaving the part to copy selected
        const char* keys;   // with the cursor on the units
        const char* body;
    } cases[] = {
        {"q:x,y{Left Up Up}", "{Ctrl+V}", "4={0}?(x,y)"},
        {"q:1;3{Left Up Up}", "{Ctrl+V}", "4={0}?(1;3)"},
        {"q:1;3{Left Up Up}", "{Ctrl+V Space Backspace}", "4={0}?(1;3)"},
        {"q:x,y{Left Up Up}", "{Ctrl+V Space Delete}", "4={0}?(x,y)"},
        {"q:x,y{Left Up Up}", "{Ctrl+V Space Backspace Left Left Left Left}5{Alt+Backspace}", "4={0}?(x,y)"},
        {"q:x,y{Left Up Up}", "{Ctrl+V Space F3 Ctrl+V}", "4={0}?(x,y)"},
        {"q:1;3{Left Up Up}", "{Ctrl+V Space Backspace Space Backspace}", "4={0}?(1;3)"},
        {"q:x,y{Left Up Up}", "{Ctrl+V Space}m", "4={0}?(x,y)"},
        {"q:(x,y)", "{Ctrl+V}", "4={0}?(x,y)"},
        {"q:(x,y)", "{Ctrl+V Backspace}", "4={0}?(x,y)"},
        {"q:(1;3)", "{Ctrl+V Delete}", "4={0}?(1;3)"},
    };
    // Each row is checked twice, once as edited and once after saving and reopening, where a
    // message box would mean that the text was not read cleanly.
    for (const auto& each : cases) {
        keys(std::string(each.copied) + "{Ctrl+C}\n4={Right}" + each.keys);
        EXPECT_EQ(brief_body(equation_at(2)), each.body) << each.copied << ' ' << each.keys;
        end_region_editing();
        open_worksheet(saved_text());
        EXPECT_THAT(take_boxes(), ::testing::IsEmpty()) << each.copied << ' ' << each.keys;
        EXPECT_EQ(brief_body(equation_at(2)), each.body) << each.copied << ' ' << each.keys;
        // The worksheet is reset through a posted command, so settle has to run before the next
        // row types; otherwise equation_at(2) could meet regions of the row before.
        post_command(command_code::reinit_win, std::to_string(current_document()));
        settle();
    }
}

} // namespace
} // namespace solvane::test
