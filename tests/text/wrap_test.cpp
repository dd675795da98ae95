// Wrapping and caret moves, in a font whose characters are all equally wide.

#include "core/commands/command_code.h"
#include "graphics/draw/draw_state.h"
#include "graphics/draw/draw_text.h"
#include "support/fixtures.h"
#include "support/recording_surface.h"
#include "text/caret_moves.h"
#include "text/coded_text.h"
#include "text/editor_state.h"
#include "text/font_groups.h"
#include "text/line_wrap.h"
#include "text/spell_sources.h"
#include "text/text_editor.h"

#include <random>

namespace solvane {
namespace {

using testing::ElementsAre;

// Points the shared draw_state at a recording surface, so that text is measured there and widths
// can be given in columns. The tests wrap coded text through wrapped() or lines_of(), then compare
// the lines with written-out ones, with a wrap made afresh, or with values worked out from the
// text alone. The surface is a member, so it is destroyed only after the destructor's body has
// taken its address out of draw_state.
class fixed_font : public test::scratchpad {
protected:
    fixed_font() {
        draw_state.offscreen = true;
        draw_state.offscreen_dc = &surface_;
        // Comes after the surface is set, so that metrics are taken from it and not kept from an
        // earlier one.
        invalidate_font_metrics();
    }

    ~fixed_font() override {
        draw_state.offscreen = false;
        draw_state.offscreen_dc = nullptr;
    }

    // The width is counted in x's of the text font, which font_scope selects for the measuring.
    // Characters set in another size by codes in the text need not fill one column each.
    static text_block wrapped(std::string text, int columns) {
        const font_scope font(font_tag::text);
        text_block block{.text = std::move(text), .wrap_width = columns * text_width("x")};
        wrap(block);
        return block;
    }

