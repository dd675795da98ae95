// Page setup, headers and footers, the preview, and printing to a PDF file that poppler reads back.
#include "books/book_window.h"
#include "core/base/status_bar.h"
#include "core/base/text.h"
#include "core/commands/command_queue.h"
#include "graphics/print/print_dialogs.h"
#include "graphics/print/printer_setup.h"
#include "platform/help.h"
#include "platform/printer.h"
#include "plots/plot3d_format.h"
#include "resources/menu_id.h"
#include "shell/help_contexts.h"
#include "support/failing_write.h"
#include "support/fixtures.h"
#include "support/pdf_printer.h"
#include "support/plot_sheet.h"
#include "support/run_tool.h"

#include <filesystem>

namespace solvane::test {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A book whose one section has three pages on any usual paper.
class printing : public program {
protected:
    printing() : program({.prepare = name_pdf_file}) {}

    static plot_sheet three_pages() {
        plot_sheet sheet;
        sheet.equation(2, 1, "first:0;9").plot(6, 1, "(first)^(2)", "first");
        return sheet.equation(150, 1, "second:2").equation(250, 1, "third:3");
    }

    void open_section(const plot_sheet& sheet = three_pages()) { open_section_text(sheet.text()); }

    void open_section_text(const std::string& text) {
        home().write("book/one.swd", text);
        ASSERT_TRUE(open_book_path(home().write("book.hbk", ".version 3.0\n.title Book\nstart one.swd:One\n")));
        settle();
    }

    void post(command_code code, std::string_view text) {
        post_command(code, text);
        settle();
    }

