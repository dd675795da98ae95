// The frame's menus.
#pragma once

#include "resources/menu_id.h"

#include <optional>
#include <span>
#include <string_view>

namespace solvane {

// The four plot menus take the place of `graphics` while such a plot is edited.
enum class menu_popup {
    books = 1,
    edit,
    text,
    math,
    units,
    graphics,
    xy_plot,
    polar_plot,
    contour_plot,
    surface_plot,
    window,
    colors,
    help,
};

// A command, a submenu or, with neither, a separator.
struct menu_entry {
    menu_id id = menu_id::none;
    std::string_view text{}; // '&' marks the mnemonic; the key follows a tab
    std::optional<menu_popup> submenu{};
};

[[nodiscard]] std::span<const menu_popup> menu_bar_popups();
[[nodiscard]] std::string_view popup_title(menu_popup popup);
[[nodiscard]] std::span<const menu_entry> popup_entries(menu_popup popup);

// The popup that has an item for the command.
[[nodiscard]] std::optional<menu_popup> find_popup_of(menu_id id);

} // namespace solvane
