// The frame's menu bar: built from the resources, with the parts that change while the program runs.

#include "shell/frame_menu.h"

#include "core/base/status_bar.h"
#include "core/documents/document.h"
#include "core/documents/document_windows.h"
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

// The line above a list needs an id so that it can be removed with the list.
constexpr int book_separator_id = first_popup_id - 1;
// This is 8998, beside 8999 for the books. Both lists can be in the menus at once, so each needs a
// line that can be removed without touching the other.
constexpr int window_separator_id = first_popup_id - 2;

// What the menu bar holds at present beyond the fixed resources. The two lists keep the ids of
// their items, the line above them included, and `graphics_place` tells which popup now stands
// where the graphics menu began.
struct menu_bar_state {
    menu_popup graphics_place = menu_popup::graphics;
    std::vector<int> book_items;
    std::vector<int> window_items;
};

menu_bar_state state;

// A popup with the value 3 gets the id 9003; on_opening subtracts the same base to get the popup
// back.
constexpr int id_of(menu_popup popup) {
    return first_popup_id + static_cast<int>(popup);
}

// Null without a frame, which is why the public functions below can be called early or late and
// then do nothing.
platform::menu_bar* menu_bar() {
    return main_frame() != nullptr ? &main_frame()->menus() : nullptr;
}

// Calls itself for each submenu, whose id comes from id_of and not from the entry. A popup that
// contained itself would never be finished.
platform::menu_item make_popup(menu_popup popup) {
    platform::menu_item item{id_of(popup), std::string(popup_title(popup)), {}};
    for (const menu_entry& entry : popup_entries(popup))
        item.items.push_back(entry.submenu ? make_popup(*entry.submenu)
                                           : platform::menu_item{entry.id, std::string(entry.text), {}});
    return item;
}

// Replaces the list at the end of a popup. `shown` holds the ids that the list has now.
void replace_list(menu_popup popup, int separator_id, std::vector<int>& shown, std::vector<platform::menu_item> items) {
    // The exchange empties `shown` while the old ids are walked, so the loop below can fill it
    // afresh.
    for (const int id : std::exchange(shown, {}))
        menu_bar()->remove_item(id);
    // The line is added only when something follows it, and it joins `shown` like any item, so the
    // next replacement removes it too.
    if (!items.empty())
        items.insert(items.begin(), {separator_id, "", {}});
    for (const platform::menu_item& item : items) {
        menu_bar()->append_item(id_of(popup), item);
        shown.push_back(item.id.value);
    }
}

// The first ampersand makes the number the item's access key. Those in the caption are doubled so
// that they appear as text: number 2 with the caption "R&D" gives "&2 R&&D".
std::string window_item_text(std::size_t number, std::string_view caption) {
    std::string text = "&" + std::to_string(number) + " ";
    for (const char character : caption)
        text.append(character == '&' ? 2 : 1, character);
    return text;
}

// The id of a window's item tells its document's slot.
void list_document_windows() {
    std::vector<platform::menu_item> items;
    // Empty slots are skipped, so numbers and slots can differ: with slots 0 and 2 in use the
    // items are numbered 1 and 2, while their ids are first_window and the one two past it.
    for (int slot = 0; slot < window_slot_count; ++slot) {
        if (const platform::window* window = document_window(slot))
            items.push_back(
                {menu_id_after(menu_id::first_window, slot), window_item_text(items.size() + 1, window->title()), {}});
    }
    replace_list(menu_popup::window, window_separator_id, state.window_items, items);
    // The check mark has to wait until the list is in place, since the items were made anew
    // without one.
    if (const platform::window* active = main_frame()->active_document())
        check_menu_command(menu_id_after(menu_id::first_window, find_document_slot(active)), true);
}

void on_opening(int id) {
    dismiss_popup_window();
    // The window list is built each time its menu opens, so nobody has to report windows that
    // open, close or change title. It comes before the update of the menu's state, which then
    // finds the new items.
    if (id == id_of(menu_popup::window))
        list_document_windows();
    update_menu_state(static_cast<menu_popup>(id - first_popup_id));
}

void on_highlight(int id, bool enabled) {
    // Zero and the ids of popups belong to no command and have no prompt, so an earlier message is
    // cleared instead.
    if (id == 0 || id >= first_popup_id)
        status_clear_message();
    else
        show_menu_prompt(static_cast<menu_id>(id), enabled);
}

menu_popup popup_for(graphics_menu menu) {
    // Indexed by the value of `graphics_menu`, so the order here must follow that enumeration.
    constexpr menu_popup popups[] = {menu_popup::graphics, menu_popup::xy_plot, menu_popup::polar_plot,
                                     menu_popup::contour_plot, menu_popup::surface_plot};
    return popups[static_cast<int>(menu)];
}

} // namespace

void create_frame_menus(platform::menu_bar& menus) {
    // Reset together with the popups: ids remembered from an earlier bar would make replace_list
    // remove items that this one does not have.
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
    // Returns early when the popup is already in place, so that it is not rebuilt for nothing.
    if (menu_bar() == nullptr || popup == state.graphics_place)
        return;
    // The popup to replace is found by the id of the one now in place, so `graphics_place` may
    // change only afterwards.
    menu_bar()->replace_popup(id_of(state.graphics_place), make_popup(popup));
    state.graphics_place = popup;
}

// Unlike the windows, the books are put into the menu at the time of the call. An empty span
// removes the list along with its line.
void set_book_menu_items(std::span<const book_menu_item> items) {
    if (menu_bar() == nullptr)
        return;
    std::vector<platform::menu_item> books;
    for (const book_menu_item& item : items)
        books.push_back({item.id, item.title, {}});
    replace_list(menu_popup::books, book_separator_id, state.book_items, books);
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
    // `contains` is asked first, so is_enabled is put only to items that are there. A popup that
    // replace_graphics_menu has taken out thus does not disable its commands.
    return menu_bar() == nullptr || !menu_bar()->contains(id) || menu_bar()->is_enabled(id);
}

} // namespace solvane