    [[nodiscard]] std::vector<std::string> printed_pages() const {
        const std::string text = run_tool("pdftotext -layout '" + home().path("out.pdf") + "' -");
        std::vector<std::string> pages;
        for (const std::string_view page : split_text(text, '\f'))
            pages.emplace_back(page);
        pages.pop_back();
        return pages;
    }
};

TEST_F(printing, prints_the_pages_asked_for_with_their_headers_and_footers) {
    open_section();
    const platform::image before = document_image();
    post(command_code::header_footer, "1 1 *empty* Page^|P *empty* 0 1 |F *empty* end|Nof^it");
    post(command_code::print, "0 0 0");
    EXPECT_THAT(printed_pages(), ElementsAre(AllOf(HasSubstr("Page 1"), HasSubstr("first"), HasSubstr("of it")),
                                             AllOf(HasSubstr("Page 2"), HasSubstr("second")), HasSubstr("third")));
    EXPECT_TRUE(document_image() == before);

    post(command_code::print, "2 2 0");
    EXPECT_THAT(printed_pages(), ElementsAre(AllOf(HasSubstr("Page 2"), HasSubstr("second"), Not(HasSubstr("first")))));

    post(command_code::print, "3 2 0");
    EXPECT_THAT(take_boxes(), ElementsAre("Specified range of pages invalid."));
}

TEST_F(printing, an_edited_section_is_printed_under_its_own_name) {
    open_section();
    click({100, 400});
    type("note:1\n");
    ASSERT_TRUE(pick_menu("Books/Save Edited Section"));
    ASSERT_EQ(caption(), "Book:*One");
    post(command_code::print, "0 0 0");
    EXPECT_THAT(run_tool("pdfinfo '" + home().path("out.pdf") + "'"), ContainsRegex("Title: *One\n"));
}

TEST_F(printing, a_wide_sheet_is_printed_in_strips_unless_it_stops_at_the_right_margin) {
    // The second region lies at the far side of the second strip.
    open_section(plot_sheet().equation(2, 1, "near:1").equation(4, 168, "far:2"));
    post(command_code::print, "0 0 0");
    EXPECT_THAT(printed_pages(), ElementsAre(HasSubstr("near"), HasSubstr("far")));

    post(command_code::print_setup, "-1 -1 -1 -1 1");
    post(command_code::print, "0 0 0");
    EXPECT_THAT(printed_pages(), ElementsAre(HasSubstr("near")));
}

TEST_F(printing, a_result_is_text_with_its_sign) {
    open_section(plot_sheet().equation(2, 1, "width:6").equation(8, 1, "width={0}?_"));
    post(command_code::print, "0 0 0");
    EXPECT_THAT(printed_pages(), ElementsAre(ContainsRegex("width *= *6")));
}

// Each sign that is drawn in lines and curves is in the text of the page too, where it is seen, so that a reader who
// searches the file or copies a result from it gets the sign. The blanks of the text fall wherever a gap is wide.
TEST_F(printing, a_sign_drawn_as_a_shape_is_in_the_text) {
    plot_sheet sheet;
    sheet.equation(2, 1, "a:-5").equation(2, 30, "a={0}?_");
    sheet.equation(6, 1, "f:a-1").equation(6, 30, "f={0}?_");
    sheet.equation(10, 1, "x(t):10*cm*e");
    // The stored codes of an element's place in a matrix and of three signs typed with Ctrl.
    const std::string element = "\xF6";
    const std::string at_most = "\xF3";
    const std::string at_least = "\xF2";
    const std::string same = "\xF7";
    const std::string matrix = "({2,2}" + element + "1" + element + "-2" + element + "3" + element + "4)";
    sheet.equation(14, 1, "M:" + matrix).equation(14, 30, "M={0}?_");
    sheet.equation(24, 1, "i:0;2").equation(24, 30, "i-3={0}?_");
    sheet.equation(34, 1, "p:2<3").equation(34, 20, "q:2" + at_most + "3").equation(34, 40, "r:2" + at_least + "3");
    sheet.equation(38, 1, "u:(\\(9)){49}").equation(38, 20, "s:((1,4,k,k){64}\x1B)").equation(38, 40, "w:|(-2)");
    sheet.equation(44, 1, "n:2" + same + "3").equation(44, 20, "k~3").equation(44, 40, "h:a+1");
    sheet.equation(50, 1, "t:-10;10").plot(54, 1, "t", "t");
    open_section(sheet);
    post(command_code::print, "0 0 0");
    const std::vector<std::string> pages = printed_pages();
    ASSERT_THAT(pages, testing::SizeIs(1));
    std::string text = pages.front();
    std::erase(text, ' ');

    // In the order of the page, line by line; the plot's vertical axis is numbered from the top.
    constexpr std::string_view in_order[] = {
        "a:=\u22125a=\u22125\n",
        "f:=a\u22121f=\u22126\n",
        "x(t):=10\u00B7cm\u00B7e\n",
        "4\u221224\u22122\n",
        "M:=(",
        ")M=(",
        ")\n",
        "i:=0..2i\u22123\n",
        "\u22123\n\u22122\n\u22121\n",
        "p:=2<3q:=2\u22643r:=2\u22653\n",
        "u:=(\u221A9)s:=\u2211kw:=|\u22122|\n",
        "n:=2=3k\u22613h:=a+1\n",
        "t:=\u221210..10\n",
        "\n10\n",
        "\n\u221210\n\u221210010\n",
    };
    std::size_t at = 0;
    for (const std::string_view expected : in_order) {
        const std::size_t found = text.find(expected, at);
        ASSERT_NE(found, std::string::npos) << expected << " in\n" << text.substr(at);
        at = found + expected.size();
    }
}

// The arrow that vectorizes an expression stands over it, and its letter is read on the line above.
TEST_F(printing, the_arrow_over_a_vectorized_expression_is_in_the_text) {
    open_section(plot_sheet().equation(40, 1, "u:2").equation(40, 30, "v:(u*u){49}\x1B"));
    post(command_code::print, "0 0 0");
    const std::vector<std::string> pages = printed_pages();
    ASSERT_THAT(pages, testing::SizeIs(1));
    EXPECT_THAT(pages.front(), ContainsRegex("\u2192 *\n *u *:= *2 *v *:= *u *\u00B7 *u"));
}

// Each page's text holds only the words that it shows: a region that runs over a page break is drawn whole on both
// pages, and clipped to each page's rows, below its header. A line that the break cuts shows partly on both, but is
// read only on the page that holds its baseline.
TEST_F(printing, a_text_region_over_a_page_break_puts_each_word_into_the_page_that_shows_it) {
    constexpr int lines = 40;
    std::string rtf;
    for (int line = 1; line <= lines; ++line)
        rtf += format_text("w%d\\par ", line);
    open_section_text(plot_sheet().equation(2, 1, "top:1").text() + ".TXT 90 1 2 0\nCg a30,30,11\n{\\rtf1 " + rtf +
                      "}\n");
    post(command_code::header_footer, "1 1 File:^|F *empty* *empty* 0 0 *empty* *empty* *empty*");
    post(command_code::print, "0 0 0");
    const std::vector<std::string> pages = printed_pages();
    ASSERT_THAT(pages, testing::SizeIs(2));
    // Nothing of the lines above the page's rows mingles with its header.
    EXPECT_THAT(pages[1], ContainsRegex("^ *File: one.swd *\n"));

    std::vector<int> numbers[2];
    for (std::size_t page = 0; page < pages.size(); ++page) {
        for (const std::string_view row : split_text(pages[page], '\n')) {
            if (const std::string_view trimmed = trim_blanks(row); trimmed.starts_with('w'))
                numbers[page].push_back(std::stoi(std::string(trimmed.substr(1))));
        }
    }
    ASSERT_FALSE(numbers[0].empty());
    ASSERT_FALSE(numbers[1].empty());
    const int last_on_first = numbers[0].back();
    EXPECT_EQ(numbers[0].front(), 1);
    EXPECT_EQ(numbers[1].back(), lines);
    EXPECT_EQ(numbers[1].front(), last_on_first + 1);
    EXPECT_EQ(numbers[0].size() + numbers[1].size(), lines);
}

// Definitions a line apart run over the first page break, which cuts one of their lines: the top of it shows at the
// foot of the first page, the rest, with its baseline, at the head of the second. Its name, its number and its signs
// are all read on one page, as is the result beside it, and no page holds a number without its sign.
TEST_F(printing, a_line_cut_by_a_page_break_is_read_whole_on_one_page) {
    constexpr int lines = 60;
    const auto name_of = [](int line) { return std::string{'x', char('a' + line / 26), char('a' + line % 26)}; };
    plot_sheet sheet;
    for (int line = 0; line < lines; ++line) {
        const std::string number = "-" + std::to_string(line) + ".5";
        sheet.equation(2 + 3 * line, 1, name_of(line) + ":" + number)
            .equation(2 + 3 * line, 30, name_of(line) + "={0}?_");
    }
    open_section(sheet);
    post(command_code::print, "0 0 0");
    const std::vector<std::string> pages = printed_pages();
    ASSERT_THAT(pages, testing::SizeIs(2));
    for (int line = 0; line < lines; ++line) {
        const std::string number = "\u2212" + std::to_string(line) + ".5";
        const testing::Matcher<std::string> whole =
            ContainsRegex(name_of(line) + " *:= *" + number + " +" + name_of(line) + " *= *" + number + "\n");
        const int reading = static_cast<int>(std::ranges::count_if(
            pages, [&](const std::string& page) { return page.find(name_of(line) + " ") != std::string::npos; }));
        EXPECT_EQ(reading, 1) << name_of(line);
        EXPECT_TRUE(testing::Matches(whole)(pages[0]) || testing::Matches(whole)(pages[1])) << name_of(line);
    }
    for (const std::string& page : pages)
        EXPECT_THAT(page, Not(ContainsRegex("(^|[ :=])[0-9]+\\.5"))) << page;
}

// The letters of a tall sign lie on its baseline, which a page break may put on the other page than some of its ink:
// the page that does not show the baseline must not hold them above its header or below its footer. The baseline of
// the left matrix falls on the first page, that of the right one on the second.
TEST_F(printing, a_tall_sign_over_a_page_break_lays_its_letters_only_where_its_baseline_shows) {
    std::string column = "({8,1}";
    for (int element = 1; element <= 8; ++element)
        column += "\xF6" + std::to_string(element);
    column += ")";
    open_section(plot_sheet().equation(2, 1, "top:1").equation(100, 1, "m:" + column).equation(106, 40, "n:" + column));
    post(command_code::header_footer, "1 1 *empty* HEAD *empty* 1 1 *empty* FOOT *empty*");
    post(command_code::print, "0 0 0");
    const std::vector<std::string> pages = printed_pages();
    ASSERT_THAT(pages, testing::SizeIs(2));
    for (const std::string& page : pages) {
        std::vector<std::string_view> lines;
        for (const std::string_view line : split_text(page, '\n')) {
            if (!trim_blanks(line).empty())
                lines.push_back(line);
        }
        ASSERT_FALSE(lines.empty());
        EXPECT_THAT(std::string(lines.front()), HasSubstr("HEAD")) << page;
        EXPECT_THAT(std::string(lines.back()), HasSubstr("FOOT")) << page;
    }
}

// A reader searches a printed page for "\u22122.5" as for "2.5": a number's minus and its digits are one word, in the
// small numbers of a plot's axes as in an output table.
TEST_F(printing, a_negative_number_is_one_word) {
    plot_format format;
    format.first_axis.autoscale = false;
    format.second_axis.autoscale = false;
    format.first_axis.grid_intervals = 3;
    format.second_axis.grid_intervals = 4;
    open_section(plot_sheet()
                     .equation(2, 1, "t:-5;5")
                     .plot(6, 1, "2.5&-2.5&(_&_)&t/2", "-1.333&-5&(_&_)&t", format)
                     .equation(6, 40, "s:-2.5,-1.25;0")
                     .equation(6, 50, "s={0}?_"));
    post(command_code::print, "0 0 0");
    const std::vector<std::string> pages = printed_pages();
    ASSERT_THAT(pages, testing::SizeIs(1));
    std::vector<std::string> negative;
    for (const std::string_view line : split_text(pages.front(), '\n')) {
        for (const std::string_view word : split_text(line, ' ')) {
            if (word.starts_with("\u2212"))
                negative.emplace_back(word);
        }
    }
    EXPECT_THAT(negative, testing::IsSupersetOf({"\u22121.25", "\u22122.5", "\u22121.333", "\u22123.778", "\u22125"}));
    EXPECT_THAT(negative, testing::Each(testing::Ne("\u2212")));
}

// A result is calculated when it is first drawn, and until then it takes one line. A matrix that has never been in
// view grows up from that line when it is calculated, here over the second page break: every row is on the page that
// shows it, as in a printout of the calculated sheet.
TEST_F(printing, a_result_not_yet_calculated_is_printed_with_every_row_on_its_page) {
    open_section(plot_sheet().equation(2, 1, "top:1").equation(213, 1, "identity(8)={0}?_"));
    const auto rows_by_page = [this] {
        std::vector<std::vector<std::size_t>> rows;
        for (const std::string& page : printed_pages()) {
            rows.emplace_back();
            for (const std::string_view line : split_text(page, '\n')) {
                std::string digits(line.substr(line.find('=') + 1));
                std::erase_if(digits, [](char c) { return c == ' ' || c == '[' || c == ']'; });
                if (digits.size() == 8 && digits.find_first_not_of("01") == std::string::npos)
                    rows.back().push_back(digits.find('1') + 1);
            }
        }
        return rows;
    };
    post(command_code::print, "0 0 0");
    const std::vector<std::vector<std::size_t>> first = rows_by_page();
    ASSERT_THAT(first, testing::SizeIs(3));
    EXPECT_THAT(first[1], ElementsAre(1, 2));
    EXPECT_THAT(first[2], ElementsAre(3, 4, 5, 6, 7, 8));

    post(command_code::print, "0 0 0");
    EXPECT_EQ(rows_by_page(), first);
}

// The preview shows a page as it is printed, whether or not the pages below it have been shown.
TEST_F(printing, the_preview_shows_the_rows_that_a_result_below_the_page_grows_into_it) {
    open_section(plot_sheet().equation(2, 1, "top:1").equation(213, 1, "identity(8)={0}?_"));
    on_dialog([this](dialog_user& preview) {
        preview.click(print_preview_control::next_page);
        preview.screenshot(home().path("before.png"));
        preview.click(print_preview_control::next_page);
        preview.click(print_preview_control::previous_page);
        ASSERT_EQ(preview->text(print_preview_control::page_number), "2");
        preview.screenshot(home().path("after.png"));
        preview.cancel();
    });
    command(menu_id::print_preview);
    EXPECT_TRUE(home().read("before.png") == home().read("after.png"));
}

TEST_F(printing, a_hard_break_starts_a_page) {
    open_section(plot_sheet().equation(2, 1, "above:1").equation(30, 1, "below:2"));
    click({100, 120});
    post(command_code::pagebreak, "");
    post(command_code::print, "0 0 0");
    EXPECT_THAT(printed_pages(), ElementsAre(HasSubstr("above"), HasSubstr("below")));
}

TEST_F(printing, a_calculation_that_is_interrupted_ends_the_job) {
    plot_sheet sheet;
    sheet.equation(2, 1, "i:0;999").equation(2, 15, "j:0;999").equation(2, 30, "k:0;999");
    sheet.equation(300, 1, "(endless)[(0):i+j+k").plot3d(304, 1, "identity(3)", write_contour_format({}));
    open_section(sheet);
    answer_box(platform::answer::ok);
    press_after(300, "Esc");
    post(command_code::print, "0 0 0");
    EXPECT_EQ(status(), "Printing ABORTED");
}

TEST_F(printing, a_failed_write_is_a_printer_error_and_keeps_the_old_file) {
    open_section();
    post(command_code::print, "2 2 0");
    const std::string before = home().read("out.pdf");
    ASSERT_THAT(before, HasSubstr("%PDF"));
    for (int step = 1;; ++step) {
        const failing_write failure(step);
        post(command_code::print, "0 0 0");
        if (!failure.happened())
            break;
        EXPECT_EQ(home().read("out.pdf"), before) << step;
        const std::vector<std::string> boxes = take_boxes();
        EXPECT_TRUE(status() == "Printer error." || boxes == std::vector<std::string>{"Unable to start print job."})
            << step;
        status_clear_message();
    }
    EXPECT_NE(home().read("out.pdf"), before);
}

TEST_F(printing, margins_that_leave_no_page_print_nothing) {
    open_section();
    post(command_code::print_setup, "1 1 9 9 0");
    post(command_code::print, "0 0 0");
    EXPECT_THAT(take_boxes(), ElementsAre("The margins leave no room to print on."));
    EXPECT_EQ(home().read("out.pdf"), "");
}

TEST_F(printing, page_setup_refuses_bad_margins) {
    open_section();
    post(command_code::header_footer, "1 1 x *empty* *empty* 0 1 *empty* *empty* *empty*");
    on_dialog([this](dialog_user& form) {
        form.fill(page_setup_control::left, "abc");
        form.ok();
        EXPECT_EQ(status(), "Illegal value for margin.");
        EXPECT_EQ(form->text(page_setup_control::left), "1.200");
        form.fill(page_setup_control::top, "0.01");
        form.ok();
        EXPECT_EQ(status(), "Minimum top margin is 0.2 inches.");
        form.fill(page_setup_control::top, "2");
        form.ok();
    });
    command(menu_id::page_setup);
    EXPECT_THAT(saved_text(), testing::ContainsRegex("PRINT_SETUP 1.200000 [0-9.]+ 2.000000 1.200000 0"));
}

TEST_F(printing, both_header_and_footer_are_checked_and_stored_whole) {
    open_section();
    const std::string long_text(400, 'x');
    on_dialog([](dialog_user& setup) { setup.click(page_setup_control::headers); });
    on_dialog([&](dialog_user& form) {
        form.fill(header_footer_control::left_text, "a^b");
        form.click(header_footer_control::footer);
        form.fill(header_footer_control::left_text, long_text);
        form.fill(header_footer_control::centre_text, "one\ntwo ");
        form.click(header_footer_control::page_number);
        form.ok();
        EXPECT_EQ(status(), "Character typed was illegal.");
        EXPECT_TRUE(form->is_checked(header_footer_control::header));
        form.fill(header_footer_control::left_text, "");
        form.ok();
    });
    command(menu_id::page_setup);
    EXPECT_THAT(saved_text(), HasSubstr("1 1 *empty* *empty* *empty* 0 1 " + long_text + " one|Ntwo^|P *empty*\n"));
}

TEST_F(printing, the_preview_turns_pages_and_leads_to_the_print_dialog) {
    open_section();
    on_dialog([](dialog_user& preview) {
        EXPECT_FALSE(preview->is_enabled(print_preview_control::previous_page));
        for (int turn = 0; turn < 3; ++turn)
            preview.click(print_preview_control::next_page);
        EXPECT_EQ(preview->text(print_preview_control::page_number), "3");
        preview.click(print_preview_control::print);
    });
    on_dialog([](dialog_user& form) {
        EXPECT_FALSE(form->is_enabled(print_control::selection));
        form.fill(print_control::from, "3");
        form.ok();
    });
    command(menu_id::print_preview);
    EXPECT_THAT(printed_pages(), ElementsAre(HasSubstr("third")));
}

TEST_F(printing, the_print_dialog_sets_the_quality_and_has_help) {
    open_section();
    on_dialog([](dialog_user& form) {
        EXPECT_THAT(form->entries(print_control::quality), ElementsAre("1152 dpi"));
        EXPECT_EQ(form->selection(print_control::quality), 0);
        form.click(print_control::help);
        EXPECT_EQ(platform::shown_help_page(), std::to_string(help_context_for_command(menu_id::print)));
        ASSERT_TRUE(form->is_open());
        form.choose(print_control::quality, "1152 dpi");
        form.ok();
    });
    command(menu_id::print);
    EXPECT_EQ(selected_printer()->resolution, 1152);
    EXPECT_THAT(printed_pages(), testing::SizeIs(3));
}

// The view may be moved past the last page, where Current Page has nothing to print: the dialog says so, as it does for
// a page number past the end, and stays open.
TEST_F(printing, the_current_page_is_printed_unless_it_lies_past_the_last) {
    open_section();
    press("Shift+PgDown");
    on_dialog([](dialog_user& form) {
        form.click(print_control::current_page);
        form.ok();
    });
    command(menu_id::print);
    EXPECT_THAT(printed_pages(), ElementsAre(AllOf(HasSubstr("second"), Not(HasSubstr("third")))));

    std::filesystem::remove(home().path("out.pdf"));
    for (int page = 2; page <= 3; ++page)
        press("Shift+PgDown");
    ASSERT_EQ(status(platform::status_field::page), "Page 4");
    on_dialog([this](dialog_user& form) {
        form.click(print_control::current_page);
        form.ok();
        EXPECT_THAT(take_boxes(), ElementsAre("The current page must be between 1 and 3."));
        EXPECT_TRUE(form->is_open());
        form.cancel();
    });
    command(menu_id::print);
    EXPECT_FALSE(std::filesystem::exists(home().path("out.pdf")));
}

// A file holds no count of copies: it holds the pages that many times, one copy after the other.
TEST_F(printing, copies_are_printed_whole_one_after_the_other) {
    open_section();
    on_dialog([](dialog_user& form) {
        form.fill(print_control::copies, "2");
        form.ok();
    });
    command(menu_id::print);
    EXPECT_THAT(printed_pages(), ElementsAre(HasSubstr("first"), HasSubstr("second"), HasSubstr("third"),
                                             HasSubstr("first"), HasSubstr("second"), HasSubstr("third")));
    EXPECT_THAT(run_tool("pdfinfo '" + home().path("out.pdf") + "'"), ContainsRegex("Pages: *6\n"));

    post(command_code::print, "2 2 0");
    EXPECT_THAT(printed_pages(), ElementsAre(HasSubstr("second"), HasSubstr("second")));
}

TEST_F(printing, a_selection_is_printed_alone) {
    open_section(plot_sheet().equation(4, 4, "chosen:1").equation(20, 4, "other:2"));
    drag({10, 10}, {200, 60});
    on_dialog([](dialog_user& form) {
        form.click(print_control::selection);
        form.ok();
    });
    command(menu_id::print);
    EXPECT_THAT(printed_pages(), ElementsAre(AllOf(HasSubstr("chosen"), Not(HasSubstr("other")))));
}

} // namespace
} // namespace solvane::test
