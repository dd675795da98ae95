// Context help, help mode and the help pages.

#include "core/documents/view.h"
#include "eval/values/function_id.h"
#include "exchange/clipboard.h"
#include "numeric/builtins/catalogue.h"
#include "platform/help.h"
#include "resources/command_texts.h"
#include "shell/help_contexts.h"
#include "shell/help_pages.h"
#include "shell/services.h"
#include "support/fixtures.h"
#include "support/plot_sheet.h"
#include "support/worksheet_view.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

namespace solvane::test {
namespace {

// Of the page on show; the viewer is then closed.
std::string take_help_title() {
    // Without a readable page the fallback "# " gives an empty title. For a page that starts "#
    // Cut\n" the newline is at 5, so 3 characters from position 2 give "Cut".
    const std::string page = read_help_page(platform::shown_help_page()).value_or("# ");
    platform::close_help();
    activate_frame();
    return page.substr(2, page.find('\n') - 2);
}

// Each row types some text, moves the cursor if asked, and compares the title of the page that F1
// brings. The two "&" rows show that the place counts, not the region: F1 on the empty slot
// explains placeholders, and four steps up it explains the integral around it. Where nothing more
// exact fits, as on an empty sheet or on "17O", the general page comes.
TEST_F(scratchpad, f1_explains_what_the_cursor_is_on) {
    const struct {
        std::string_view typed;
        std::string_view keys;
        std::string_view title;
    } cases[] = {
        {"", "F1", "Solvane Help"},           {"sin", "F1", "Trigonometric functions"},
        {"Find", "F1", "Solving equations"},  {"4i", "F1", "Complex numbers"},
        {"17O", "F1", "Solvane Help"},        {"&", "F1", "Placeholders"},
        {"&", "Up Up Up Up F1", "Integrals"}, {"Sin=", "F1", "Undefined"},
    };
    for (const auto& row : cases) {
        type(row.typed);
        press(row.keys);
        EXPECT_EQ(take_help_title(), row.title) << row.typed;
        // A new scratchpad for the next row, so that its text is not typed into the region of this
        // one.
        command(menu_id::close);
        command(menu_id::scratchpad);
    }
}

// The mode is switched on once and then has to last through typing, a bar button and two menu
// picks, until Esc ends it.
TEST_F(scratchpad, help_mode_explains_commands_instead_of_running_them) {
    type("1+2");
    press("Shift+F1");
    EXPECT_EQ(status(), "Press ESC to exit help mode.");
    // These keys must neither open a page nor reach the region; the result 3 at the end shows that
    // "1+2" was left as it was.
    type("345\b");
    EXPECT_EQ(platform::shown_help_page(), "");

    click_bar_button(menu_id::cut);
    EXPECT_EQ(take_help_title(), "Cut");
    EXPECT_TRUE(pick_menu("Books/Print Section"));
    EXPECT_EQ(take_help_title(), "Print Section");
    // Emptied first, so that text or regions found afterwards could only come from a Copy that had
    // really run.
    clipboard_clear();
    EXPECT_TRUE(pick_menu("Edit/Copy"));
    EXPECT_EQ(take_help_title(), "Copy");
    EXPECT_FALSE(clipboard_has_text());
    EXPECT_FALSE(clipboard_get_regions());

    press("Esc");
    EXPECT_EQ(status(), "");
    // Typed after Esc, this reaches the region again and evaluates 1+2.
    type("=");
    EXPECT_EQ(shown_result(1), "3");
}

TEST_F(program, the_help_menu_opens_each_help_file) {
    const std::pair<menu_id, std::string_view> items[] = {
        {menu_id::help_contents, "Solvane Help"},      {menu_id::help_keyboard, "Keyboard"},
        {menu_id::quick_reference, "Quick reference"}, {menu_id::what_is_solvane, "What is Solvane?"},
        {menu_id::using_help, "Using Help"},
    };
    for (const auto& [id, title] : items) {
        command(id);
        EXPECT_EQ(take_help_title(), title);
    }
    // The tutorial is the one entry here that ends in a message box instead of a page. The box is
    // closed by the driver, which keeps its text for take_boxes().
    command(menu_id::tutorial);
    EXPECT_THAT(take_boxes(), ::testing::ElementsAre("Cannot open the tutorial."));
}

// PgDn moves the crosshair down by a quarter of the window, and Ctrl+PgDn scrolls.
TEST_F(program, help_mode_still_moves_about) {
    // The second equation lies far below the first, so the sheet is much taller than the window
    // and there is somewhere to scroll to.
    open_worksheet(plot_sheet().equation(2, 1, "top:1").equation(3000, 1, "bottom:2").text());
    press("Shift+F1");
    const int row = cross_row();
    press("PgDown");
    EXPECT_GT(cross_row(), row);
    press("Ctrl+PgDown");
    EXPECT_GT(view_top(), 0);
    EXPECT_EQ(platform::shown_help_page(), "");
}

// Collects the pages that functions, node kinds and commands lead to, adds some that are named
// outright, and then follows the links from page to page. A failed check does not stop the walk,
// so one run names every bad page it reaches.
TEST_F(program, no_context_or_link_leads_to_a_missing_page) {
    std::vector<std::string> pages = {"dirorad", "engkey", "swquick", "aboutswd", "usinghelp", "102", "10846", "10847"};
    // Function ids start at 1, and the count itself is the last valid id.
    for (int id = 1; id <= builtin_function_count; ++id) {
        const std::string_view name = builtin_name(static_cast<function_id>(id));
        EXPECT_NE(help_context_for_token(name), no_help_context) << name;
        pages.push_back(std::to_string(help_context_for_token(name)));
    }
    // The counter is wider than the 16-bit values it runs through. A 16-bit one would wrap from
    // 65535 to 0 and the loop would never end.
    for (unsigned word = 0; word <= UINT16_MAX; ++word) {
        // A zero context means that the kind has no page, so nothing is queued for it.
        if (const help_context context = help_context_for_node_kind(static_cast<node_kind>(word)))
            pages.push_back(std::to_string(context));
    }
    for (const command_text& text : command_texts())
        pages.push_back(std::to_string(help_context_for_command(text.id)));

    // Takes the target out of a link: "[Cut](102)" yields "102". Only letters, digits and
    // underscores match, so a target with a dot or a slash is not followed.
    const std::regex link(R"(\]\((\w+)\))");
    std::set<std::string> seen;
    while (!pages.empty()) {
        // A copy, because pop_back() destroys the string in the list.
        const std::string name = pages.back();
        pages.pop_back();
        // Pages may link to each other in circles; visiting each name once is what ends the loop.
        if (!seen.insert(name).second)
            continue;
        // A missing page becomes an empty one, which fails the check below under its name.
        const std::string page = read_help_page(name).value_or("");
        // A page needs a "# " title line and then at least one line that is not empty.
        EXPECT_THAT(page, ::testing::ContainsRegex("^# [^\n]+\n+[^\n]+")) << name;
        for (std::sregex_iterator match(page.begin(), page.end(), link); match != std::sregex_iterator(); ++match)
            pages.push_back((*match)[1]);
    }
}

} // namespace
} // namespace solvane::test
