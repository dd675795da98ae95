// Numbers through the clipboard, DDE requests, pokes and commands, and embedded objects.

#include "books/book_window.h"
#include "core/base/stream.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/regions/active_region.h"
#include "core/regions/region_ids.h"
#include "core/regions/region_list.h"
#include "core/tree/expr_node.h"
#include "equation/layout/layout.h"
#include "eval/recalc/recalculation.h"
#include "exchange/client_object.h"
#include "exchange/clipboard.h"
#include "exchange/dde_execute.h"
#include "exchange/dde_items.h"
#include "exchange/objects.h"
#include "graphics/pictures/bitmap_picture.h"
#include "graphics/pictures/metafile_picture.h"
#include "platform/clipboard.h"
#include "platform/objects.h"
#include "resources/menu_id.h"
#include "support/demo_book.h"
#include "support/equation_text.h"
#include "support/fixtures.h"
#include "support/pdf_printer.h"
#include "support/run_tool.h"
#include "support/worksheet_view.h"

#include <climits>
#include <functional>

namespace solvane::test {
namespace {

using platform::clipboard_format;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Sends numbers, text and objects into a worksheet by one route and reads them back by another.
// Paste and poke share the two tables of numbers below, so both routes have to read a text alike;
// a request returns the value, saved_text() shows whether a refusal left the worksheet alone, and
// take_boxes() shows whether the user was asked. The tests of the desktop clipboard and the bus
// run the program under a script and compare the whole output. The object tests insert and update
// through a fake_server, and its absence is a case of its own.
std::string table_of(int rows, int columns) {
    std::string text;
    for (int cell = 1; cell <= rows * columns; ++cell)
        text += cell % columns == 0 ? "1\n" : "1\t";
    return text;
}

// The exponent of a number in scientific form is its sign and digits, and an "i" or "j" after them makes the whole
// number imaginary, alone or in a table's cell; the other forms read as they did.
constexpr std::pair<const char*, const char*> numbers_and_their_values[] = {
    {"3E-2i", "0.03*i"},   {"1E+2i", "100*i"},
    {"1e-5j", "1E-5*i"},   {"-4E-2i", "-0.04*i"},
    {"1.5E+02j", "150*i"}, {"3E-02i", "0.03*i"},
    {"1E5i", "1E+5*i"},    {"2E-3i+1", "1+0.002*i"},
    {"2.5e3", "2.5E+3"},   {"1e5", "1E+5"},
    {"3i", "3*i"},         {"0.03i", "0.03*i"},
    {"3E-2*i", "0.03*i"},  {"1E5h", "485"},
    {"1E+5h", "1E+5"},     {"3E-2i\t1E+2i\n1e5\t2\n", "0.03*i\t100*i\r\n1E+5\t2\r\n"},
    {"1E+1Eh", "1E+30"},   {"1e-1e1h", "0"},
};

// A number has one exponent, whatever the sign of either: with two it does not read whole.
constexpr const char* numbers_with_two_exponents[] = {
    "1e1e1",   "1e-1e1",  "1e+1e1",  "2e+1e-1",  "1.5e-2e3",          "1E-1E+1",      "1e-1e-1",
    "1e-1e1i", "1E+2E3j", "1e1.5e1", "1e-1.5e2", "1\t2\n3\t1e-1e1\n", "2e+1e-1\t1\n",
};

// ---- The clipboard

class pasted_numbers : public scratchpad {
protected:
    // The clipboard is emptied first, so that a format left by an earlier copy cannot be pasted in
    // place of this text.
    void paste(std::string_view text) {
        platform::clear_clipboard();
        platform::put_clipboard(clipboard_format::text, text);
        command(menu_id::paste);
    }
};

TEST_F(pasted_numbers, a_table_becomes_a_matrix_whose_result_copies_as_the_same_bytes) {
    const std::string table = "1\t2\r\n3\t4\r\n";
    type("M:");
    paste(table);
    click({40, 160});
    type("M=\n");
    // M= was typed last and lies lowest, so it is the last record. The click is measured from its
    // bounds and must hit the result, not the name, or the copy would not give the table.
    const box place = rcbl_last_record(this_document)->bounds;
    click({place.left + 48, place.anchor_row - 10});
    command(menu_id::copy);
    EXPECT_EQ(platform::clipboard_data(clipboard_format::text), table);
}

TEST_F(pasted_numbers, a_table_of_more_than_400_cells_is_refused) {
    // 21 rows of 20 make 420 cells, the first full row past the limit, and 401 rows are far beyond
    // it. The region count shows that a refusal leaves no empty region behind.
    for (const int rows : {21, 401}) {
        paste(table_of(rows, 20));
        EXPECT_EQ(status(), "Matrix too large");
        EXPECT_EQ(region_count(), 0);
    }
}

TEST_F(pasted_numbers, words_copied_from_a_text_are_no_table) {
    type("\"one\ntwo");
    // Typing leaves the cursor at the end, so this selects both lines back to the start of the
    // text. The line break must come back as \par in a text region and not as the end of a table
    // row.
    press("Ctrl+Shift+Home");
    command(menu_id::cut);
    click({40, 160});
    command(menu_id::paste);
    EXPECT_THAT(saved_text(), HasSubstr("{one\\par two}"));
}

TEST_F(pasted_numbers, rich_text_ends_at_the_brace_that_closes_it) {
    using namespace std::string_literals;
    // The s suffix keeps the NULs, which a plain C string would lose. In the first case \} is an
    // escaped brace and closes nothing; the second has no closing brace and comes back as it is;
    // in the third \bin2 makes the next two bytes data, so their braces do not count. NULs after
    // the end come back as blanks.
    for (const auto& [put, got] : {std::pair{"{\\rtf1 {\\b x}\\}}\0\0"s, "{\\rtf1 {\\b x}\\}}  "s},
                                   {"{\\rtf1 {\\b x} cut"s, "{\\rtf1 {\\b x} cut"s},
                                   {"{\\rtf1 {\\pict\\bin2 }}}x}\0"s, "{\\rtf1 {\\pict\\bin2 }}}x} "s}}) {
        platform::clear_clipboard();
        platform::put_clipboard(clipboard_format::rich_text, put);
        EXPECT_EQ(clipboard_get_rtf(), got);
    }
}

TEST_F(pasted_numbers, numbers_read_as_they_do_when_they_are_poked) {
    // Without a sign, 1E5h is a hexadecimal number: 256 + 14*16 + 5 = 485. With a sign the E
    // starts an exponent, which the h then makes hexadecimal: 1E+1Eh is 10 to the power 30, as
    // hexadecimal 1E is 30.
    for (const auto& [text, value] : numbers_and_their_values) {
        click({40, 40});
        type("b:");
        paste(text);
        type("\nb=\n");
        EXPECT_EQ(dde_request_region(current_document(), "b").value_or("refused"), value) << text;
        // Emptying the worksheet lets the next round define b anew, with no earlier b whose value
        // could answer the request.
        command(menu_id::select_all);
        command(menu_id::cut);
    }
}

TEST_F(pasted_numbers, a_number_with_two_exponents_gives_no_value) {
    for (const char* text : numbers_with_two_exponents) {
        click({40, 40});
        type("b:");
        paste(text);
        type("\nb=\n");
        // An empty optional is a refusal, and the word stands in for it so that one comparison
        // covers both outcomes. The paste itself is not refused here; b just has no value to give.
        EXPECT_EQ(dde_request_region(current_document(), "b").value_or("refused"), "refused") << text;
        command(menu_id::select_all);
        command(menu_id::cut);
    }
}

TEST(desktop_clipboard, text_a_table_rtf_and_an_image_go_both_ways) {
    const temporary_folder home;
    home.write("sheet.swd", ".SLVN 303020000 1 74 3 0\n.EQN 2 1 1 0\n{0:a}NAME:3\x11\n"
                            ".EQN 3 0 2 0\n{0:a}NAME={0}?_n_u_l_l_\x11\n.EQN 40 0 3 0\n{0:b}NAME:1\x11\n");
    // The script gets an X server and a session bus of its own, so neither the desktop of whoever
    // runs the test nor its clipboard takes part. Standard error is dropped, as only the printed
    // answers are compared. The 211 before P N G is octal for 137, the first byte of a PNG file.
    EXPECT_EQ(run_tool("xvfb-run -a -s '-screen 0 1280x1024x24' dbus-run-session -- " SOLVANE_SOURCE_DIR
                       "/tests/scenarios/clipboard_x11.sh " SOLVANE_BIN_DIR "/slvn " +
                       home.path() + " 2>/dev/null"),
              "('3',)\n3\n()\n1 \\t 2 \\r \\n 3 \\t 4 \\r \\n\n1\n2\n211 P N G\n()\n1\n1\n1\n1\n");
}

// ---- DDE

constexpr std::string_view sheet_text = ".SLVN 303020000 1 74 2 0\n.EQN 2 1 1 0\n{0:a}NAME:3\x11\n"
                                        ".EQN 3 0 2 0\n{0:a}NAME={0}?_n_u_l_l_\x11\n";

// Starts from a worksheet of two regions: label 1 defines a as 3 and label 2 evaluates it. A test
// can thus change the definition by name or by label and see the effect through a request.
class dde : public program {
protected:
    dde() {
        open_worksheet(sheet_text);
        slot_ = current_document();
    }

