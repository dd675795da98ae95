// The frame's menu bar: built from the resources, with the parts that change while the program runs.

#include "shell/frame_menu.h"

#include "core/base/status_bar.h"
#include "platform/frame.h"
#include "platform/menu.h"
#include "resources/menus.h"
#include "shell/frame.h"
#include "shell/menu_prompts.h"
#include "shell/menu_state.h"
#include "shell/popup_window.h"
#include "shell/services.h"

#include <utility>

namespace solvane {
namespace {

// Popups are numbered above every command.
constexpr int first_popup_id = 9000;

// The line above the list of books needs an id so that it can be removed with them.
constexpr int book_separator_id = first_popup_id - 1;

struct menu_bar_state {
    menu_popup graphics_place = menu_popup::graphics;
    std::vector<int> book_items;
};

menu_bar_state state;

constexpr int id_of(menu_popup popup) {
    return first_popup_id + static_cast<int>(popup);
}

platform::menu_bar* menu_bar() {
    return main_frame() != nullptr ? &main_frame()->menus() : nullptr;
}

platform::menu_item make_popup(menu_popup popup) {
    platform::menu_item item{id_of(popup), std::string(popup_title(popup)), {}, popup == menu_popup::window};
    for (const menu_entry& entry : popup_entries(popup))
        item.items.push_back(entry.submenu ? make_popup(*entry.submenu)
                                           : platform::menu_item{entry.id, std::string(entry.text), {}});
    return item;
}

void on_opening(int id) {
    dismiss_popup_window();
    update_menu_state(static_cast<menu_popup>(id - first_popup_id));
}

void on_highlight(int id, bool enabled) {
    if (id == 0 || id >= first_popup_id)
        status_clear_message();
    else if (enabled)
        show_menu_help(static_cast<menu_id>(id));
    else
        show_refusal_prompt(static_cast<menu_id>(id));
}

menu_popup popup_for(graphics_menu menu) {
    constexpr menu_popup popups[] = {menu_popup::graphics, menu_popup::xy_plot, menu_popup::polar_plot,
                                     menu_popup::contour_plot, menu_popup::surface_plot};
    return popups[static_cast<int>(menu)];
}

} // namespace

void create_frame_menus(platform::menu_bar& menus) {
    state = {};
    std::vector<platform::menu_item> popups;
    for (const menu_popup popup : menu_bar_popups())
        popups.push_back(make_popup(popup));
    menus.set_popups(popups);
    menus.on_opening = on_opening;
    menus.on_highlight = on_highlight;
}

void replace_graphics_menu(graphics_menu menu) {
    const menu_popup popup = popup_for(menu);
    if (menu_bar() == nullptr || popup == state.graphics_place)
        return;
    menu_bar()->replace_popup(id_of(state.graphics_place), make_popup(popup));
    state.graphics_place = popup;
}

void set_book_menu_items(std::span<const book_menu_item> items) {
    if (menu_bar() == nullptr)
        return;
    for (const int id : std::exchange(state.book_items, {}))
        menu_bar()->remove_item(id);

    const auto append = [](int id, const std::string& text) {
        menu_bar()->append_item(id_of(menu_popup::books), {id, text, {}});
        state.book_items.push_back(id);
    };
    if (!items.empty())
        append(book_separator_id, "");
    for (const book_menu_item& item : items)
        append(static_cast<int>(item.id), item.title);
}

void enable_menu_command(menu_id id, bool enabled) {
    if (menu_bar() != nullptr)
        menu_bar()->set_enabled(id, enabled);
}

void check_menu_command(menu_id id, bool checked) {
    if (menu_bar() != nullptr)
        menu_bar()->set_checked(id, checked);
}

bool is_menu_command_enabled(menu_id id) {
    return menu_bar() == nullptr || !menu_bar()->contains(id) || menu_bar()->is_enabled(id);
}

} // namespace solvane
