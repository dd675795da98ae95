// Text regions in the running program.

#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/regions/region_list.h"
#include "dialogs/font_controls.h"
#include "graphics/fonts/installed_fonts.h"
#include "platform/clipboard.h"
#include "resources/menu_id.h"
#include "shell/services.h"
#include "support/fixtures.h"
#include "support/run_tool.h"
#include "text/coded_text.h"
#include "text/spell_dialog.h"
#include "text/text_block.h"
#include "text/text_editor.h"
#include "text/text_region.h"

namespace solvane::test {
namespace {

using platform::clipboard_format;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class text_regions : public scratchpad {
protected:
    // Regions are counted from 1 in list order, whatever their kind. The function returns a
    // reference and so has no way to say "none": running off the end of the list or meeting a
    // region without text throws, which fails the test.
    static const text_block& block(int number = 1) {
        region_record* region = rcbl_first_record(this_document);
        for (; region != nullptr && number > 1; --number)
            region = region->next;
        if (region == nullptr || region->data.text() == nullptr)
            throw std::runtime_error("no such text region");
        return *region->data.text();
    }

    // The click lands in blank space away from the regions the tests make, which ends the editing
    // and puts the crosshair at the same spot each time. Images taken after it can therefore be
    // compared.
    void leave() { click({330, 330}); }

    // The clipboard is emptied first, so that the given format is the only one the paste can
    // choose.
    void paste(clipboard_format format, std::string_view bytes) {
        platform::clear_clipboard();
        platform::put_clipboard(format, bytes);
        command(menu_id::paste);
    }

    void run(command_code code, std::string_view argument = {}) {
        post_command(code, argument);
        settle();
    }

    void expect_as_if_painted_afresh() {
        const platform::image edited = document_image();
        command(menu_id::refresh);
        EXPECT_TRUE(document_image() == edited);
    }

    void select_second_word_of_three() {
        type("\"one two three");
        // Ctrl+Right goes to the start of "two", and three steps with Shift select its three
        // letters without the blank after them.
        press("Home Ctrl+Right Shift+Right Shift+Right Shift+Right");
    }
};

// Reading a saved text back adds one pair of braces around the words. That may happen once only:
// the second and third saved files must be equal, or a worksheet would grow each time it is opened
// and saved.
TEST_F(text_regions, a_typed_text_is_saved_as_rtf_and_settles_after_one_round) {
    type("\"Hello");
    leave();
    const std::string first = saved_text();
    EXPECT_THAT(first, ContainsRegex("\\.TXT [0-9]+ [0-9]+ 1 0\nCg a[0-9.]+,[0-9.]+,6\n"));
    EXPECT_THAT(first, EndsWith("\n{\\plain Hello}\n}\n"));

    open_worksheet(first, "first.swd");
    const std::string second = saved_text();
    EXPECT_THAT(second, EndsWith("\n{\\plain {Hello}}\n}\n"));
    open_worksheet(second, "second.swd");
    EXPECT_EQ(saved_text(), second);
}

TEST_F(text_regions, braces_and_backslashes_are_escaped_in_rtf_only) {
    // The typed text is a{b\, a line break and c. As plain text it is copied unchanged; in the
    // file the brace and backslash each get a backslash in front and the line break becomes \par.
    type("\"a{b\\\nc");
    press("Ctrl+Shift+Home");
    command(menu_id::copy);
    EXPECT_EQ(platform::clipboard_data(clipboard_format::text), "a{b\\\nc");
    EXPECT_THAT(saved_text(), HasSubstr("\n{\\plain a\\{b\\\\\\par c}\n"));
}

// An escaped character takes two bytes in the stored text but is one to the user. Backspace
// removes the closing brace with its backslash, then b is typed. In overwrite mode x replaces the
// whole escaped opening brace and the backslash replaces b, which leaves ax and one escaped
// backslash.
TEST_F(text_regions, an_escape_is_deleted_and_overwritten_whole) {
    type("\"a{}\bb");
    press("Home Right Ins");
    type("x\\");
    EXPECT_EQ(block().text, "ax\\\\");
}

TEST_F(text_regions, a_font_change_is_undone_and_redone) {
    select_second_word_of_three();
    // The answer to the dialog is prepared before the menu is picked, since the dialog opens from
    // within that call.
    on_dialog([](dialog_user& user) {
        user.click(font_control::bold);
        user.ok();
    });
    EXPECT_TRUE(pick_menu("Text/Change Font"));
    EXPECT_EQ(get_selection_font_info().bold, 1);
    press("Alt+Backspace");
    EXPECT_EQ(block().text, "one two three");
    press("Alt+Backspace");
    EXPECT_EQ(get_text_selection_string(), "two");
    press("Shift+End");
    EXPECT_THAT(saved_text(), HasSubstr("\n{\\plain one {\\b two} three}\n"));
}

// At 12 points the lowered word is stored with \fs8 and \dn4. When the selection then covers the
// normal words too, no single size or style holds for all of it, so the points and the bold value
// are both 0.
TEST_F(text_regions, a_subscript_is_smaller_and_a_mixed_selection_is_neutral) {
    select_second_word_of_three();
    run(command_code::apply_fontinfo, "fontID=99 family=no_change points=12 bold=2 italic=2 underline=2");
    run(command_code::apply_baseline_offset, "1");
    EXPECT_EQ(block().text, "one {\\fs8 \\dn4 two} three");
    EXPECT_EQ(get_selection_font_flags(), selection_font::lowered);
    press("Home Shift+End");
    EXPECT_EQ(get_selection_font_flags(), selection_font::mixed_position);
    EXPECT_EQ(get_selection_font_info().points, 0);
    EXPECT_EQ(get_selection_font_info().bold, 0);
}

TEST_F(text_regions, typing_goes_on_outside_greek_letters_and_infinity) {
    type("\"a");
    run(command_code::apply_greek_font);
    type("b");
    run(command_code::insert_infinity);
    type("c");
    // The number of the Symbol face is looked up and not written out, so the test does not depend
    // on the order in which faces were registered.
    const std::string symbol = '{' + rtf_code_string(rtf_code::face, intern_face_name("Symbol"));
    EXPECT_EQ(block().text, symbol + "a}b" + symbol + "\xA5}c");
}

// The first region was created by the typing that undo takes back, so it goes altogether. The
// second was only entered by a click, nothing was changed since, and undo must leave its text
// alone.
TEST_F(text_regions, undo_removes_a_new_region_but_not_one_that_was_only_entered) {
    type("\"new");
    press("Alt+Backspace");
    EXPECT_EQ(region_count(), 0);

    type("\"old");
    leave();
    const box place = block().region->bounds;
    click({place.left + 4, place.anchor_row - 2});
    ASSERT_TRUE(text_region_active());
    press("Alt+Backspace");
    EXPECT_EQ(block().text, "old");
}

TEST_F(text_regions, an_emptied_region_goes_and_leaves_no_trace) {
    // Leaving first puts the crosshair where the last leave() will put it. The image of the blank
    // page would otherwise differ from the final one by the crosshair alone.
    leave();
    const platform::image blank = document_image();
    click({40, 40});
    type("\"ab\n\b\b\b");
    leave();
    EXPECT_EQ(region_count(), 0);
    EXPECT_TRUE(document_image() == blank);
}

// The steps wrap, split, join and overwrite lines with a selection in place, because editing
// repaints only in part and leftovers show at those points. The second half repeats this at
// another zoom, and checks that a selection is still there to be compared.
TEST_F(text_regions, what_editing_draws_equals_a_fresh_painting) {
    type("\"Some words to wrap");
    run(command_code::eqn_split);
    type(" and a good many more after them\nSecond paragraph");
    press("Up Up Shift+Down Del Ctrl+Home");
    type("Wide ");
    press("Shift+Down");
    expect_as_if_painted_afresh();

    run(command_code::zoom, "150");
    click({40, 24});
    type("jW\n\b\b");
    press("Shift+Down");
    EXPECT_FALSE(text_selection_empty());
    expect_as_if_painted_afresh();
}

// A tail or a slanted letter inks past the ends of its line, beyond the region's box.
TEST_F(text_regions, painting_a_region_again_leaves_the_ink_beyond_its_box_as_it_was) {
    // The words begin and end with j and f, whose strokes reach beyond their own width. Every zoom
    // is tried with the regions hidden and shown.
    for (const char* zoom : {"25", "100", "150"}) {
        run(command_code::zoom, zoom);
        for (const bool regions_shown : {false, true}) {
            SCOPED_TRACE(testing::Message() << zoom << (regions_shown ? ", regions shown" : ", regions hidden"));
            click({40, 40});
            type("\"jolly fjord\njig\b\b\bjag");
            press("Up Home Shift+End Left");
            type("f\njf");
            leave();
            {
                SCOPED_TRACE("after editing");
                expect_as_if_painted_afresh();
            }
            drag({300, 20}, {20, 120});
            leave();
            {
                SCOPED_TRACE("after a selection");
                expect_as_if_painted_afresh();
            }
            command(menu_id::select_all);
            command(menu_id::cut);
            // The command toggles the display. Two rounds of the inner loop toggle it twice, so
            // every zoom starts with the regions hidden, as the trace message says.
            command(menu_id::view_regions);
            EXPECT_EQ(region_count(), 0);
        }
    }
}

// Characters that the text cannot hold are replaced by a near form: the lowered 2 becomes a small
// lowered digit, alpha a letter in the Symbol face, the ligature two letters, the circled 1 and
// the Roman four plain characters. The line break is stored as the byte \x11.
TEST_F(text_regions, pasted_plain_text_takes_the_forms_that_rtf_letters_take) {
    paste(clipboard_format::unicode_text, "H\u2082O \u03B1 \uFB01 \u2460 \u2163 \u2713 \u2717 \U0001D401\nx\u00B2");
    EXPECT_EQ(block().text, "H{\\fs6 \\dn3 2}O {\\f0 a} fi 1 IV {\\f0 \xD6} \xD7 B\x11x\xB2");
}

// Without a yes the paragraph stays a paragraph. After it, a right edge of 99 gives a wrap width
// of 100, since both edge columns count.
TEST_F(text_regions, resizing_a_paragraph_makes_it_a_region_if_the_user_agrees) {
    paste(clipboard_format::text, "Words that will have to take more lines");
    const box narrow{.right = 99};
    resize_text_region(*block().region, narrow);
    EXPECT_EQ(block().kind, text_kind::paragraph);
    answer_box(platform::answer::yes);
    resize_text_region(*block().region, narrow);
    EXPECT_EQ(block().wrap_width, 100);
    EXPECT_GT(text_line_count(block()), 1);
}

TEST_F(text_regions, a_larger_text_font_makes_every_text_larger) {
    type("\"Hello");
    const int small = block().region->bounds.right;
    run(command_code::define_default_text_font, "fontID=2 family=no_change points=18 bold=2 italic=2 underline=2");
    const int larger = block().region->bounds.right;
    EXPECT_GT(larger, small);
    run(command_code::define_fontstyle, "fontID=2 family=Arial points=36 bold=0 italic=0 underline=0");
    run(command_code::define_fontstyle, "end_define_fontstyle");
    EXPECT_GT(block().region->bounds.right, larger);
}

// The page is compared twice: with the page break against a fresh painting, and after the cut
// against the blank page. Each time leave() has put the crosshair back in the same place.
TEST_F(text_regions, a_page_break_is_drawn_and_erased) {
    leave();
    const platform::image blank = document_image();
    click({40, 80});
    run(command_code::pagebreak);
    EXPECT_FALSE(text_region_active());
    leave();
    expect_as_if_painted_afresh();
    command(menu_id::select_all);
    command(menu_id::cut);
    leave();
    EXPECT_TRUE(document_image() == blank);
}

// Typing 2 replaces the selected word, and the exclamation mark must follow it although another
// document was edited in between. One undo then takes back both characters and restores the word.
TEST_F(text_regions, each_document_keeps_its_own_caret_and_undo) {
    select_second_word_of_three();
    type("2");
    platform::window& first = document_window();
    open_worksheet(".SLVN 303020000 1 74 1 0\n.TXT 9 1 1 0\nCg a30,30,9\n{\\rtf1 other}\n");
    type("\"elsewhere");
    activate_document_window(first);
    type("!");
    EXPECT_EQ(block().text, "one 2! three");
    press("Alt+Backspace");
    EXPECT_EQ(block().text, "one two three");
}

// In "one two three" the offsets 4 to 7 enclose "two". Dragging back from 12 to 8 selects the four
// letters between them, "thre", because the last e begins at 12.
TEST_F(text_regions, dragging_selects_the_same_in_either_direction) {
    type("\"one two three");
    const box place = block().region->bounds;
    const auto at = [&](int offset) {
        return platform::point{place.left + line_prefix_width(block(), {0, offset}), place.anchor_row - 2};
    };
    drag(at(4), at(7));
    EXPECT_EQ(get_text_selection_string(), "two");
    drag(at(12), at(8));
    EXPECT_EQ(get_text_selection_string(), "thre");
    double_click(at(1));
    EXPECT_EQ(get_text_selection_string(), "one");
}

// The paragraph is above the other text and so comes first in the list, which makes "below" block
// 2. Two more lines move it down by 32, 16 for each, and deleting them has to give back exactly
// that.
TEST_F(text_regions, a_growing_paragraph_moves_what_is_below_and_gives_the_room_back) {
    click({40, 120});
    type("\"below");
    click({40, 40});
    run(command_code::textband);
    type("first");
    const int row = block(2).region->bounds.anchor_row;
    type("\n\n");
    EXPECT_EQ(block(2).region->bounds.anchor_row, row + 32);
    type("\b\b");
    EXPECT_EQ(block(2).region->bounds.anchor_row, row);
    run(command_code::eqn_split);
    EXPECT_THAT(take_boxes(), ElementsAre("Cursor is in text paragraph, not region"));
}

TEST_F(text_regions, a_new_right_margin_rewraps_paragraphs_and_moves_what_is_below) {
    paste(clipboard_format::text, "A paragraph of words enough to fill more than one line when the page is narrow.");
    click({40, 200});
    type("\"below");
    const int lines = text_line_count(block(1));
    const int height = block(1).region->bounds.bottom - block(1).region->bounds.top;
    const int row = block(2).region->bounds.anchor_row;
    leave();
    click({200, 300});
    run(command_code::rightmargin, "1");
    EXPECT_EQ(block(1).wrap_width, text_region_available_width());
    EXPECT_GT(text_line_count(block(1)), lines);
    // The growth is measured on the paragraph itself, so the region below must move by just the
    // height gained, whatever the number of new lines.
    const int growth = block(1).region->bounds.bottom - block(1).region->bounds.top - height;
    EXPECT_GT(growth, 0);
    EXPECT_EQ(block(2).region->bounds.anchor_row, row + growth);
}

TEST_F(text_regions, pasted_rtf_becomes_a_paragraph) {
    paste(clipboard_format::rich_text, R"({\rtf2{\info x}{\*\y z}\uldb A\ulnone B\par C})");
    EXPECT_THAT(take_boxes(), ElementsAre("Text being read has an RTF version != 1."));
    EXPECT_EQ(block().kind, text_kind::paragraph);
    EXPECT_EQ(block().text, "{\\ul A\\ul0 B\021C}");
    EXPECT_EQ(text_line_count(block()), 2);
}

// A link's groups and formatting nested deeper than coded text's groups can be are another program's everyday
// forms: they are read whole. A worksheet's own text nested so deep is still told of.
TEST_F(text_regions, a_pasted_document_opens_no_box_and_a_stored_text_nested_too_deep_still_does) {
    paste(clipboard_format::rich_text,
          R"rtf({\rtf1 {{\field{\*\fldinst HYPERLINK "http://e.com/"}{\fldrslt {\ul Link}}}})rtf"
          R"rtf( A {{{{}}}} B a{\b b{\i c{\ul d{\i0 e{\b0 f}}}}} g})rtf");
    EXPECT_THAT(take_boxes(), IsEmpty());
    // The two blanks after A are right: one stands before the empty groups and one after them, and
    // the groups themselves leave nothing behind.
    EXPECT_EQ(visible_characters(block().text), "Link A  B abcdef g");
    open_worksheet(".SLVN 303020000 1 74 1 0\n.TXT 9 1 1 0\nCg a30,30,9\n{\\rtf1 {\\plain "
                   "{\\b {\\i {\\ul {\\b0 {\\i0 x}}}}}}}\n");
    EXPECT_THAT(take_boxes(), ElementsAre("RTF stack exceeded."));
}

// The closing braces are missing, the font table has an odd number and a nested group, and \f9 is
// not in it. The letters must come through all the same, and the brace written as \'7b must
// survive saving and reading as a character and not open a group.
TEST_F(text_regions, rtf_that_is_cut_short_is_pasted_and_saved_whole) {
    paste(clipboard_format::rich_text,
          R"({\rtf1{\fonttbl{\f-1\fnil X;}{\f0\fnil{\*\panose 02}Arial;}}\f9 caf\'e9 \'7b)");
    open_worksheet(saved_text(), "again.swd");
    EXPECT_EQ(visible_characters(block().text), "caf\xE9 {");
}

TEST_F(text_regions, styles_survive_the_way_from_pandoc_and_back) {
    const std::string markdown = "Some **bold**, *italic* and [underlined]{.underline} words.\n";
    paste(clipboard_format::rich_text, run_tool("pandoc -s -t rtf " + home().write("in.md", markdown)));
    const box place = block().region->bounds;
    leave();
    click({place.left + 2, place.anchor_row - 2});
    // Selecting from Home to Shift+End takes the words of the line without the paragraph end that
    // follows them.
    press("Home Shift+End");
    command(menu_id::copy);
    // If the copy put no RTF on the clipboard, the empty string makes the comparison fail instead
    // of throwing.
    const std::string rtf = platform::clipboard_data(clipboard_format::rich_text).value_or("");
    EXPECT_EQ(run_tool("pandoc -f rtf -t markdown " + home().write("out.rtf", rtf)), markdown);
}

TEST_F(text_regions, a_link_from_pandoc_keeps_its_words_and_not_its_address) {
    const std::string markdown = "A [link](https://example.com/x) here.\n";
    paste(clipboard_format::rich_text, run_tool("pandoc -s -t rtf " + home().write("link.md", markdown)));
    EXPECT_EQ(visible_characters(block().text), "A link here.\021");
}

// pandoc ends the paragraph of each cell before the cell itself, which would put every cell on a line of its own.
TEST_F(text_regions, a_table_from_pandoc_keeps_a_row_to_a_line) {
    const std::string markdown = "| a | b |\n|---|---|\n| 1 |   |\n";
    paste(clipboard_format::rich_text, run_tool("pandoc -s -t rtf " + home().write("table.md", markdown)));
    const std::string tab(blanks_in_a_tab, ' ');
    // Each cell is followed by a tab's worth of blanks, also an empty one, so the second row has
    // two runs after its 1. An octal escape takes at most three digits, so "\0211" is the byte
    // \021 followed by the digit 1.
    EXPECT_EQ(visible_characters(block().text), "a" + tab + "b" + tab + "\0211" + tab + tab + "\021\021");
}

// pandoc leaves a table's empty first cell empty, raises with a word of its own, and writes by number the letters
// that the text lacks: a thin space, and a Greek vowel with its accent.
TEST_F(text_regions, a_paste_from_pandoc_keeps_the_line_before_a_table_raised_text_and_every_letter) {
    const std::string markdown =
        "Intro.\n\n|   | b |\n|---|---|\n| c | d |\n\nx^2^ thin\u2009space \u03ac\u03bb\u03c6\u03b1.\n";
    paste(clipboard_format::rich_text, run_tool("pandoc -s -t rtf " + home().write("mixed.md", markdown)));
    const std::string tab(blanks_in_a_tab, ' ');
    // The empty first cell leaves only its blanks, directly after the line end of the
    // introduction. The thin space becomes an ordinary one, and the Greek word is stored as the
    // letters "alfa" in the Symbol face, without the accent.
    EXPECT_EQ(visible_characters(block().text),
              "Intro.\021" + tab + "b" + tab + "\021c" + tab + "d" + tab + "\021\021x2 thin space alfa.\021");
    EXPECT_THAT(block().text, HasSubstr("\\up4 2}"));
    EXPECT_THAT(block().text, HasSubstr(rtf_code_string(rtf_code::face, intern_face_name("Symbol")) + "alfa}"));
}

// After the paste the caret stands before the pasted group and outside it, so the typed character
// is not bold and comes in front of the 2.
TEST_F(text_regions, a_paste_replaces_the_selection_and_keeps_its_codes_to_itself) {
    select_second_word_of_three();
    paste(clipboard_format::rich_text, R"({\rtf1\b 2})");
    type("^");
    EXPECT_EQ(block().text, "one ^{\\b 2} three");
}

TEST_F(text_regions, find_and_replace_pass_over_codes) {
    open_worksheet(".SLVN 303020000 1 74 1 0\n.TXT 3 1 1 0\nCg a30,30,9\n{\\rtf1 a c{\\b a}t, a Cat, a cat}\n");
    run(command_code::search, "+cat");
    EXPECT_EQ(get_text_selection_string(), "cat");
    // The argument is split at the blank into the word to find and its replacement. The
    // replacement contains the word itself, which must not be found again, and its brace must be
    // stored as a character. "Cat" stays, since case counts.
    run(command_code::replace_all, "cat cat{s");
    EXPECT_EQ(visible_characters(block().text), "a cat{s, a Cat, a cat{s");
    EXPECT_THAT(take_boxes(), IsEmpty());
}

// Each record is damaged or old in its own way, and the checks by number show that none of them
// swallows the next: the second has no text at all, and the third is still block 3. A width that
// is not a number leaves the text on one line.
TEST_F(text_regions, damaged_and_old_records_lose_nothing_that_follows) {
    open_worksheet(".SLVN 303020000 1 74 5 0\n"
                   ".TXT 3 1 1 0\nCg anan,nan,0\n{\\rtf1 wide open}\n"
                   ".TXT 3 0 2 0\nCg a1,1,-5\n"
                   ".TXT 3 0 3 0\nC a100,200,37\n{\\rtf1 pixels}\n"
                   ".TXT 3 0 4 0\nC x1,1,0,0\n"
                   ".TXT 3 0 5 0\n2000000000,10\nold \\\\ {line}\n");
    EXPECT_EQ(text_line_count(block(1)), 1);
    EXPECT_EQ(block(3).wrap_width, 200);
    EXPECT_EQ(block(4).kind, text_kind::page_break);
    EXPECT_EQ(visible_characters(block(5).text), "old \\ {line}");
    EXPECT_THAT(saved_text(), HasSubstr("\nC x1,1,0,0\n.TXT"));
}

TEST_F(text_regions, the_spelling_dialog_passes_commands_on_only_while_the_engine_waits) {
    open_spell_dialog();
    show_spell_active("teh");
    spell_suggestions suggestions{.words = {"the", "ten"}, .suffix = "."};
    EXPECT_TRUE(show_spell_suggestions(suggestions, true));
    EXPECT_THAT(dialog("Check Spelling")->entries(spell_control::change_to), ElementsAre("the.", "ten."));

    // The first click is passed on and ends the waiting, so the second one finds no engine waiting
    // and the last command stays "ignore".
    set_spell_command(spell_command::waiting);
    dialog("Check Spelling").click(spell_control::ignore);
    dialog("Check Spelling").click(spell_control::add);
    EXPECT_EQ(spell_dialog_last_command(), spell_command::ignore);
    EXPECT_TRUE(destroy_spell_dialog());
}

} // namespace
} // namespace solvane::test