    [[nodiscard]] std::string request(std::string_view item) const {
        return dde_request_region(slot_, item).value_or("refused");
    }

    // True means that the data were taken. For a .CMD it does not mean that the command worked: an
    // unknown one is acknowledged too, and its complaint appears in a box.
    bool poke(std::string_view item, std::string_view data) const { return dde_poke_region(slot_, item, data); }

    // The document opened by the constructor. A test that opens another worksheet and pokes it has
    // to ask current_document() again, as this slot stays with the first one.
    int slot_;
};

TEST_F(dde, requests_name_variables_and_labels) {
    EXPECT_EQ(request("a"), "3");
    EXPECT_EQ(request("<label>2"), "3");
    // Label 1 exists but is a definition, which has no result to hand out. 65538 is 65536 + 2: cut
    // to 16 bits it would become label 2 and wrongly answer 3.
    for (const char* item : {"b", "<label>9", "<label>1", "<label>65538", "<label>", ""})
        EXPECT_EQ(request(item), "refused") << item;
    // The same label that is refused as text can still be had as a picture.
    EXPECT_TRUE(parse_placeable_metafile(dde_request_picture(slot_, "<label>1").value_or("")));
}

TEST_F(dde, poked_values_come_back_as_text) {
    // The cases run on one worksheet, each poke replacing the value of the one before. "abc" is
    // accepted, since it reads as a name, but the name is undefined and so the request is refused.
    // A lone carriage return ends a row as well, and tables come back with both characters at the
    // end of each row.
    const std::pair<std::string, std::string> cases[] = {
        {"12", "12"},
        {"-2.5\n", "-2.5"},
        {"1.5E+04", "1.5E+4"},
        {"2e-05", "2E-5"},
        {"1E+00", "1"},
        {"1.5E0", "1.5"},
        {"1e5\t1E5h\n", "1E+5\t485\r\n"},
        {"abc", "refused"},
        {"1.5+2*i", "1.5+2*i"},
        {"-3*j", "-3*i"},
        {"0", "0"},
        {"1\t2\r3\t4", "1\t2\r\n3\t4\r\n"},
        {"1.5e-05\t0\n-1\t2*i\n", "1.5E-5\t0\r\n-1\t2*i\r\n"},
    };
    for (const auto& [poked, requested] : cases) {
        EXPECT_TRUE(poke("a", poked)) << poked;
        EXPECT_EQ(request("a"), requested);
    }
    // These 420 cells would be too many for a paste; a poke takes them.
    EXPECT_TRUE(poke("a", table_of(21, 20)));
}

// As the region shows them, however large or small; a number too large for its units is refused, as its region shows
// "overflow", and a copy of it leaves the clipboard as it was.
TEST_F(scratchpad, results_are_requested_and_copied_with_their_signs_and_both_parts) {
    // The texts expected below rest on this format, so it is set before the equations are typed.
    post_command(command_code::format, " rd=d ct=10 im=i et=3 zt=307 pr=15 tr=0 vm=0");
    type("a:(-2)^1021\na=\nb:exp(-706+1i)\nb=\nc:-15000*m+2i*m\nc=");
    press("Right");
    // exp(700) is about 1E+304. As km it still fits, but a km is 1E+6 mm, and 1E+310 is beyond the
    // largest double, near 1.8E+308. So the definition of v holds while its result in mm
    // overflows.
    type("km\ni:0;9\nv[i:-exp(700)*km\nv=");
    press("Right");
    type("mm\n");
    const std::pair<const char*, const char*> cases[] = {
        {"a", "-2.247116418577895E+307"},
        {"b", "1.320482339791978E-307+2.056529396262405E-307*i"},
        {"c", "-15+0.002*i"},
        {"v", "refused"},
    };
    for (const auto& [item, text] : cases)
        EXPECT_EQ(dde_request_region(current_document(), item).value_or("refused"), text) << item;

    // At the first number; of the table, its last cell, which lies below the regions that the table hangs over. An
    // offset upwards counts from the bottom.
    const auto copy_result_of = [this](int region, platform::point offset) {
        // Finds the result in the layout tree, turns its box into window coordinates and clicks at
        // the offset from its left edge and its top or bottom. It returns what the clipboard holds
        // after the copy, whether or not the copy put anything there.
        const eqn_region* equation = equation_at(region);
        const box result =
            region_box_to_window(equation->region, equation_top_expression(equation)->right->left->layout_box);
        click({result.left + offset.x, (offset.y < 0 ? result.bottom : result.top) + offset.y});
        command(menu_id::copy);
        return platform::clipboard_data(clipboard_format::text);
    };
    EXPECT_EQ(copy_result_of(2, {4, 4}), "-2.247116418577895E+307");
    // Region 9 is the overflowing table. Getting the text of region 2 again is what shows that the
    // failed copy did not touch the clipboard, so the two calls must stay in this order.
    EXPECT_EQ(copy_result_of(9, {32, -6}), "-2.247116418577895E+307");
    EXPECT_EQ(status(), "overflow");
}

// A number that does not read whole, which would show "error in constant" where it landed, is refused like any data
// that cannot be read.
TEST_F(dde, a_poked_number_is_read_whole_or_refused) {
    for (const auto& [poked, requested] : numbers_and_their_values) {
        EXPECT_TRUE(poke("a", poked)) << poked;
        EXPECT_EQ(request("a"), requested) << poked;
    }
    // A known value goes in first, so that any later change to a, by whichever item it was poked,
    // shows up in the request and in the saved text.
    ASSERT_TRUE(poke("a", "3"));
    const std::string before = saved_text();
    // The last two are tables with a single bad cell, in the first row and in the last: one cell
    // that does not read whole refuses the whole table.
    std::vector<std::string> unreadable = {
        "1.2.3", "4ee2", "7e", "3E-2i5", "3E-2ih", "1E999i", "1.2.3\t1\n2\t3\n", "1\t2\n3\t7e\n"};
    unreadable.insert(unreadable.end(), std::begin(numbers_with_two_exponents), std::end(numbers_with_two_exponents));
    for (const std::string& poked : unreadable) {
        for (const char* item : {"a", "<label>1"})
            EXPECT_FALSE(poke(item, poked)) << item << ' ' << poked;
        EXPECT_EQ(request("a"), "3") << poked;
    }
    EXPECT_THAT(take_boxes(), IsEmpty());
    EXPECT_EQ(saved_text(), before);
}

TEST_F(dde, what_cannot_be_read_changes_nothing) {
    // The data fail in different ways, among them a row shorter than the one before it and digits
    // grouped with commas. The request after each poke shows that nothing was half applied.
    for (const char* data : {"", "+", "zz", ".EQN ", "1\t2\n3\n", "1,000\n2,000\n", "\n"}) {
        EXPECT_FALSE(poke("<label>1", data)) << data;
        EXPECT_EQ(request("a"), "3") << data;
    }
}

// Nobody is there to answer a box for another program: a poke that cannot be read is refused without one and leaves the
// worksheet as it was, while numbers at the edge of the range land. The user who pastes the same text is still asked.
TEST_F(dde, a_poke_that_cannot_be_read_asks_nothing) {
    // A thousand digits are a number near 1E+999, past the range of a double. The same string is
    // pasted at the end of the test, where it does raise a box.
    const std::string digits(1000, '1');
    std::string name;
    while (name.size() < 300)
        name += "abc";
    const std::string unreadable[] = {
        digits,         "D",        name,           "1E99999", "5E307", "1E+400\t1\n2\t3\n", "int\tx\nsum\t1\n",
        "1\tD\n2\t3\n", "\x01\x02", "\x01\t\x02\n", "",        "1+",    ".EQN a:" + name,
    };
    const std::string before = saved_text();
    for (const std::string& data : unreadable) {
        for (const char* item : {"a", "<label>1"})
            EXPECT_FALSE(poke(item, data)) << item << ' ' << data;
    }
    EXPECT_THAT(take_boxes(), IsEmpty());
    EXPECT_EQ(saved_text(), before);

    // The upper edge lies between 2E307, which lands here, and 5E307, which is refused above. At
    // the other end a number too small to hold becomes 0 and is no error.
    const std::pair<const char*, const char*> landing[] = {{"2E307", "2E+307"}, {"1E-99999", "0"}, {"1E5h", "485"}};
    for (const auto& [data, requested] : landing) {
        EXPECT_TRUE(poke("a", data)) << data;
        EXPECT_EQ(request("a"), requested);
    }

    click({120, 20});
    type("b:");
    platform::put_clipboard(clipboard_format::text, digits);
    command(menu_id::paste);
    // The paste shows that the question still exists, so the empty list of boxes after the pokes
    // means it was held back, not that these data never raise it.
    EXPECT_THAT(take_boxes(), ElementsAre("Result has name too long.  Save in clipboard?"));
}

TEST_F(dde, a_replaced_region_keeps_its_label_and_manual_mode_stays_on) {
    ASSERT_TRUE(run_dde_execute("[Manual()]"));
    // The second round works only if the region put in by the first still answers to label 1. The
    // requests get the new value although the mode is manual.
    for (const std::string value : {"7", "8"}) {
        EXPECT_TRUE(poke("<label>1", ".EQN a:" + value));
        EXPECT_EQ(request("a"), value);
    }
    EXPECT_TRUE(manual_mode_flag(slot_));
    // Now a text takes the place of the definition. With a undefined both text requests are
    // refused, but the label goes on naming the region: its picture can be had, and the next poke
    // turns it back into an equation.
    EXPECT_TRUE(poke("<label>1", ".TXT gone"));
    EXPECT_EQ(request("a"), "refused");
    EXPECT_EQ(request("<label>1"), "refused");
    EXPECT_TRUE(parse_placeable_metafile(dde_request_picture(slot_, "<label>1").value_or("")));
    EXPECT_TRUE(poke("<label>1", ".EQN a:9"));
    EXPECT_EQ(request("a"), "9");
}

// Drawing may calculate the definition before editing ends: the evaluation below must follow it all the same.
TEST_F(dde, an_evaluation_follows_a_definition_filled_in_over_a_poked_placeholder) {
    const auto paste_table = [this] {
        platform::put_clipboard(clipboard_format::text, "1\t2\n3\t4\n");
        command(menu_id::paste);
    };
    const auto type_and_refresh = [this] {
        type("5");
        command(menu_id::refresh);
    };
    const std::pair<std::function<void()>, std::string> cases[] = {
        {paste_table, "1\t2\r\n3\t4\r\n"},
        {type_and_refresh, "5"},
    };
    for (const auto& [fill_in, shown] : cases) {
        // The placeholder is poked anew in each round, so the second case does not start from the
        // table that the first one filled in.
        ASSERT_TRUE(poke("<label>1", ".EQN a:_n_u_l_l_"));
        // Looked up after the poke, since a poke to a label replaces the region and a pointer from
        // the round before would not be the current one.
        eqn_region* definition = equation_at(1);
        make_boxes_absolute(definition);
        const box value =
            region_box_to_window(definition->region, equation_top_expression(definition)->right->layout_box);
        // The middle of the placeholder is clicked, so that what follows goes into the empty
        // operand and not into the name beside it.
        click({(value.left + value.right) / 2, (value.top + value.bottom) / 2});
        fill_in();
        // Clicking elsewhere ends the editing. The checks come after it, because the evaluation
        // has to be up to date by then even if a redraw calculated the definition early.
        click({40, 300});
        EXPECT_EQ(shown_error(2), "") << shown;
        EXPECT_EQ(request("a"), shown);
    }
}

TEST_F(dde, a_text_lands_on_its_region_even_out_of_sight) {
    open_worksheet(".SLVN 303020000 1 74 1 0\n.EQN 300 1 1 0\n{0:a}NAME:3\x11\n", "long.swd");
    EXPECT_TRUE(dde_poke_region(current_document(), "a", ".TXT two words"));
    // The region was 300 lines down at 8 units a line, and 2400 shows that the text took that
    // place instead of landing in the visible part of the window.
    EXPECT_EQ(find_region_by_label(1, this_document)->bounds.anchor_row, 2400);
    EXPECT_THAT(saved_text(), HasSubstr("{\\plain two words}"));
}

TEST_F(dde, a_poked_paragraph_takes_the_forms_that_rtf_letters_take) {
    EXPECT_TRUE(poke("<label>1", ".TXT H\u2082O \u03B1\u03B2 \uFB01 \u2713 caf\u00E9"));
    // The subscript two turns into a small lowered 2, the Greek letters into a and b in font 0,
    // and the ligature into two plain letters. The accented letter is saved as the single byte E9.
    EXPECT_THAT(saved_text(), HasSubstr("{\\plain H{\\fs12 \\dn6 2}O {\\f0 ab} fi {\\f0 \n\xD6} caf\xE9}"));
}

// A text is taken whole up to the longest poke, and past it refused whole, not cut. It is counted in letters, as the
// other program counts it in its code page, though the bus brings "ö" as two bytes.
TEST_F(dde, a_long_text_is_taken_whole_or_refused_whole) {
    constexpr std::size_t longest_poke = 32000;
    constexpr std::string_view word = "w\u00F6rd ";
    constexpr std::size_t letters_of_a_word = 5;
    std::string words = ".TXT ";
    // Counted in letters, the loop stops at 31995, as another word and the closing "end" would
    // make 32003. With "end" the text has 31998 letters and fits; with "more words" it has 32005
    // and does not.
    for (std::size_t letters = words.size(); letters + letters_of_a_word + 3 <= longest_poke;
         letters += letters_of_a_word)
        words += word;
    // Each word takes six bytes for its five letters, so the accepted text is well over 32000
    // bytes. Without this the test could not tell a count of letters from a count of bytes.
    ASSERT_GT(words.size() + 3, longest_poke);
    EXPECT_TRUE(poke("<label>1", words + "end"));
    EXPECT_THAT(saved_text(), HasSubstr("w\xF6rd end}"));
    EXPECT_FALSE(poke("<label>1", words + "more words"));
    EXPECT_THAT(saved_text(), HasSubstr("w\xF6rd end}"));
    EXPECT_THAT(saved_text(), Not(HasSubstr("more words")));
}

// A value is no longer than a table may be, and nothing reads a longer one: blanks, which reading drops, show it.
TEST_F(dde, a_value_longer_than_a_table_may_be_is_refused_before_it_is_read) {
    constexpr std::size_t longest = 10000;
    // A 7 and 9999 blanks are exactly 10000 characters and pass. An 8 and 10000 blanks are one too
    // many, so a keeps the 7 although both would read as a plain digit.
    EXPECT_TRUE(poke("a", "7" + std::string(longest - 1, ' ')));
    EXPECT_FALSE(poke("a", "8" + std::string(longest, ' ')));
    EXPECT_EQ(request("a"), "7");
}

// A value that ends with a line end is read as a table of one value; a table's every value is held to the same limit as
// a single one. Past what other programs could ever hand over at once, a poke is refused whole in every form, and
// nothing reads it: a command past it shows no box.
TEST_F(dde, a_poke_past_the_limits_is_refused_whole_in_every_form) {
    constexpr std::size_t longest_poke = 32000;
    constexpr std::size_t longest_value = 10000;
    // The value is 3 at any length, so only the length can decide. The length has to be at least
    // 2, or the subtraction would wrap around.
    const auto number_of_length = [](std::size_t length) { return "3." + std::string(length - 2, '0'); };
    // Adding two characters at a time to a single one gives odd lengths, so the loop ends at
    // 32001, one past the limit. The rows below grow by five and end at 32005.
    std::string terms = "1";
    while (terms.size() < longest_poke)
        terms += "+1";
    std::string rows;
    while (rows.size() <= longest_poke)
        rows += "1\t2\r\n";
    const std::string command = ".CMD frob";
    // The first entry is one character too long, while the second is within the limit until its
    // line end is added. The third and fourth are short enough as pokes but hold a value of 10001
    // characters, alone and in a table of two rows. The command is padded with blanks to 32001.
    const std::string refused[] = {
        number_of_length(longest_poke + 1),
        number_of_length(longest_poke) + "\r\n",
        number_of_length(longest_value + 1) + "\r\n",
        number_of_length(longest_value + 1) + "\r\n1\r\n",
        terms + "\r\n",
        rows,
        ".EQN a:" + terms,
        command + std::string(longest_poke - command.size() + 1, ' '),
    };
    const std::string before = saved_text();
    for (const std::string& data : refused) {
        for (const char* item : {"a", "<label>1"})
            EXPECT_FALSE(poke(item, data)) << item << ' ' << data.substr(0, 20) << ' ' << data.size();
    }
    EXPECT_THAT(take_boxes(), IsEmpty());
    EXPECT_EQ(saved_text(), before);

    // From here on come the lengths that are still taken: a value of exactly 10000 characters, and
    // a long number inside a table.
    EXPECT_TRUE(poke("a", number_of_length(longest_value) + "\r\n"));
    EXPECT_EQ(request("a"), "3");
    EXPECT_TRUE(poke("a", "4\t5\r\n" + number_of_length(longest_value - 1000) + "\t6\r\n"));
    EXPECT_EQ(request("a"), "4\t5\r\n3\t6\r\n");
    // With one blank fewer than in the refused list the command is exactly 32000 characters long.
    // It runs and shows its box, so the silence above came from the length and not from the
    // command.
    EXPECT_TRUE(poke("a", command + std::string(longest_poke - command.size(), ' ')));
    EXPECT_THAT(take_boxes(), ElementsAre("Unrecognized command"));
}

// The system takes no path as long as PATH_MAX, so the arguments that name files are refused at once, whatever they
// would come to once their parts were worked out.
TEST_F(dde, a_path_longer_than_any_is_refused_at_once) {
    const std::string data = home().write("data.txt", "1\n");
    // Extra slashes at the front still name the root directory on Linux, so the path grows without
    // naming another file. The length must not be smaller than the path, or the subtraction would
    // wrap around.
    const auto padded = [](const std::string& path, std::size_t length) {
        return std::string(length - path.size(), '/') + path;
    };
    const std::string copy = home().path("copy.swd");
    EXPECT_FALSE(run_dde_execute(R"([Saveas(")" + padded(copy, PATH_MAX) + R"(")])"));
    EXPECT_EQ(home().read("copy.swd"), "");
    // PATH_MAX counts the terminating NUL, so PATH_MAX - 1 characters are the longest path the
    // system takes. Each command is tried on both sides of that edge.
    EXPECT_TRUE(run_dde_execute(R"([Saveas(")" + padded(copy, PATH_MAX - 1) + R"(")])"));
    EXPECT_THAT(home().read("copy.swd"), HasSubstr("{0:a}NAME:3"));
    EXPECT_FALSE(run_dde_execute(R"([Associate("values", ")" + padded(data, PATH_MAX) + R"(")])"));
    EXPECT_TRUE(run_dde_execute(R"([Associate("values", ")" + padded(data, PATH_MAX - 1) + R"(")])"));
    write_demo_book(home());
    EXPECT_FALSE(run_dde_execute(R"([Open(")" + padded(home().path("demo/waves.swd"), PATH_MAX) + R"(")])"));
    EXPECT_TRUE(run_dde_execute(R"([Open(")" + padded(home().path("demo/waves.swd"), PATH_MAX - 1) + R"(")])"));
    EXPECT_EQ(caption(), "Demo: Waves");
}

TEST_F(dde, a_poked_command_is_always_acknowledged) {
    for (const char* data : {".CMD frob", ".CMD s", ".CMD", ".CMD  "})
        EXPECT_TRUE(poke("a", data));
    // Four pokes are acknowledged but only two boxes appear: frob matches no command and s more
    // than one, while a .CMD with nothing after it passes in silence.
    EXPECT_THAT(take_boxes(), ElementsAre("Unrecognized command", "Ambiguous command"));
}

TEST_F(dde, executes_switch_the_calculation_mode_and_bind_data_files) {
    for (const auto& [command, manual] : {std::pair{"[Manual()]", true}, {"[Automatic()]", false}}) {
        EXPECT_TRUE(run_dde_execute(command));
        EXPECT_EQ(manual_mode_flag(slot_), manual) << command;
    }
    const std::string data = home().write("values.prn", "1 2\n");
    EXPECT_TRUE(run_dde_execute(R"([Associate("values", ")" + data + R"(")])"));
    // The binding is part of the document and is saved as a command line of its own.
    EXPECT_THAT(saved_text(), HasSubstr(".CMD FILENAME values " + data));
}

// In manual mode a poke waits for Calculate, as an edit by keys does; a request still calculates what it asks for.
TEST_F(dde, a_poke_in_manual_mode_waits_for_calculate) {
    // The WRITEPRN region makes calculation visible from outside: the file holds a*3 as of the
    // last time the region was calculated, 2*3 = 6 after opening.
    open_worksheet(".SLVN 303020000 1 74 3 0\n.CMD FILENAME f " + home().path("written.prn") +
                       "\n.EQN 2 1 1 0\n{0:a}NAME:2\x11\n.EQN 3 0 2 0\nWRITEPRN({0:f}NAME):{0:a}NAME*3\x11\n"
                       ".EQN 3 0 3 0\n{0:a}NAME={0}?_n_u_l_l_\x11\n",
                   "written.swd");
    const int slot = current_document();
    const auto written = [this] { return home().read("written.prn"); };
    ASSERT_EQ(written(), "       6\n");
    ASSERT_TRUE(run_dde_execute("[Manual()]"));
    for (const auto& [item, data] : {std::pair{"a", "5"}, {"<label>1", ".EQN a:8"}}) {
        EXPECT_TRUE(dde_poke_region(slot, item, data));
        EXPECT_EQ(written(), "       6\n") << data;
        EXPECT_EQ(status(platform::status_field::mode), "calc F9 ") << data;
    }
    EXPECT_EQ(brief_body(equation_at(1)), "a:8");
    // The definition already reads a:8, but the evaluation still shows the 2 from before manual
    // mode. Calculating then writes 8*3 = 24.
    EXPECT_EQ(shown_result(3), "2");
    EXPECT_TRUE(run_dde_execute("[Calculatedoc()]"));
    EXPECT_EQ(written(), "      24\n");
    EXPECT_TRUE(dde_poke_region(slot, "a", "4"));
    // The request needs a to be current, so it calculates without a Calculate command, and the
    // file follows with 4*3 = 12. The mode has to be manual still, as the next check shows.
    EXPECT_EQ(dde_request_region(slot, "a"), "4");
    EXPECT_EQ(written(), "      12\n");
    EXPECT_TRUE(manual_mode_flag(slot));
    EXPECT_TRUE(run_dde_execute("[Automatic()]"));
    EXPECT_TRUE(dde_poke_region(slot, "a", "7"));
    EXPECT_EQ(written(), "      21\n");
}

TEST_F(dde, saving_is_acknowledged_only_when_it_worked) {
    poke("a", "5");
    EXPECT_TRUE(run_dde_execute("[Save()]"));
    EXPECT_THAT(home().read("sheet.swd"), HasSubstr("NAME:5"));
    EXPECT_FALSE(run_dde_execute("[Saveas(\"" + home().path("no/such.swd") + "\")]"));
    // The closing bracket is missing, so the command is malformed and refused, and the window is
    // still there for the complete one to close.
    EXPECT_FALSE(run_dde_execute("[Close()"));
    EXPECT_TRUE(run_dde_execute("[Close()]"));
    EXPECT_THAT(captions(), IsEmpty());
}

// Without a document window only opening a book and switching the calculation mode can act.
TEST_F(dde, commands_on_the_document_are_refused_without_a_window) {
    ASSERT_TRUE(run_dde_execute("[Close()]"));
    ASSERT_THAT(captions(), IsEmpty());
    const std::pair<std::string_view, bool> cases[] = {
        {"[Calculatedoc()]", false}, {"[Print()]", false},
        {"[Close()]", false},        {R"([Associate("a", "b")])", false},
        {"[Save()]", false},         {R"([Saveas("x.swd")])", false},
        {"[Manual()]", true},        {"[Automatic()]", true},
    };
    for (const auto& [command, acknowledged] : cases)
        EXPECT_EQ(run_dde_execute(command), acknowledged) << command;
}

TEST_F(dde, a_section_is_opened_and_never_overwritten) {
    write_demo_book(home());
    const std::string section = home().path("demo/waves.swd");
    const std::string original = home().read("demo/waves.swd");
    EXPECT_FALSE(run_dde_execute("[Open(\"" + home().path("none/a.swd") + "\")]"));
    EXPECT_TRUE(run_dde_execute("[Open(\"" + section + "\")]"));
    EXPECT_EQ(caption(), "Demo: Waves");
    // Saving an opened section succeeds, but it writes a .swu file beside the section and leaves
    // the .swd as it was. Naming the section itself in Saveas is refused.
    EXPECT_TRUE(run_dde_execute("[Save()]"));
    EXPECT_FALSE(run_dde_execute("[Saveas(\"" + section + "\")]"));
    EXPECT_THAT(home().read("demo/waves.swu"), StartsWith(".SWDCOMPRESSION"));
    EXPECT_EQ(home().read("demo/waves.swd"), original);
}

TEST_F(dde, opening_fails_unless_the_section_is_shown) {
    // The book lists its sections in a single-byte code page, while the file on disk has a UTF-8
    // name, so opening works only if the listed name is converted. The literal is split because
    // the e after \xDF would be read as another hexadecimal digit.
    home().write("book.hbk", ".version 3\n.title Book\ngone.swd: Gone\ngr\xF6\xDF"
                             "e.swd: Size\n");
    const std::string section = home().write("book/größe.swd", sheet_text);
    // The first name is not listed in the book at all, the second is listed but has no file. Both
    // have to be reported as failures.
    for (const char* name : {"book/unknown.swd", "book/gone.swd"})
        EXPECT_FALSE(run_dde_execute("[Open(\"" + home().path(name) + "\")]")) << name;
    (void)take_boxes();
    EXPECT_TRUE(run_dde_execute("[Open(\"" + section + "\")]"));
    EXPECT_EQ(caption(), "Book: Size");
}

TEST(dde_bus, an_outside_client_drives_the_program) {
    const temporary_folder home;
    home.write("sheet.swd", sheet_text);
    // The last region nests three sums whose ranges end at n. With n at 2 that is 2*2*2 = 8 terms,
    // but the count grows with the cube of n, so changing n alone makes the calculation long.
    home.write("slow.swd", ".SLVN 303020000 1 74 3 0\n.EQN 2 1 1 0\nn:2\x11\n.EQN 3 0 2 0\ni:1;n\x11\n"
                           ".EQN 3 0 3 0\nj:1;n\x11\n.EQN 3 0 4 0\nk:1;n\x11\n"
                           ".EQN 6 0 5 0\n(i$(j$(k$(i*j*k))))={0}?_n_u_l_l_\x11\n");
    write_demo_book(home);
    // The answers of all the calls are compared as one text, so a missing, extra or reordered line
    // fails the test.
    EXPECT_EQ(run_tool("dbus-run-session -- " SOLVANE_SOURCE_DIR "/tests/scenarios/dde_bus.sh " SOLVANE_BIN_DIR
                       "/slvn " +
                       home.path()),
              "(['System', 'Open'],)\n('3',)\nRefused\nRefused\nRefused\n1\nRefused\n()\n('12',)\nRefused\n()\n('5',)\n"
              "Refused\n"
              "()\n1\n()\n()\ndemo/start.swu\n()\nBusy\n");
}

TEST(dde_bus, two_clients_leave_nothing_behind_and_a_ninth_worksheet_is_found) {
    const temporary_folder home;
    home.write("sheet.swd", sheet_text);
    EXPECT_EQ(run_tool("dbus-run-session -- " SOLVANE_SOURCE_DIR "/tests/scenarios/dde_clients.sh " SOLVANE_BIN_DIR
                       "/slvn " DDE_CLIENT " " +
                       home.path()),
              "()\n5\n()\n6\n()\n1\n6\n()\n1\n('3',)\n('3',)\n");
}

// Missing, extra and mistyped arguments, and an unknown member, between calls that are answered; introspection stays.
TEST(dde_bus, a_call_that_fits_no_member_is_told_why) {
    const temporary_folder home;
    home.write("sheet.swd", sheet_text);
    EXPECT_EQ(run_tool("dbus-run-session -- " SOLVANE_SOURCE_DIR "/tests/scenarios/dde_errors.sh " SOLVANE_BIN_DIR
                       "/slvn " +
                       home.path()),
              "InvalidArgs\nInvalidArgs\nInvalidArgs\nInvalidArgs\nInvalidArgs\nUnknownMethod\n3\nUnknownMethod\n()\n"
              "('4',)\nTopics Connect Disconnect Request RequestPicture Poke Execute Disconnected\n");
}

// ---- Registration

constexpr std::string_view registered_classes = ".config/solvane/classes.ini";

using registration = program;

TEST_F(registration, worksheets_and_books_are_registered_to_open_in_the_running_copy) {
    const std::string entries = home().read(registered_classes);
    for (const char* entry :
         {".swd=Solvane\n", ".hbk=SolvaneEbook\n", "SolvaneEbook=Solvane Electronic Book\n",
          "SolvaneEbook\\shell\\open\\ddeexec=[Open(\"%1\")]\n", "Solvane\\shell\\open\\ddeexec\\Topic=System\n",
          "Solvane\\protocol\\StdFileEditing\\verb\\0=Edit\n",
          "Solvane\\protocol\\StdFileEditing\\RequestDataFormats=Native,CF_METAFILEPICT\n"})
        EXPECT_THAT(entries, HasSubstr(entry));
    // The count of lines catches an entry that is added or lost without being named in the list
    // above.
    EXPECT_EQ(std::ranges::count(entries, '\n'), 17);
    EXPECT_THAT(entries, testing::Not(testing::AnyOf(HasSubstr("handler"), HasSubstr("StdExecute"))));
}

class registered_before : public program {
protected:
    // The values are unlike those the program would write, so an overwritten entry would show.
    // Being static, the text can be used in the lambda before this object is built.
    static constexpr std::string_view entries = "[Classes]\nSolvane=A\n.swd=B\nSolvaneEbook=C\n.hbk=D\n";

