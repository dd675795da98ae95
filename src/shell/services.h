// All that the rest of the program may ask of the shell: its windows, captions, bars and menus.
// Every call is harmless while there is no frame, so that the engine also runs without one.
#pragma once

#include "resources/menu_id.h"

#include <span>
#include <string>
#include <string_view>

namespace solvane {

struct box;

namespace platform {
class window;
}

// ---- The frame

// The owner of dialogs that belong to no document; null before start-up.
[[nodiscard]] platform::window* get_frame_window();

// Raises the frame and gives it the focus.
void activate_frame();

[[nodiscard]] bool is_frame_iconic();

// Performs a command as if its menu item had been chosen. `argument` is the request number of menu_id::book_request.
void send_menu_command(menu_id id, int argument = 0);

// The path of the private settings file, slvn.ini.
[[nodiscard]] std::string get_ini_path();

// While locked (a plot zoom dialog has taken the mouse), keys, menus and bars do nothing.
void set_input_locked(bool locked);

// ---- Document windows

// The document window that is active and not minimised; null when there is none.
[[nodiscard]] platform::window* get_active_document_window();

// Gives the keyboard focus to the active document window, if there is one.
void focus_active_document();

struct document_window_options {
    std::string path;          // the worksheet to load; empty for an untitled document
    std::string title;         // the caption of an untitled document; empty for the Scratchpad's
    std::string configuration; // a configuration file to execute after the default one; may be empty
    bool maximize = false;
};

// Opens a worksheet window, whose document becomes current. Null when no slot is free or the file is refused.
platform::window* create_document_window(const document_window_options& options);

// Creates the maximised book window, with scroll bars; its empty document becomes current and is of the book kind.
// Null when no slot is free.
platform::window* create_book_window(std::string_view caption);

// Restores a document window if it is minimised, makes it the active one and gives it the focus.
void activate_document_window(platform::window& window);

// Closes a document window as its close button does; false when the user refused.
bool close_document_window(platform::window& window);

[[nodiscard]] bool is_book_window_minimized();

// Saves the document of a slot and names its window after the file; true when it was saved.
bool save_document_as(platform::window& window, int slot, std::string_view path);

void set_document_window_title(int slot, std::string_view title);

// True when the crosshair is in blank space beyond the current document's limits.
[[nodiscard]] bool cursor_beyond_document_extent();

// ---- The popup window

[[nodiscard]] bool is_popup_shown();

// Shows the popup beside `region`, a box in the window of `slot`, with room for `width` by `height` pixels.
void show_popup_window(int slot, const box& region, int width, int height, std::string_view caption);

void hide_popup_window();

// ---- Bars and menus

// Brings the tool bar's Automatic Mode button, its only button with a state, into line with the active document.
void update_auto_calc_button();

// Refreshes the font bar from the selection.
void update_font_bar();

enum class graphics_menu { standard, xy_plot, polar_plot, contour_plot, surface_plot };

// Puts the menu of a kind of plot in the place of the Graphics menu, or that menu back.
void replace_graphics_menu(graphics_menu menu);

struct book_menu_item {
    menu_id id = menu_id::none; // first_book and those after it, or more_books
    std::string title;          // menu text: '&' marks the mnemonic
};

// Replaces the list of installed books at the end of the Books menu.
void set_book_menu_items(std::span<const book_menu_item> items);

void enable_menu_command(menu_id id, bool enabled);
void check_menu_command(menu_id id, bool checked);

// ---- Help

// The help page of a command, as help mode shows it when the command is chosen; dialogs open it for their Help.
void show_command_help(menu_id id);

} // namespace solvane
