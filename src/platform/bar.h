// A strip of buttons and drop-down lists along the top or the left of the frame. It never takes the keyboard focus.
#pragma once

#include "platform/icon.h"
#include "platform/item_id.h"

#include <functional>
#include <string>
#include <vector>

namespace solvane::platform {

enum class bar_item_kind { button, toggle, list, separator };

struct bar_item {
    bar_item_kind kind = bar_item_kind::separator;
    item_id id;
    platform::icon icon;
    std::string tip; // The tool tip, and the name that a screen reader says.
    int width = 0;   // Of a list, in characters.
};

enum class bar_action {
    pressed,      // Either mouse button went down on a button...
    released,     // ...and came up, there or elsewhere.
    clicked,      // After `released`: the left one came up on the button. A toggle has already flipped.
    list_opening, // The time to fill the list; an empty one stays shut.
    list_chosen,  // The user picked an entry.
    list_closed,  // After `list_opening`, whatever came of it.
};

struct bar_event {
    bar_action action = bar_action::clicked;
    int id = 0;
};

using bar_handler = std::function<void(const bar_event&)>;

// Bars at the top are stacked in the order of their creation.
enum class bar_side { top, left };

// Changes made through these calls send no events.
class bar {
public:
    virtual ~bar() = default;

    // May be called from the bar's own handler.
    virtual void set_items(const std::vector<bar_item>& items) = 0;
    virtual void set_visible(bool visible) = 0;
    [[nodiscard]] virtual bool is_visible() const = 0;

    virtual void set_enabled(item_id id, bool enabled) = 0;
    virtual void set_checked(item_id toggle, bool checked) = 0;
    [[nodiscard]] virtual bool is_checked(item_id toggle) const = 0;

    // An index of -1 is no entry.
    virtual void set_entries(item_id list, const std::vector<std::string>& entries, int selected) = 0;
    [[nodiscard]] virtual int selection(item_id list) const = 0;
    [[nodiscard]] virtual std::string selected_entry(item_id list) const = 0;
};

} // namespace solvane::platform
