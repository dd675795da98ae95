// The getting-started book as it is shipped: every section is read, followed, searched and printed.

#include "books/book_contents.h"
#include "books/book_search.h"
#include "books/navigation.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/documents/view.h"
#include "core/regions/region_ids.h"
#include "core/regions/region_list.h"
#include "graphics/print/printer_setup.h"
#include "platform/frame.h"
#include "resources/menu_id.h"
#include "shell/frame.h"
#include "shell/services.h"
#include "support/equation_text.h"
#include "support/fixtures.h"
#include "support/pdf_printer.h"
#include "support/run_tool.h"
#include "support/worksheet_view.h"

#include <algorithm>
#include <set>

namespace solvane::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Entries follow region order, so index 0 is region number 1; callers add or subtract 1 to
// convert. The pointers refer to the open document's own records, so a new list is needed once
// another section has been shown.
std::vector<const region_record*> shown_regions() {
    std::vector<const region_record*> regions;
    for (const region_record& region : regions_of(current_document()))
        regions.push_back(&region);
    return regions;
}

// Gives a window position just inside the region's right edge and three units above its anchor
// row, so a click there lands on the end of its text.
platform::point end_of(const region_record& region) {
    const box place = doc_to_window(region.bounds);
    return {place.right - 1, place.anchor_row - 3};
}

// The number of the first equation that has this text; 0 when there is none.
int find_equation(std::string_view body) {
    for (int region = 1; region <= region_count(); ++region) {
        // Regions that hold no equation give null here and are passed over, so the number returned
        // counts every region, not just the equations.
        if (equation_at(region) != nullptr && brief_body(equation_at(region)) == body)
            return region;
    }
    return 0;
}

class handbook : public program {
protected:
    // The window keeps its first width, but is tall enough to paint a whole section. The book is the one that
    // `./run` opens, so edits that a user saved beside it are set aside.
    handbook() : program({.arguments = {SOLVANE_BIN_DIR "/handbook/start.hbk"}, .prepare = prepare}) {
        constexpr int frame_height = 1600;
        platform::window& frame = main_frame()->as_window();
        frame.set_bounds(platform::rect_at({}, {frame.bounds().width(), frame_height}));
        // The new size has to take effect before a test turns document positions into window
        // positions or takes an image.
        settle();
    }

    // Runs with the temporary home as its argument, so the printed file and any saved edits go
    // there and not beside the shipped book.
    static void prepare(const temporary_folder& home) {
        name_pdf_file(home);
        home.write(".config/solvane/slvn.ini", "[Handbooks]\nAnnotate-start=" + home.path("edits") + "\n");
    }

    // Walks the book by the next-section command, beginning at the section it opens on, and runs
    // the check in each. The check must leave the same section showing, because the command moves
    // on from there and the next caption is compared with the next entry of the contents.
    void for_each_section(const std::function<void(const book_entry&)>& check) {
        for (const book_entry& entry : open_book_contents().entries) {
            SCOPED_TRACE(entry.file);
            // A wrong caption ends the whole walk, as every later section would be out of step
            // too.
            ASSERT_EQ(caption(), "Getting Started:" + entry.title);
            check(entry);
            EXPECT_THAT(take_boxes(), IsEmpty());
            command(menu_id::next_section);
        }
    }

    void expect_popup(const region_record& link) {
        double_click(end_of(link));
        EXPECT_TRUE(is_popup_shown()) << link.attributes->target_text;
        // The contents are examined while the popup is still up; the click near the window's
        // corner comes after that.
        EXPECT_FALSE(rcbl_is_empty(link.nested_list));
        click({1, 1});
    }

    // Follows a link out of the section, then returns to it by file name, so that the caller can
    // go on with the next link.
    void expect_another_section(const region_record& link, const book_entry& from) {
        const std::string start = caption();
        // Copied before the jump, because the link belongs to the section that is about to be
        // left.
        const std::string status_text = link.attributes->status_text;
        double_click(end_of(link));
        EXPECT_NE(caption(), start) << status_text;
        go_to_topic(from.file);
        settle();
    }
};

