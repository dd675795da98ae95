// The arithmetic of soft and hard page breaks.
#include "graphics/print/page_breaks.h"

#include "core/documents/document.h"
#include "core/regions/region_kind.h"
#include "core/regions/region_list.h"
#include "graphics/print/page_layout.h"

#include <algorithm>

namespace solvane {
namespace {

// A row this far above a page's start lies in the page before.
constexpr int into_previous_page = 2;

} // namespace

// Sorted by top because next_page_break finds its break by binary search; callers may pass the
// breaks in any order.
page_breaks::page_breaks(std::vector<hard_break> breaks, int page_length)
    : breaks_(std::move(breaks)), page_length_(page_length) {
    std::ranges::stable_sort(breaks_, {}, &hard_break::top);
}

page_breaks page_breaks::of_current_document() {
    std::vector<hard_break> breaks;
    for (const region_record& region : regions_of(this_document)) {
        if (is_hard_page_break(region))
            breaks.push_back({region.bounds.top, region.bounds.anchor_row});
    }
    return {std::move(breaks), page_length()};
}

// Considers just the first hard break strictly below y, so a page that starts at a break does not
// end there at once. With 100 rows to a page and a break with top 40 and anchor row 48, the page
// from 0 ends at 40 and the page from 40 at 140.
int page_breaks::next_page_break(int y) const {
    const auto hard = std::ranges::upper_bound(breaks_, y, {}, &hard_break::top);
    return hard != breaks_.end() && hard->anchor_row <= y + page_length_ ? hard->top : y + page_length_;
}

int page_breaks::top_of_page(int page) const {
    int y = 0;
    // A page length of 0 would make no progress, and the coordinate limit ends the walk for a very
    // large page number.
    for (int passed = 1; passed < page && y < largest_coordinate && page_length_ > 0; ++passed)
        y = next_page_break(y);
    return y;
}

int page_start_before(int y, int count) {
    const int length = page_length();
    if (length == 0)
        return 0;
    int start = 0;
    do {
        int base = 0;
        for (const region_record& region : regions_of(this_document)) {
            // Relies on the regions being ordered by anchor row.
            if (region.bounds.anchor_row > y)
                break;
            if (is_hard_page_break(region))
                base = region.bounds.top;
        }
        // With base 30, length 100 and y 250 the start is 230; the next round looks from row 228
        // and gives 130.
        start = base + (y - base) / length * length;
        y = start - into_previous_page;
    } while (--count > 0 && start > 0);
    return start;
}

int page_break_after(int y, int count) {
    const int length = page_length();
    const region_record* region = rcbl_first_record(this_document);
    int start = 0;
    bool found = false;
    for (count = std::max(count, 1); count > 0 && region != nullptr; --count) {
        found = false;
        while (region != nullptr && !found) {
            // The region waits until the page reaches it, so empty pages count too: with length
            // 100, a region at row 250 is passed after starts at 100 and 200. A length of 0 must
            // skip this branch, which would otherwise repeat for ever.
            if (length > 0 && region->bounds.anchor_row > start + length) {
                start += length;
            } else {
                if (is_hard_page_break(*region))
                    start = region->bounds.anchor_row;
                region = region->next;
            }
            found = start > y;
        }
        y = start;
    }
    return found ? start : start + length;
}

} // namespace solvane
