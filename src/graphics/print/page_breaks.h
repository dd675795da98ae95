// Where the current document's pages begin and end: every page length, and at hard page breaks.
// All positions are worksheet rows. None of these moves the region list's current region.
#pragma once

#include <vector>

namespace solvane {

// The hard page breaks of a document, gathered once so that many pages can be stepped through cheaply.
class page_breaks {
public:
    struct hard_break {
        int top = 0;
        int anchor_row = 0;
    };

    page_breaks(std::vector<hard_break> breaks, int page_length);
    [[nodiscard]] static page_breaks of_current_document();

    // Where the page that begins at `y` ends.
    [[nodiscard]] int next_page_break(int y) const;

    // Where page number `page`, counted from 1, begins.
    [[nodiscard]] int top_of_page(int page) const;

private:
    std::vector<hard_break> breaks_;
    int page_length_;
};

// For scrolling by `count` pages: the start of the page that holds y, and the break after y.
[[nodiscard]] int page_start_before(int y, int count);
[[nodiscard]] int page_break_after(int y, int count);

} // namespace solvane
