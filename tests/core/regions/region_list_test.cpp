// The region list and the moves within it, on bare records of a document without a window.

#include "core/documents/document.h"
#include "core/documents/view.h"
#include "core/regions/active_region.h"
#include "core/regions/marked_regions.h"
#include "core/regions/region_list.h"
#include "core/regions/region_moves.h"

#include <gmock/gmock.h>

#include <random>

namespace solvane {
namespace {

using ::testing::ElementsAre;

// The tests share the global this_document, so its list is freed after each one. Row and column in
// the helpers are the anchor, with the box reaching half the height above and below it and 40 to
// the right.
class region_list : public ::testing::Test {
protected:
    void TearDown() override { free_region_list(this_document); }

    static region_record* add(int row, int column, int height = 8) {
        return add_region(this_document, {row - height / 2, column, row + height / 2, column + 40, row, column},
                          region_type::equation, nullptr);
    }

    static std::vector<region_record*> in_order() {
        std::vector<region_record*> regions;
        for (region_record& region : regions_of(this_document))
            regions.push_back(&region);
        return regions;
    }

    static std::vector<int> rows() {
        std::vector<int> rows;
        for (const region_record* region : in_order())
            rows.push_back(region->bounds.anchor_row);
        return rows;
    }
};

TEST_F(region_list, sorts_by_row_then_column_and_puts_a_newcomer_before_its_equals) {
    region_record* lower = add(40, 8);
    region_record* right = add(16, 80);
    region_record* left = add(16, 8);
    region_record* twin = add(16, 80);
    EXPECT_THAT(in_order(), ElementsAre(left, twin, right, lower));
}

// Every even step adds a region two rows above the last one, 1000 times in the same neighbourhood,
// while the odd steps scatter others over the sheet. Numbers between two neighbours run out that
// way unless they are spread again.
TEST_F(region_list, order_numbers_stay_true_when_one_gap_is_filled_again_and_again) {
    add(0, 0);
    add(80000, 0);
    std::minstd_rand random;
    for (int i = 0; i < 2000; ++i)
        add(i % 2 == 0 ? 40000 - i : static_cast<int>(random() % 80000), 0);
    for (const region_record* region = rcbl_first_record(this_document); region->next; region = region->next) {
        // Equal boxes are allowed, so each check only rules out that the later region comes before
        // the earlier one.
        ASSERT_FALSE(box_precedes(region->next->bounds, region->bounds));
        ASSERT_FALSE(region_precedes(region->next, region));
    }
}

TEST_F(region_list, in_an_unsorted_list_a_region_goes_after_the_last_one_before_it) {
    // Appending does not sort, which leaves 16, 80, 24. Row 40 then goes after 24, the last region
    // before it, and not in front of 80.
    for (const int row : {16, 80, 24})
        rcbl_append(this_document, new_region_record(box_at({row, 8}), region_type::equation, nullptr));
    rcbl_first(this_document);
    add(40, 8);
    EXPECT_THAT(rows(), ElementsAre(16, 80, 24, 40));
}

TEST_F(region_list, nothing_keeps_pointing_at_a_removed_region) {
    region_record* first = add(16, 8);
    region_record* second = add(40, 8);
    extend_marked_range(first);
    extend_marked_range(second);
    set_active_region(first);
    rcbl_seek(this_document, first);
    {
        // The saved cursor stands on the region about to be removed. It is put back at the end of
        // this block, before the checks, and must then lead to the next region.
        const saved_list_cursor cursor(this_document);
        remove_region(first);
    }
    EXPECT_EQ(rcbl_current(this_document), second);
    EXPECT_THAT(marked_regions(), ElementsAre(second));
    EXPECT_TRUE(in_blank_space());
}

TEST_F(region_list, inserted_space_is_rounded_to_the_grid_and_never_lifts_past_the_acting_row) {
    struct space_case {
        int rows;
        int acting_row;
        int expected_move;
    };
    add(16, 8);
    region_record* middle = add(80, 8);
    add(120, 8);
    // The amount is rounded up to a multiple of 8: 5 gives 8, -5 gives 0 and -13 gives -8. A lift
    // that goes too far is dropped whole, not shortened: -24 would take row 80 to 56, past the
    // acting row 64, and -80 would take it above the first region.
    for (const space_case test : {space_case{5, -1, 8}, {-5, -1, 0}, {-13, -1, -8}, {-24, 64, 0}, {-80, -1, 0}}) {
        // The cases build on each other, so each move is measured from where the one before left
        // the region.
        const int before = middle->bounds.anchor_row;
        rcbl_seek(this_document, middle);
        insert_space(this_document, test.rows, false, test.acting_row);
        EXPECT_THAT(rows(), ElementsAre(16, before + test.expected_move, before + test.expected_move + 40))
            << test.rows;
    }
}

TEST_F(region_list, separating_clears_every_overlap_and_keeps_the_distances_below) {
    add(16, 8, 24);
    add(24, 16, 24);
    add(200, 8);
    // The first two boxes span rows 4 to 28 and 12 to 36. The second moves down by 24, to a top of
    // 36, and the third moves by the same 24, from 200 to 224.
    separate_overlapping_regions(this_document);
    EXPECT_THAT(rows(), ElementsAre(16, 48, 224));
}

TEST(grid, halves_round_away_from_zero) {
    EXPECT_EQ(snap_to_grid({4, 3}), (sheet_point{8, 0}));
    EXPECT_EQ(snap_to_grid({-4, -3}), (sheet_point{-8, 0}));
}

} // namespace
} // namespace solvane
