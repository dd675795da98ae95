// The frame's menus.

#include "resources/menus.h"

#include <algorithm>

namespace solvane {
namespace {

using enum menu_id;

// Holds the contents of the frame's menus as constant tables. Each popup has an array of entries,
// and the popups table joins it to its menu_popup value and title; the public functions read that
// table or the order of the bar. Submenu entries hold just a menu_popup value, whose title and
// entries are looked up in the same way. All of it has static storage, so the returned spans and
// string views stay valid.
constexpr menu_entry separator{};

// The key after the tab is a label and binds nothing; the bindings that the frame handles stand in
// the accelerator table.
constexpr menu_entry books_entries[] = {
    {open_book, "&Open Book..."},
    {close, "&Close Book\tCtrl+F4"},
    {search_book, "Search &Book..."},
    separator,
    {scratchpad, "Scratchpa&d"},
    separator,
    {save_edited_section, "&Save Edited Section"},
    {save_all_edits, "Save All &Edits"},
    {view_original_section, "Vie&w Original Section"},
    {view_edited_section, "&View Edited Section"},
    {restore_original_section, "&Restore Original Section"},
    {restore_original_book, "Res&tore Original Book"},
    separator,
    {print_preview, "Print Previe&w..."},
    {print, "&Print Section...\tCtrl+O"},
    separator,
    {exit, "E&xit\tAlt+F4"},
};

constexpr menu_entry edit_entries[] = {
    {undo, "&Undo Last Edit\tAlt+Bksp"},
    separator,
    {cut, "Cu&t\tCtrl+X"},
    {copy, "&Copy\tCtrl+C"},
    {paste, "&Paste\tCtrl+V"},
    separator,
    {view_regions, "Vie&w Regions"},
    {insert_pagebreak, "Insert Page&break"},
    {set_right_margin, "Set Right Margi&n"},
    {clear_right_margin, "Clear Right &Margin"},
    separator,
    {go_to_page, "&Go to Page..."},
};

constexpr menu_entry text_entries[] = {
    {create_text_region, "Create Text &Region\tDoubleQuote"},
    separator,
    {change_font, "&Change Font..."},
    {change_default_font, "Change &Default Font..."},
};

// The units entry has neither id nor text: its caption is the title in the popups table.
constexpr menu_entry math_entries[] = {
    {matrices, "Matr&ices...\tCtrl+M"},
    {builtin_variables, "&Built-In Variables..."},
    {.submenu = menu_popup::units},
    {insert_function, "I&nsert Function..."},
    {randomize, "&Randomize..."},
    separator,
    {calculate, "Ca&lculate\tF9"},
    {calculate_document, "&Calculate Document"},
    {toggle_equation, "&Toggle Equation"},
    {automatic_mode, "&Automatic Mode"},
    separator,
    {numerical_format, "Numerical &Format..."},
    {apply_font_tag, "A&pply Font Tag..."},
    {modify_font_tag, "M&odify Font Tag..."},
    {greek_variable, "Change to &Greek Variable\tCtrl+G"},
};

constexpr menu_entry units_entries[] = {
    {insert_unit, "In&sert Unit...\tCtrl+U"},
    {unit_system, "&Change System of Units..."},
};

constexpr menu_entry graphics_entries[] = {
    {create_xy_plot, "Create X-&Y Plot\t@"},
    {create_polar_plot, "Create Po&lar Plot\tCtrl+7"},
    {create_surface_plot, "Create S&urface Plot\tCtrl+2"},
    {create_contour_plot, "Create Co&ntour Plot\tCtrl+5"},
    separator,
    {xy_plot_format, "&X-Y Plot Format..."},
    {polar_plot_format, "&Polar Plot Format..."},
};

// These ids are separate from those of the Graphics and Window menus: xy_edit_format is not
// xy_plot_format, and xy_zoom is not zoom.
constexpr menu_entry xy_plot_entries[] = {
    {xy_edit_format, "&Format..."}, {xy_crosshair, "&Crosshair..."},     {xy_zoom, "&Zoom..."},
    {xy_title, "&Title..."},        {xy_axis_labels, "&Axis Labels..."},
};

constexpr menu_entry polar_plot_entries[] = {
    {polar_edit_format, "&Format..."},
    {polar_crosshair, "&Crosshair..."},
    {polar_zoom, "&Zoom..."},
    {polar_title, "&Title..."},
};

constexpr menu_entry contour_plot_entries[] = {
    {contour_edit_format, "&Format..."},
    {contour_title, "&Title..."},
};

constexpr menu_entry surface_plot_entries[] = {
    {surface_edit_format, "&Format..."},
    {surface_title, "&Title..."},
};

// The colors submenu brings its mnemonic h from its title, since C already belongs to Cascade.
constexpr menu_entry window_entries[] = {
    {cascade, "&Cascade"},
    {tile, "&Tile"},
    separator,
    {zoom, "&Zoom..."},
    {refresh, "&Refresh\tCtrl+R"},
    separator,
    {hide_palette, "Hide &Palette"},
    {hide_tool_bar, "Hide T&ool Bar"},
    {hide_font_bar, "Hide &Font Bar"},
    separator,
    {.submenu = menu_popup::colors},
};

constexpr menu_entry colors_entries[] = {
    {background_color, "&Background Color..."},
    {text_color, "&Text Color..."},
    {equation_color, "&Equation Color..."},
    {annotation_color, "&Annotation Color..."},
};

constexpr menu_entry help_entries[] = {
    {help_contents, "&Contents...\tF1"},
    {help_keyboard, "&Keyboard..."},
    {using_help, "&Using Help..."},
    separator,
    {what_is_solvane, "&What is Solvane?..."},
    {about, "&About Solvane..."},
};

// The span refers to an entries array without owning it, so those arrays must have static storage
// and be defined before the table.
struct popup_row {
    menu_popup popup;
    std::string_view title;
    std::span<const menu_entry> entries;
};

// Every menu_popup value needs a row here, because row_of does not check for a failed search. The
// four plot titles share the mnemonic P, which no title on the bar uses, so any of them can stand
// in for Graphics without a clash.
constexpr popup_row popups[] = {
    {menu_popup::books, "&Books", books_entries},
    {menu_popup::edit, "&Edit", edit_entries},
    {menu_popup::text, "&Text", text_entries},
    {menu_popup::math, "&Math", math_entries},
    {menu_popup::units, "&Units", units_entries},
    {menu_popup::graphics, "&Graphics", graphics_entries},
    {menu_popup::xy_plot, "X-Y &Plot", xy_plot_entries},
    {menu_popup::polar_plot, "Polar &Plot", polar_plot_entries},
    {menu_popup::contour_plot, "Contour &Plot", contour_plot_entries},
    {menu_popup::surface_plot, "Surface &Plot", surface_plot_entries},
    {menu_popup::window, "&Window", window_entries},
    {menu_popup::colors, "C&hange Colors", colors_entries},
    {menu_popup::help, "&Help", help_entries},
};

// The order here is the order on the bar. units and colors are left out because they open from
// Math and Window, and the plot menus because they only stand in for Graphics.
constexpr menu_popup bar_popups[] = {menu_popup::books,    menu_popup::edit,   menu_popup::text, menu_popup::math,
                                     menu_popup::graphics, menu_popup::window, menu_popup::help};

// A value without a row would dereference the end of the table, so a new menu_popup value and its
// row must be added together.
const popup_row& row_of(menu_popup popup) {
    return *std::ranges::find(popups, popup, &popup_row::popup);
}

} // namespace

std::span<const menu_popup> menu_bar_popups() {
    return bar_popups;
}

std::string_view popup_title(menu_popup popup) {
    return row_of(popup).title;
}

std::span<const menu_entry> popup_entries(menu_popup popup) {
    return row_of(popup).entries;
}

// Gives the popup that lists the command directly, not the one above it: insert_unit yields units,
// although units opens from math. A command without a menu item, such as a cursor key, yields
// nullopt.
std::optional<menu_popup> find_popup_of(menu_id id) {
    for (const popup_row& row : popups) {
        // Separators and submenu entries carry menu_id::none, so a search for none would stop at
        // the first separator, in books. Callers should pass the id of a real command.
        if (std::ranges::find(row.entries, id, &menu_entry::id) != row.entries.end())
            return row.popup;
    }
    return std::nullopt;
}

} // namespace solvane
