// Coded text to and from RTF, and the rewriting of its groups.

#include "text/coded_text.h"
#include "text/font_groups.h"
#include "text/rtf_reader.h"
#include "text/rtf_writer.h"

#include <gmock/gmock.h>

namespace solvane {
namespace {

using testing::ElementsAre;

// A face's index is the length of its name, which shows what was read.
rtf_contents read(std::string_view rtf) {
    return read_rtf_text(rtf, length_of, rtf_binary_data::follows);
}

std::string joined(const string_table& records) {
    std::string text;
    for (const std::string& record : records)
        text += record + '\n';
    return text;
}

TEST(rtf_reader, translates_what_it_knows_and_drops_the_rest) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(no brace)", ""},
        {R"({\rtf1{\info x}{\*\y z}\uldb A\ulnone B\par C})", "{\\ul A\\ul0 B\021C}"},
        {R"({\rtf1{\plain a{\b b{\i c}d}e}}trailing)", R"({a}{\b b}{\b \i c}{\b d}{e})"},
        {R"({\rtf1 \fs24Hello \up6 x\dn5 y})", R"({\fs12 Hello \up3 x\dn2 y})"},
        {R"({\rtf1 \fs99999999999 a\fs-4 b\up-2 c})", R"({\fs500 a\fs1 b\up0 c})"},
        {R"({\rtf1 \'e9t\'e9 au \u233?})", "\xE9t\xE9 au \xE9"},
        {R"({\rtf1 \'5c\'7b\'7d\'00\'02\'11\'zz\'7}x)", R"(\\\{\})"},
        {R"({\rtf1{\pict \}\{ {x}}a})", "a"},
        {R"({\rtf1\averyveryverylongcontrolword123 a})", "a"},
        {R"({\rtf1 {\b cut short)", R"({\b cut short})"},
        {"{\\rtf1{\\fonttbl\r\n{\\f-1\\fnil X;}\r\n{\\f0 \\fswiss{\\*\\panose 02}Arial;}}\\f9 a{\\f0 b}{\\f-1 c}}",
         R"(a{\f5 b}{\f1 c})"},
        {R"({\rtf1{\fonttbl{\f2000000000\fnil )" + std::string(200, 'n') + R"(;}}{\f2000000000 a}})", R"({\f63 a})"},
        // What other programs write for breaks, cells, links and pictures.
        {"{\\rtf1 First\\\nSecond\\\r\nThird\\\rFourth}", "First\021Second\021Third\021Fourth"},
        {R"({\rtf1\trowd\cellx900\cellx1800 A1\cell B1\cell \row C\page D\sect E\column F\sectd\pagebb})",
         "A1     B1     \021C\021D\021E\021F"},
        // A paragraph that a cell ends itself ends no line, but those before it and the row before the cell do.
        {R"({\rtf1\trowd A\par B\cell\cell\row\cell{C\line}\cell\row})", "A\021B          \021     {C}     \021"},
        {"{\\rtf1 a\tb\\'09c}", "a     b     c"},
        {R"({\rtf1 A {\field{\*\fldinst{HYPERLINK "x"}}{\fldrslt{\ul link}}} here.{\field{\fldinst PAGE}{\fldrslt 3}}})",
         R"(A {\ul link} here.{3})"},
        {R"({\rtf1 a{\pict\wmetafile8\bin4 }}}}}b\bin2 {}c{\*\blip\bin3 }{\}d{\field{\fldrslt\bin1 }\'e9}}})",
         "abcd{\xE9}"},
        {R"({\rtf1 a\bin-5 b\bin0 c\bin1 }d\bin99999999999 }e})", "abcd"},
    };
    for (const auto& [rtf, coded] : cases)
        EXPECT_EQ(read(rtf).text, coded) << rtf;
}

TEST(rtf_reader, reads_letters_by_their_number_and_the_words_for_signs) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({\rtf1 caf\u233?, na\u239?ve, 5\u8364? \u8212- \u8220"q\u8221" \u123?})",
         "caf\xE9, na\xEFve, 5\x80 \x97 \x93q\x94 \\{"},
        {R"({\rtf1 \u945?\u946? \u8734?})", "{\\f6 a}{\\f6 b} {\\f6 \xA5}"},
        // Without a letter of ours the stand-in stays, also for a number written negative.
        {R"({\rtf1 \u1488?\u55357?\u56832?\u-4064?\u9?\u65536?\u99999999999?})", "???????"},
        {R"({\rtf1 \uc2\u233\'e9\'e9x\uc0\u233 y})", "\xE9x\xE9y"},
        {R"({\rtf1 {\uc3\u233?}\u233??\u233{\f1 e}x\u233\par y})", "{\xE9}\xE9?\xE9x\xE9y"},
        {R"({\rtf1 \bullet\tab one\~two\_three \endash\emdash\lquote\rquote\ldblquote\rdblquote})",
         "\x95     one\xA0two-three \x96\x97\x91\x92\x93\x94"},
        {R"({\rtf1 {\pard \ql \f0 \sa0 \li360 \fi-360 \bullet \tx360\tab first item\par}})",
         "{\x95     first item\x11}"},
        {R"({\rtf1 E\line F\enspace G\emspace H\qmspace I})", "E\021F G H I"},
    };
    for (const auto& [rtf, coded] : cases)
        EXPECT_EQ(read(rtf).text, coded) << rtf;
}