    // The hyphen of a divided word is a flag on the line and not a character of the text, so it is
    // added here to make it visible to the tests.
    static std::vector<std::string> lines_of(std::string text, int columns) {
        const text_block block = wrapped(std::move(text), columns);
        std::vector<std::string> lines;
        for (int line = 0; line < text_line_count(block); ++line)
            lines.push_back(visible_characters(text_tbl_line(block, line)) + (block.lines[line].hyphenated ? "-" : ""));
        return lines;
    }

private:
    test::recording_surface surface_;
};

TEST_F(fixed_font, lines_break_after_blanks_at_paragraph_ends_and_inside_long_words) {
    // "one two " has eight characters in seven columns: the blank at the end of a line may pass
    // the edge.
    EXPECT_THAT(lines_of("one two three", 7), ElementsAre("one two ", "three"));
    // \x11 ends a paragraph. A text that ends with one has an empty line after it, where the caret
    // can stand.
    EXPECT_THAT(lines_of("a\x11\x11", 7), ElementsAre("a\x11", "\x11", ""));
    // The hyphen takes a column of its own, so five columns hold four letters of a divided word.
    EXPECT_THAT(lines_of("abcdefghij k", 5), ElementsAre("abcd-", "efgh-", "ij k"));
    // A change of font inside a word is no place to break: "twofold" moves down whole.
    EXPECT_THAT(lines_of("one tw{\\b ofold}", 8), ElementsAre("one ", "twofold"));
    EXPECT_EQ(lines_of("{\\b " + std::string(600, 'x') + "}", 80).front(), "xxxxxxxxxx-");
    EXPECT_EQ(lines_of(std::string(1500, ' '), 2000).size(), 1U);
}

TEST_F(fixed_font, a_region_too_narrow_for_a_character_grows) {
    // The larger characters cannot fit in one column, so wrap() must raise wrap_width, which is
    // read below as wrap() left it. The last check makes sure that no text was left out.
    const text_block block = wrapped("ab{\\fs72 cd}", 1);
    for (const display_line& line : block.lines)
        EXPECT_LE(line.extent.width, block.wrap_width);
    EXPECT_EQ(block.lines.back().end(), length_of(block.text));
}

// Sets each edited text into the same block, which still has the lines of the text before, and
// expects the lines of a block that never had any. The generator has its default seed, so a
// failing edit number comes up again on the next run.
TEST_F(fixed_font, wrapping_after_an_edit_equals_wrapping_afresh) {
    const std::string pieces[] = {"a", "word ", " ", "\x11", "{\\fs20 big }", "{\\dn4 x}", "\\{", "unbreakable"};
    std::minstd_rand random;
    text_block block = wrapped("", 24);
    for (int edit = 0; edit < 600; ++edit) {
        std::string text = block.text;
        // Places are drawn in visible characters and then turned into offsets, so that no edit
        // cuts a code in two. The 1 added allows the end of the text, and keeps the modulus above
        // zero while the text is empty.
        const int from = ignore_rtf_advance_char(text, 0, random() % (count_visible_chars(text) + 1));
        const int length = ignore_rtf_advance_char(text, from, random() % 3) - from;
        // The codes among the removed characters stay, or a brace could lose its partner: taking
        // out "{\\b o" leaves "{\\b " for the closing brace further on.
        text.replace(from, length,
                     pieces[random() % std::size(pieces)] + rtf_remove_visible_chars(text.substr(from, length)));
        set_block_text(block, reapply_text_fonts(text).text);
        // Stops at the first difference, because each edit builds on the block left by the one
        // before.
        ASSERT_TRUE(block.lines == wrapped(block.text, 24).lines) << "edit " << edit << " of " << block.text;
    }
}

// Many short paragraphs, some in groups that go on across paragraph ends, and lines of more than one height.
std::string long_text(int paragraphs) {
    const std::string kinds[] = {"plain words in a row\x11", "{\\b bold that goes on\x11 past the end}\x11",
                                 "{\\fs20 tall} and \\{low\x11", "{\\i slanted{\\b and bold} words\x11}"};
    std::string text;
    for (int paragraph = 0; paragraph < paragraphs; ++paragraph)
        text += kinds[paragraph % std::size(kinds)];
    return reapply_text_fonts(text).text;
}

// Where a word that goes on in another font moves to the next line, the line ends before that font's codes.
TEST_F(fixed_font, each_line_starts_in_the_state_and_after_the_characters_of_the_text_before_it) {
    const std::string texts[] = {long_text(40), reapply_text_fonts("one tw{\\b ofold} and {\\fs20 big{\\i ger}} "
                                                                   "words{\\up4 x}y {\\b\\i z}\x11q")
                                                    .text};
    for (const std::string& text : texts) {
        for (const int columns : {4, 8, 12}) {
            const text_block block = wrapped(text, columns);
            for (const display_line& line : block.lines) {
                const std::string_view before = std::string_view(block.text).substr(0, line.start);
                // A new stack reads the text from its beginning for each line, so the expected
                // state owes nothing to the states stored in other lines.
                rtf_stack state;
                state.process_rtf_codes(before);
                EXPECT_TRUE(line.state == state) << columns << " columns, at " << line.start << " of " << text;
                EXPECT_EQ(line.characters_before, count_visible_chars(before)) << columns << " columns";
            }
        }
    }
}

// Keys, pastes and changes of font, at the start, at the end and all over.
TEST_F(fixed_font, an_edit_deep_in_a_long_text_equals_normalising_and_wrapping_it_whole) {
    constexpr int columns = 12;
    // "\\b0 " brings a code without a character, and the empty piece turns the edit into a plain
    // deletion.
    const std::string pieces[] = {"a",           "word ", "\x11", "\\{", "{\\b x\x11y}", "{\\fs20 big }",
                                  "{\\f3 \xA5}", "\\b0 ", ""};
    const rtf_font_state fonts[] = {{.bold = true}, {.points = 20}, {.italic = false, .position = 4}};
    std::minstd_rand random;
    text_block block = wrapped(long_text(400), columns);
    // The editing calls below take no block; they work on the one that text_editor points to.
    text_editor.cText = &block;
    for (int edit = 0; edit < 400; ++edit) {
        // A copy, since the edit changes block.text and the expected result is made from the text
        // before it.
        const std::string text = block.text;
        const int characters = count_visible_chars(text);
        // Edit 20 is at the start, edit 21 at the end, and edits 22 to 29 fall anywhere before the
        // end.
        const int number = edit % 10 == 0 ? 0 : edit % 10 == 1 ? characters : static_cast<int>(random() % characters);
        const int from = ignore_rtf_advance_char(text, 0, number);
        const int to = ignore_rtf_advance_char(text, from, static_cast<int>(random() % 3));
        std::string expected;
        int caret = number;
        // A change of font needs characters to act on. Edit 11 would be one, but it is at the end,
        // where the range is empty, so it inserts a piece instead.
        if (edit % 3 == 2 && to > from) {
            const rtf_font_state& font = fonts[random() % std::size(fonts)];
            change_text_font({from, to}, font, number);
            expected = change_font_info(text, from, to, font);
        } else {
            const std::string& piece = pieces[random() % std::size(pieces)];
            const std::string replacement = piece + rtf_remove_visible_chars(text.substr(from, to - from));
            // Gets the piece alone, while the expected text also has the codes of the removed
            // characters: replace_characters() must keep those by itself.
            replace_characters({from, to}, piece);
            expected = reapply_text_fonts(text.substr(0, from) + replacement + text.substr(to)).text;
            // The caret ends after the inserted characters. Codes do not count, so after "\\b0 "
            // it stays at number.
            caret += count_visible_chars(replacement);
        }
        ASSERT_TRUE(block.text == expected) << "edit " << edit;
        ASSERT_TRUE(block.lines == wrapped(block.text, columns).lines) << "edit " << edit;
        EXPECT_EQ(text_editor.caret, position_of_offset(block, ignore_rtf_advance_char(block.text, 0, caret)));
        EXPECT_EQ(charNumber(block, text_editor.caret), caret);
        // The overload that can use the block's lines must agree with the one that has only the
        // text.
        EXPECT_EQ(previous_character(block, from), previous_character(std::string_view(block.text), from));
    }
    // Called while block still exists, since text_editor has held its address through the loop.
    leave_text_region();
}

TEST_F(fixed_font, the_caret_moves_by_units_of_text) {
    using enum command_code;
    struct move_case {
        command_code code;
        int from, forward_to, back_to; // in characters
    };
    // "One two. Three " | "four! Five" and its paragraph end | "Six"
    const text_block block = wrapped("One {\\b two}. Three four! Five\x11Six", 16);
    // The lines start at characters 0, 15 and 26, and the text ends at 29. Character 17 is two
    // into its line, so skipline goes to 28 or 2; from 2 there is no line above, and the caret
    // stays. From 26, already the start of a paragraph, skipparagraph goes back to the one before.
    const move_case cases[] = {
        {skipchar, 4, 5, 3},    {skipchar, 25, 26, 24},     {skipword, 5, 9, 4},        {skipsentence, 17, 20, 9},
        {skiphome, 17, 25, 15}, {skipparagraph, 17, 26, 0}, {skipparagraph, 26, 29, 0}, {skipline, 17, 28, 2},
        {skipline, 2, 17, 2},   {skiphomectrl, 17, 29, 0},
    };
    for (const move_case& move : cases) {
        const text_position from = toCharNumber(block, move.from);
        SCOPED_TRACE(static_cast<int>(move.code));
        EXPECT_EQ(charNumber(block, caret_move_forward(block, from, move.code)), move.forward_to);
        EXPECT_EQ(charNumber(block, caret_move_back(block, from, move.code)), move.back_to);
    }
}

// The cursor carries the place from call to call. "re" and "ad" make one word across the end of
// the group, while a hyphen divides words. The limit leaves out the four letters of "last", so the
// search must report the end of the selection as its reason to stop.
TEST(spell_words, pass_over_codes_and_stop_at_the_limit) {
    const std::string_view text = "{\\b re}ad well-known\x11last";
    spell_cursor cursor{.limit = length_of(text) - 4};
    std::vector<std::string> words;
    while (const std::optional<std::string> word = next_spell_word(text, cursor))
        words.push_back(*word);
    EXPECT_THAT(words, ElementsAre("read", "well", "known"));
    EXPECT_EQ(cursor.stopped, spell_cursor::stop::end_of_selection);
}

} // namespace
} // namespace solvane
