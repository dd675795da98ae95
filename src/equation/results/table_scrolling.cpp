// Rows and columns scroll by the same rules, so everything here works on one axis of the table.
#include "equation/results/table_scrolling.h"

#include "core/documents/document.h"
#include "core/documents/document_windows.h"
#include "platform/surface.h"

#include <algorithm>

namespace solvane {

namespace {

using platform::orientation;
using platform::scroll_action;

// Moves a table's window of cells along one axis and keeps the scroll bars in step with it. An
// event becomes a wanted first index, which is clamped, stored and laid out with the old size and
// baseline held. Placing the bars reads the finished layout, so it has to follow the scroll. The
// same axis record serves both directions, through a pointer to the row or column member.
struct table_axis {
    int first;
    int visible;
    int count;

    [[nodiscard]] int last_first() const { return count - visible; }
    [[nodiscard]] bool shows_end() const { return first >= last_first(); }
};

int table_cell::*index_along(orientation direction) {
    return direction == orientation::vertical ? &table_cell::row : &table_cell::column;
}

table_axis axis_of(const spdsht_model& model, orientation direction) {
    const auto index = index_along(direction);
    return {model.first.*index, model.visible.*index, model.count.*index};
}

// The table does not follow the thumb until it is let go.
int wanted_first(const table_axis& axis, const platform::scroll_event& event) {
    // Half the visible cells, so that a page keeps some of them in view; a single visible cell
    // still moves by 1.
    const int page = std::max(axis.visible / 2, 1);
    switch (event.action) {
    case scroll_action::line_back: return axis.first - 1;
    case scroll_action::line_forward: return axis.first + 1;
    case scroll_action::page_back: return axis.first - page;
    case scroll_action::page_forward: return axis.first + page;
    case scroll_action::to_start: return 0;
    case scroll_action::to_end: return axis.last_first();
    // With 50 rows and 10 visible the last first row is 40, so a thumb dropped at 50 of 100 gives
    // row 20.
    case scroll_action::drop: return event.position * axis.last_first() / table_scroll_range;
    case scroll_action::drag: break;
    }
    return axis.first;
}

int thumb_position(const table_axis& axis) {
    // The test for the end also guards the division: beyond it, last_first() is greater than first
    // and so not 0.
    return axis.shows_end() ? table_scroll_range : axis.first * table_scroll_range / axis.last_first();
}

} // namespace

bool spdsht_scroll(spdsht_model& model, const table_source& source, const platform::scroll_event& event) {
    const table_axis before = axis_of(model, event.direction);
    // The upper bound is never below the present first index, so clamping a forward step cannot
    // pull the table back.
    const int wanted = std::clamp(wanted_first(before, event), 0, std::max(before.last_first(), before.first));
    if (!model.is_matrix || wanted == before.first)
        return false;

    int& first = model.first.*index_along(event.direction);
    first = wanted;
    // Taken before the layout, which overwrites the size. During a run of scrolls the baseline
    // returned here is the one already held.
    model.held = {model.size, spdsht_model_baseline(model)};
    spdsht_model_layout(model, source);

    // Fewer cells may fit here than where the table was; a move to the end must still reach it.
    while (wanted >= before.last_first() && !axis_of(model, event.direction).shows_end()) {
        // If 10 of 50 rows were visible, the end is wanted at 40; should only 8 fit there, first
        // moves on to 42. This ends at the last index at the latest, where one cell is the end.
        ++first;
        spdsht_model_layout(model, source);
    }
    return true;
}

void table_scroll_bars::place(const spdsht_model& model, sheet_point corner) {
    // The bars start beyond the closing lines and stop where the grid does, leaving the corner
    // between them free. These rectangles begin with the left edge, unlike the draw_rect of the
    // cells, which begins with the top.
    const int grid_right = corner.column + model.grid_size.width;
    const int grid_bottom = corner.row + model.grid_size.height + 1;
    place_bar(model, orientation::horizontal, {corner.column, grid_bottom, grid_right, corner.row + model.size.height});
    place_bar(model, orientation::vertical, {grid_right, corner.row, corner.column + model.size.width, grid_bottom});
}

// A bar that is no longer needed is only hidden: this may be running inside its own handler.
void table_scroll_bars::place_bar(const spdsht_model& model, orientation direction, const platform::rect& area) {
    std::unique_ptr<platform::scroll_bar>& bar = direction == orientation::vertical ? vertical_ : horizontal_;
    platform::window* window = document_window(this_document);
    const table_axis axis = axis_of(model, direction);
    // Returning here also keeps last_first() above 0 for the division in the range below.
    if (window == nullptr || axis.last_first() <= 0) {
        if (bar)
            bar->set_visible(false);
        return;
    }

    const platform::rect pixels = window->canvas().state.mapping.to_device(area);
    if (!bar)
        bar = window->create_scroll_bar(direction, pixels, on_scroll_);
    bar->set_bounds(pixels);
    bar->set_range(0, table_scroll_range, axis.visible * table_scroll_range / axis.last_first());
    bar->set_position(thumb_position(axis));
    bar->set_visible(true);
}

} // namespace solvane