TEST(rtf_reader, notes_another_version_and_deep_groups) {
    EXPECT_FALSE(read(R"({\rtf1 a})").wrong_version);
    EXPECT_TRUE(read(R"({\rtf2 a})").wrong_version);
    EXPECT_FALSE(read("{{{{{a}}}}}").too_deep);
    EXPECT_TRUE(read("{{{{{{a}}}}}}").too_deep); // the fifth stored group overflows
    const rtf_contents deep = read("{" + std::string(5000, '{') + "a");
    EXPECT_TRUE(deep.too_deep);
    EXPECT_EQ(deep.text, "{a}");
}

TEST(rtf_writer, writes_the_range_with_all_the_codes) {
    const std::string text = "a{\\fs12 \\dn3 \\ul0 b\\{\x11}c";
    EXPECT_THAT(write_rtf_text(text, 1, length_of(text) - 1, {{"Arial", "B{a\\d};"}, 1}),
                ElementsAre(R"({\rtf1\ansi \deff1)", R"({\fonttbl)", R"({\f0\fnil Arial;})", R"({\f1\fnil Bad;})", "}",
                            R"({\plain {\fs24 \dn6 \ulnone b\{\par }})", "}"));
}

TEST(rtf_writer, long_text_comes_back_from_short_records) {
    std::string text = "{" + std::string(600, 'x');
    for (int word = 0; word < 100; ++word)
        text += " two  \\\\ \x11";
    text += '}';
    const string_table records = write_rtf_text(text, 0, length_of(text), {});
    EXPECT_THAT(records, testing::Each(testing::SizeIs(testing::Le(254U))));
    EXPECT_EQ(read(joined(records)).text, text);
}

TEST(font_groups, a_change_splits_groups_and_replaces_their_codes) {
    struct change_case {
        std::string_view marked; // the selection lies between the bars
        rtf_font_state change;
        std::string_view expected;
    };
    const change_case cases[] = {
        {"one |two| three", {.bold = true}, R"(one {\b two} three)"},
        {R"({\b a|b|c})", {.italic = true}, R"({\b a}{\i \b b}{\b c})"},
        {R"(a|{\b b|}c)", {.bold = false}, R"(a{\b0 b}c)"},
        {R"({\i a|b}c{\fs8 d|e})", {.points = 20}, R"({\i a}{\fs20 \i b}{\fs20 c}{\fs20 d}{\fs8 e})"},
        {R"({\dn4 |a|})", {.position = 0}, "{a}"},
    };
    for (const change_case& entry : cases) {
        std::string text(entry.marked);
        const int from = static_cast<int>(text.find('|'));
        const int to = static_cast<int>(text.rfind('|')) - 1;
        std::erase(text, '|');
        EXPECT_EQ(change_font_info(text, from, to, entry.change), entry.expected);
    }
}

TEST(coded_text, a_brace_after_an_escaped_backslash_is_a_code) {
    EXPECT_EQ(backward_skip_rtf_code(R"({a\\})", 5), 4);
    EXPECT_EQ(backward_skip_rtf_code(R"(a\\\})", 5), 5);
}

TEST(coded_text, plain_text_keeps_every_backslash) {
    EXPECT_EQ(plain_text_to_lines("\\\\host\t{\r\n}\r\x02x\n"), "\\\\\\\\host \\{\x11\\}\x11x\x11");
}

TEST(string_table, finds_names_by_their_start) {
    constexpr std::string_view names[] = {"width", "widths", "zoom"};
    EXPECT_EQ(string_table_find(names, "wid").count, 2);
    EXPECT_EQ(string_table_find(names, "WIDTH").count, 1);
    EXPECT_EQ(string_table_find(names, "z").index, 2);
    EXPECT_EQ(string_table_find(names, "Zoom", true).count, 0);
}

} // namespace
} // namespace solvane