    // The file has to be in place before the program starts, so it is written by prepare and not
    // in the body of the constructor.
    registered_before()
        : program({.prepare = [](const temporary_folder& home) { home.write(registered_classes, entries); }}) {}
};

TEST_F(registered_before, entries_that_are_there_are_left_alone) {
    EXPECT_EQ(home().read(registered_classes), entries);
}

// ---- Objects

std::string link_data() {
    // A number is four bytes, lowest first, of which just the first is used, so it must fit a
    // char. A text is its length with the closing NUL counted, then its characters and the NUL:
    // "Sheet" starts with 6, 0, 0, 0.
    const auto number = [](char value) { return std::string{value, 0, 0, 0}; };
    const auto text = [&](const std::string& value) { return number(value.size() + 1) + value + '\0'; };
    return number(1) + number(1) + text("Sheet") + text("C:\\data\\q1.tab") + text("R1C1") + number(0) + number(0) +
           number(0);
}

// Stands in as the object host from its construction to its destruction, so the scope of the
// variable decides whether a server exists. Two alive at once would not work: the end of either
// leaves the program with no host.
class fake_server : public platform::object_host {
public:
    static constexpr platform::color green{0, 200, 0};

    fake_server() { platform::set_object_host(this); }
    ~fake_server() override { platform::set_object_host(nullptr); }