TEST_F(handbook, every_section_calculates_and_its_regions_lie_apart_within_the_page) {
    for_each_section([this](const book_entry&) {
        const std::vector<const region_record*> regions = shown_regions();
        // The narrower of paper and window image sets the limit, so a region that passes is cut
        // off in neither.
        const int room = std::min(printable_width(0), document_image().width);
        for (int index = 0; index < std::ssize(regions); ++index) {
            const region_record& region = *regions[index];
            SCOPED_TRACE(testing::Message() << "region " << region.id);
            if (region.type == region_type::equation) {
                EXPECT_EQ(shown_error(index + 1), "");
            }
            EXPECT_LE(region.bounds.right, room);
            // Comparing only with later regions tests each pair once: four regions take 3 + 2 + 1
            // = 6 comparisons.
            for (const region_record* later = region.next; later != nullptr; later = later->next)
                EXPECT_FALSE(boxes_overlap(region.bounds, later->bounds)) << "with region " << later->id;
        }
    });
}

TEST_F(handbook, every_link_leads_somewhere) {
    std::set<std::string> followed; // the contents and the index name each section many times
    for_each_section([this, &followed](const book_entry& entry) {
        for (int index = 0; index < region_count(); ++index) {
            // The list is fetched anew for every index, since following the previous link may have
            // left the section and come back.
            const region_record& region = *shown_regions()[index];
            if (region.attributes == nullptr)
                continue;
            // Popups are opened each time they occur. Other links are followed only when insert
            // reports a new target, so a second link to "units" is skipped; a link with an empty
            // target has no name to remember and is always followed.
            const std::string& target = region.attributes->target_text;
            if (region.attributes->action == region_action::popup)
                expect_popup(region);
            else if (target.empty() || followed.insert(target).second)
                expect_another_section(region, entry);
        }
    });
    // Without this, a walk that met no links at all would pass.
    EXPECT_THAT(followed, Contains("units"));
}

TEST_F(handbook, every_section_prints_on_one_page_but_the_room_to_practise_takes_another) {
    for_each_section([this](const book_entry& entry) {
        post_command(command_code::print, "0 0 0");
        settle();
        const std::string text = run_tool("pdftotext '" + home().path("out.pdf") + "' -");
        // pdftotext ends each page with a form feed, so counting them counts the pages.
        EXPECT_EQ(std::ranges::count(text, '\f'), entry.file == "equations.swd" ? 2 : 1);
        // The title's first character, which follows the colon in the caption, is left out of the
        // text looked for.
        EXPECT_THAT(text, HasSubstr(entry.title.substr(1)));
    });
}

TEST_F(handbook, the_plot_of_the_start_page_follows_the_change_that_it_invites) {
    const int damping = find_equation("\\z:0.1");
    ASSERT_NE(damping, 0);
    const platform::image before = document_image();
    // The equation's number counts from 1 and the list from 0.
    click(end_of(*shown_regions()[damping - 1]));
    // These keys clear the whole old value, as the new one is typed in full; the same region
    // number afterwards shows that the equation was changed in place and not added beside the old
    // one.
    press("Up Backspace");
    type("0.4\n");
    EXPECT_EQ(find_equation("\\z:0.4"), damping);

    // The plot is the tallest region.
    const auto height = [](const region_record* region) { return region->bounds.bottom - region->bounds.top; };
    const box plot = doc_to_window(std::ranges::max(shown_regions(), {}, height)->bounds);
    const platform::image after = document_image();
    // One row of pixels, a third of the way down the plot, is enough to see the curve move: with
    // top 300 and bottom 600 it is (600 + 600) / 3 = 400.
    const int row = (2 * plot.top + plot.bottom) / 3;
    int changed = 0;
    for (int column = plot.left; column < plot.right; ++column)
        changed += before.at(column, row) != after.at(column, row);
    EXPECT_GT(changed, 0);
}

