// Headers and footers, dates, page breaks, and the measures of a page.
#include "graphics/print/page_layout.h"

#include "core/documents/document.h"
#include "graphics/print/date_time.h"
#include "graphics/print/page_breaks.h"
#include "graphics/print/printer_setup.h"
#include "platform/printer.h"

#include <gmock/gmock.h>

namespace solvane {
namespace {

using testing::ElementsAre;

TEST(header_footer, expands_its_fields_into_lines) {
    const header_footer_fields fields{"a.swd", 7, "1/2/03", "9:05"};
    // An unknown code and a bar at the end are dropped, and two |N in a row leave an empty line
    // between them.
    EXPECT_THAT(expand_header_footer_fields("|F p|P|N|N|D |T|x|", fields), ElementsAre("a.swd p7", "", "1/2/03 9:05"));
}

TEST(header_footer, refuses_what_cannot_be_stored) {
    EXPECT_TRUE(header_footer_text_valid("Seite |P \xE4|N"));
    // A space is stored as ^, so a ^ in the text itself would read back as a space. The last two
    // texts are refused here although expansion tolerates them.
    for (const char* text : {"a^b", "a\tb", "a|", "a|x"})
        EXPECT_FALSE(header_footer_text_valid(text)) << text;
}

TEST(header_footer, passes_through_its_stored_form) {
    header_footer header(page_part::header);
    header_footer footer(page_part::footer);
    EXPECT_EQ(format_header_footer_line(header, footer), "1 1 *empty* *empty* *empty* 0 1 *empty* *empty* *empty*");

    header.set_text(text_place::left, "1|N2|N3");
    const std::string_view line = "1 1 *empty* Page^|P|Nx *empty* 0 0 a *empty* b";
    parse_header_footer_line(line, header, footer);
    EXPECT_EQ(header.text(text_place::centre), "Page |P|Nx");
    // Parsing replaces the three-line left text set above, so the centre text with its one |N
    // decides the count.
    EXPECT_EQ(header.line_count(), 2);
    EXPECT_TRUE(header.is_printed() && !footer.is_printed());
    EXPECT_EQ(format_header_footer_line(header, footer), line);
}

TEST(print_date_time, follows_the_regional_forms) {
    std::tm when{};
    // std::tm counts years from 1900 and months from 0: this is 9 February 2003, with the hour
    // left at 0.
    when.tm_year = 103;
    when.tm_mon = 1;
    when.tm_mday = 9;
    when.tm_min = 5;
    EXPECT_EQ(format_intl_date("M/d/yy", when), "2/9/03");
    EXPECT_EQ(format_intl_date("DD.MM.YYYY", when), "09.02.2003");
    EXPECT_EQ(format_intl_date("d. M \xC9. Y", when), "9. 2 \xC9. 03"); // only A to Z are made small
    EXPECT_EQ(format_intl_time({}, when), "00:05");
    EXPECT_EQ(format_intl_time({'.', true, false}, when), "12.05 AM");
}

TEST(page_breaks, end_a_page_at_a_hard_break_within_it) {
    const page_breaks breaks({{300, 300}, {1300, 1300}, {1396, 1400}}, 1000);
    EXPECT_EQ(breaks.next_page_break(0), 300);
    EXPECT_EQ(breaks.next_page_break(300), 1300);
    EXPECT_EQ(breaks.next_page_break(1396), 2396); // not the same break again, though its anchor lies lower
    // Pages count from 1, so the tops are 0, 300, 1300, 1396 and 2396.
    EXPECT_EQ(breaks.top_of_page(5), 2396);
}

TEST(page_measures, follow_the_paper_and_survive_without_a_printer) {
    select_printer({.name = "Letter", .paper = {816, 1056}, .printable = {24, 24, 792, 1032}});
    page_set_origin_x(this_document, 8);
    page_set_left_margin(this_document, 1.2);
    page_set_top_margin(this_document, 0);
    page_set_bottom_margin(this_document, 1);
    page_set_right_margin(this_document, 1);
    // The top margin of 0 gives way to the 24 that the printer cannot reach; the bottom inch takes
    // 96.
    EXPECT_EQ(page_length(), 1056 - 24 - 96);
    EXPECT_EQ(page_get_right_edge(this_document), 8 + 816 - 96 - 115);
    EXPECT_EQ(page_get_right_margin(this_document), 1);
    // The left margin is 1.2 * 96, cut to 115. Less the origin of 8, document x 0 lies 107 into
    // the paper.
    EXPECT_EQ(printable_width(0), 792 - 107);
    // From the first page's edge at 685, the next page adds the full printable width, 792 - 24.
    EXPECT_EQ(printable_width(685), 685 + 768);

    release_printer();
    // Without a printer the new margin does not move the edge: 8 + 816 - 96 - 115 is still 613.
    page_set_right_margin(this_document, 2);
    EXPECT_EQ(page_get_right_edge(this_document), 613);
    EXPECT_EQ(page_get_right_margin(this_document), -1);
    EXPECT_EQ(printable_width_inches(), 8);
}

} // namespace
} // namespace solvane