    // The program itself is among the classes, and the insert dialog is expected to leave it out
    // and offer just the other one.
    std::vector<platform::object_class> classes() override {
        return {{"Solvane", "Solvane 5.0"}, {"Sheet", "A Sheet"}};
    }
    std::optional<std::string> create(std::string_view name) override { return std::string(name); }
    // Both kinds of paste get the same link bytes. The tests compare stored data with link_data()
    // to see whether an object was altered.
    std::optional<std::string> paste(bool) override { return link_data(); }

    platform::object_status update(std::string&) override {
        ++updates;
        return platform::object_status::done;
    }

    // One flat colour fills the picture, so a single pixel or a colour count is enough to tell
    // that it was drawn.
    std::optional<platform::image> render(std::string_view) override { return platform::image({60, 40}, green); }

    int updates = 0;
};

using objects = scratchpad;

TEST_F(objects, without_a_server_an_object_is_shown_and_kept_but_cannot_be_opened) {
    constexpr platform::point inside{30, 40};
    std::string file;
    {
        const fake_server server;
        on_dialog([](dialog_user& insert) {
            EXPECT_THAT(insert->entries(insert_object_control::classes), ElementsAre("A Sheet"));
            insert.ok();
        });
        insert_object_dialog();
        // Taken while the server is alive. Past the end of this block there is none, and the
        // worksheet has to show the object from what was saved.
        file = saved_text();
    }
    EXPECT_THAT(file, HasSubstr("{Microsoft_Windows 0 15}"));
    open_worksheet(file, "object.swd");
    EXPECT_EQ(document_image().at(inside.x, inside.y), fake_server::green);
    double_click(inside);
    EXPECT_THAT(take_boxes(), ElementsAre("  Failed to launch server"));
    EXPECT_EQ(saved_text(), file);

    // The 19 characters replaced are exactly "Microsoft_Windows 0". An object marked as coming
    // from another system has to be saved again byte for byte. The replacement changes file too,
    // so it no longer holds the first text.
    const std::string foreign = file.replace(file.find("Microsoft_Windows 0"), 19, "Another_System 2");
    open_worksheet(foreign, "foreign.swd");
    EXPECT_EQ(saved_text(), foreign);
}

class printed_objects : public program {
protected:
    printed_objects() : program({.prepare = name_pdf_file}) {}
};

TEST_F(printed_objects, an_object_prints_as_its_picture) {
    open_worksheet(".SLVN 303020000 1 74 0 0\n", "empty.swd");
    {
        const fake_server server;
        on_dialog([](dialog_user& insert) { insert.ok(); });
        insert_object_dialog();
    }
    // The object was inserted with a server, but the book is opened and printed after the server
    // is gone, so the picture has to come from the saved section.
    home().write("book/one.swd", saved_text());
    ASSERT_TRUE(open_book_path(home().write("book.hbk", ".version 3.0\n.title Book\nstart one.swd:One\n")));
    post_command(command_code::print, "0 0 0");
    settle();
    // The page is turned into an image and its colours are counted. 00C800 is the green of the
    // fake server, as 200 is C8 in hexadecimal.
    EXPECT_THAT(
        run_tool("pdftoppm -r 48 -png '" + home().path("out.pdf") + "' | convert - -format %c histogram:info:-"),
        HasSubstr("#00C800"));
}

TEST_F(objects, an_object_is_resized_moved_and_copied_with_its_bytes) {
    const fake_server server;
    paste_object(false);
    // A copy, not a reference, since the drags below change the bounds and are checked against the
    // place where the object began.
    const box first = object_regions()[0].region->bounds;
    // Pulling the lower right corner by 40 widens the picture from 60 to about 100, give or take
    // one grid step. The second drag starts inside the object and moves it instead, by 100 - 20 =
    // 80.
    drag({first.right, first.bottom}, {first.right + 40, first.bottom + 24});
    EXPECT_NEAR(object_regions()[0].object->size.width, 100, grid_step_x);
    drag({first.left + 20, first.top + 20}, {first.left + 100, first.top + 20});
    EXPECT_EQ(object_regions()[0].region->bounds.left, first.left + 80);

    command(menu_id::copy);
    click({40, 200});
    // Set up before the paste, because the question comes while the command is running.
    answer_box(platform::answer::no);
    command(menu_id::paste);
    ASSERT_EQ(object_regions().size(), 2U);
    const client_object& original = *object_regions()[0].object;
    const client_object& copy = *object_regions()[1].object;
    EXPECT_EQ(copy.data, original.data);
    EXPECT_EQ(copy.size.width, original.size.width);
    // The copy shares bytes and size with the original, but the two objects must not share a name.
    EXPECT_NE(copy.name, original.name);
}

TEST_F(objects, links_are_updated_after_one_question_and_a_cancelled_link_comes_back) {
    fake_server server;
    paste_object(true);
    click({40, 160});
    paste_object(true);
    EXPECT_NE(object_regions()[0].object->name, object_regions()[1].object->name);
    const std::string file = saved_text();
    // One answer is prepared for two links. The single box and the count of two updates show that
    // it covers both, and updating marks the document as changed.
    answer_box(platform::answer::yes);
    open_worksheet(file, "links.swd");
    EXPECT_EQ(take_boxes().size(), 1U);
    EXPECT_EQ(server.updates, 2);
    EXPECT_FALSE(doc_unchanged(this_document));

    // The handler is set before the dialog opens. It switches the first link to manual, then
    // selects the second and cancels it, which the list shows as frozen.
    on_dialog([](dialog_user& links) {
        links.click(links_control::manual);
        links.choose(links_control::links, 1);
        links.click(links_control::cancel_link);
        EXPECT_THAT(links->entries(links_control::links),
                    ElementsAre("A Sheet - q1.tab - R1C1 - Manual", "A Sheet - q1.tab - R1C1 - Frozen"));
    });
    links_dialog();
    // The handler did not press OK. Afterwards the second link has its original bytes again, while
    // the data of the first differ from what was pasted.
    EXPECT_NE(object_regions()[0].object->data, link_data());
    EXPECT_EQ(object_regions()[1].object->data, link_data());
}

} // namespace
} // namespace solvane::test
