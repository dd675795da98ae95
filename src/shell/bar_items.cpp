// What the tool bar, the font bar and the palette have in common.

#include "shell/bar_items.h"

#include "resources/command_texts.h"
#include "resources/icons.h"
#include "shell/services.h"

namespace solvane {
namespace {

// Builds bar items from command ids and switches a bar on or off. The id must have an entry in the
// command texts, because the result of the lookup is dereferenced without a test.
platform::bar_item make_item(platform::bar_item_kind kind, menu_id id, int width) {
    return {kind, id, command_icon(id), std::string(find_command_text(id)->title), width};
}

} // namespace

platform::bar_item bar_button(menu_id id) {
    return make_item(platform::bar_item_kind::button, id, 0);
}

platform::bar_item bar_toggle(menu_id id) {
    return make_item(platform::bar_item_kind::toggle, id, 0);
}

platform::bar_item bar_list(menu_id id, int characters) {
    return make_item(platform::bar_item_kind::list, id, characters);
}

platform::bar_item bar_separator() {
    return {};
}

void toggle_bar(platform::bar& bar, menu_id hide_item) {
    // Read before the bar changes; the item is checked when the bar becomes hidden.
    const bool hide = bar.is_visible();
    bar.set_visible(!hide);
    check_menu_command(hide_item, hide);
}

} // namespace solvane
