// Scrolling an output table, and the scroll bars that it shows while it holds the cursor.
#pragma once

#include "core/documents/grid.h"
#include "equation/results/table_model.h"
#include "platform/window.h"

#include <functional>
#include <memory>

namespace solvane {

// The thumb of a table's scroll bar runs from 0 to this.
inline constexpr int table_scroll_range = 100;

// Moves the window of cells as the event asks, and lays it out no smaller than it was. False when it did not move.
bool spdsht_scroll(spdsht_model& model, const table_source& source, const platform::scroll_event& event);

class table_scroll_bars {
public:
    using handler = std::function<void(const platform::scroll_event&)>;

    explicit table_scroll_bars(handler on_scroll) : on_scroll_(std::move(on_scroll)) {}

    // Shows the bars that the table needs, in the current document's window, where its top left corner is at `corner`.
    void place(const spdsht_model& model, sheet_point corner);

private:
    void place_bar(const spdsht_model& model, platform::orientation direction, const platform::rect& area);

    handler on_scroll_;
    std::unique_ptr<platform::scroll_bar> horizontal_;
    std::unique_ptr<platform::scroll_bar> vertical_;
};

} // namespace solvane