// Typed at the foot of "Typing equations", as its text invites, each row of its table, and a few more, becomes an
// equation that shows what the table says it shows.
TEST_F(handbook, the_room_to_practise_takes_the_whole_table_and_more) {
    go_to_topic("equations");
    settle();
    const std::vector<const region_record*> book = shown_regions();
    const auto last_link = std::find_if(book.rbegin(), book.rend(), [](const region_record* region) {
        return region->attributes != nullptr && region->attributes->action == region_action::popup;
    });
    ASSERT_NE(last_link, book.rend());
    const box below = doc_to_window((*last_link)->bounds);
    // In a reverse iteration the previous element is the next one in the book, here the region
    // right after the last popup link. The box stays in document units because region bounds are
    // compared with it later, while the one above is converted for the click.
    const box rule = (*std::prev(last_link, 1))->bounds; // the footer: a rule above two links
    click({below.left + 20, below.bottom + 24});

    struct row {
        std::string_view keys; // then Enter
        std::string_view body; // as the table shows it
    };
    // Order matters: a and f are defined before the rows that use them. A space widens what the
    // next operator applies to, so "a+5 /2=" divides the whole sum. An empty body marks a row that
    // the table lacks, checked only for errors and position.
    const std::vector<row> rows = {
        {"17*23=", "17*23={0}?_"},
        {"a:3", "a:3"},
        {"a^2 +1=", "(a)^(2)+1={0}?_"},
        {"a+5 /2=", "(a+5)/(2)={0}?_"},
        {"\\a=", "\\(a)={0}?_"},
        {"f(x):2*x+1", "f(x):2*x+1"},
        {"f(4i)=", "f(4i)={0}?_"},
        {"a+1=", ""},
        {"a+2=", ""},
        {"a+3=", ""},
    };
    for (const row& typed : rows) {
        keys(typed.keys);
        // The status is read before Enter, while a refusal of these keys would still be showing.
        EXPECT_THAT(status(), Not(HasSubstr("No edits allowed"))) << typed.keys;
        type("\n");
    }

    std::vector<int> practised;
    for (int number = 1; number <= region_count(); ++number) {
        if (region_is_user_annotation(&region(number)))
            practised.push_back(number);
    }
    // Typed regions are matched to rows by position, so the counts must agree before either list
    // is indexed.
    ASSERT_EQ(practised.size(), rows.size());
    for (std::size_t index = 0; index < rows.size(); ++index) {
        SCOPED_TRACE(rows[index].keys);
        const int number = practised[index];
        EXPECT_EQ(shown_error(number), "");
        // Even the last row has to end above the footer's rule.
        EXPECT_LT(region(number).bounds.bottom, rule.top);
        if (rows[index].body.empty())
            continue;
        EXPECT_EQ(brief_body(equation_at(number)), rows[index].body);
        // The search returns the lowest number, which is the book's own equation, as the table
        // stands above the typed rows.
        const int shown_in_table = find_equation(rows[index].body);
        ASSERT_NE(shown_in_table, 0);
        EXPECT_EQ(shown_result(number), shown_result(shown_in_table));
    }
    // The first row sets a to 3, so the last, a+3, shows 6.
    EXPECT_EQ(shown_result(practised.back()), "6");
}

TEST_F(handbook, can_be_searched) {
    command(menu_id::search_book);
    dialog_user search = dialog("Search Book");
    search.fill(book_search_control::typed_word, "spline");
    search.press("Enter");
    // Other sections may be found as well, and the entry may go on after these words.
    EXPECT_THAT(search->entries(book_search_control::sections), Contains(StartsWith("Curve fitting")));
}

} // namespace
} // namespace solvane::test
