// Menus and accelerators. Choosing either sends a `command_event` with its id.
#pragma once

#include "platform/event.h"
#include "platform/item_id.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace solvane::platform {

// A command, a popup (if it has items) or a separator (if it has no text).
struct menu_item {
    item_id id;       // Give a popup an id of its own to hear of its opening or to replace it.
    std::string text; // "&Copy\tCtrl+C": what follows the tab is only shown.
    std::vector<menu_item> items;
};

class menu_bar {
public:
    virtual ~menu_bar() = default;

    virtual void set_popups(const std::vector<menu_item>& popups) = 0;
    // Gives a popup another title, id and items in the same place.
    virtual void replace_popup(item_id popup, const menu_item& replacement) = 0;
    virtual void append_item(item_id popup, const menu_item& item) = 0;
    virtual void remove_item(item_id id) = 0;

    // An id that no item has is ignored, or gives false.
    [[nodiscard]] virtual bool contains(item_id id) const = 0;
    virtual void set_enabled(item_id id, bool enabled) = 0;
    [[nodiscard]] virtual bool is_enabled(item_id id) const = 0;
    virtual void set_checked(item_id id, bool checked) = 0;
    [[nodiscard]] virtual bool is_checked(item_id id) const = 0;

    // Just before a popup shows: the time to enable and check its items.
    std::function<void(int popup)> on_opening;
    // The pointer or the keyboard is on an item, greyed or not; 0 when the menu closes.
    std::function<void(int id, bool enabled)> on_highlight;
};

struct accelerator {
    key code = key::none;
    modifiers held;
    item_id id;
};

} // namespace solvane::platform
