// Which menu items can be chosen, and which are checked.

#include "shell/menu_state.h"

#include "books/book_list.h"
#include "books/book_window.h"
#include "core/base/memory.h"
#include "core/documents/document.h"
#include "core/regions/active_region.h"
#include "equation/edit/clipboard.h"
#include "equation/edit/cursor_queries.h"
#include "eval/recalc/recalculation.h"
#include "eval/units/insert_unit.h"
#include "eval/units/unit_systems.h"
#include "graphics/print/page_layout.h"
#include "graphics/print/printer_setup.h"
#include "plots/plot_format.h"
#include "plots/plot_tools.h"
#include "shell/document_window.h"
#include "shell/editing_rights.h"
#include "shell/frame_menu.h"
#include "shell/services.h"
#include "shell/shell_state.h"
#include "text/text_editor.h"

#include <initializer_list>

namespace solvane {
namespace {

using enum menu_id;

// Decides which menu commands are enabled and checked just before a popup opens or an accelerator
// acts. A popup's commands are first set alike, and then rules for that popup grey out what the
// present document, cursor, clipboard or plot does not allow. The rules build on this first step,
// so they name just the commands with a condition. Low memory and help mode bypass them. An
// accelerator runs the same update and then reads the state of its menu item, so that keys and
// menus agree.
void enable(std::initializer_list<menu_id> ids, bool enabled = true) {
    for (const menu_id id : ids)
        enable_menu_command(id, enabled);
}

void enable_all_menu_commands(menu_popup popup, bool enabled) {
    // Goes through the popup's own entries and does not descend into submenus.
    for (const menu_entry& entry : popup_entries(popup)) {
        if (entry.id != none)
            enable_menu_command(entry.id, enabled);
    }
}

bool scratchpad_is_current() {
    return doc_kind(this_document) == document_kind::companion;
}

void offer_without_document() {
    // Everything in the popup has been greyed before this, so these lists name what can still be
    // used. They cover several popups at once, and the commands are set whichever of them is
    // opening.
    enable({scratchpad, exit, open_book, help_contents, help_keyboard, using_help, what_is_solvane, about});
    enable({close, cascade, tile, zoom}, any_document_window());
    enable({search_book}, get_book_window() != no_document);
}

void update_books_popup() {
    enable({scratchpad}, !scratchpad_is_current());
    // Outside a book window the book commands are greyed here together. Inside one, their state
    // depends on the book and is left to update_books_menu_state.
    if (book_window_active()) {
        enable({print, print_preview}, printer_available());
        update_books_menu_state();
    } else {
        enable({search_book, print, print_preview, save_edited_section, save_all_edits, view_original_section,
                view_edited_section, restore_original_section, restore_original_book},
               false);
    }
}

void update_edit_popup() {
    check_menu_command(view_regions, doc_show_regions(this_document));
    enable({insert_pagebreak, set_right_margin}, book_window_active() && in_blank_space());
    // A right edge of 0 means that no margin is set, so there is nothing to clear.
    enable({clear_right_margin},
           page_get_right_edge(this_document) != 0 && printer_available() && !scratchpad_is_current());
    enable({go_to_page}, !scratchpad_is_current());
    enable({undo}, can_undo());
    enable({copy}, can_copy());
    // Cutting removes regions, so unlike copying it is also subject to the lock.
    enable({cut}, can_clear() && !cut_blocked_by_lock());
    // What the clipboard holds must suit the place of the cursor, and the cursor must still lie
    // within the document.
    enable({paste}, clipboard_fits_cursor() && !cursor_beyond_document_extent());
}

void update_text_popup() {
    // The refusal shown in the status bar tests the same zoom, so the two conditions have to
    // change together.
    enable({create_text_region}, in_blank_space() && doc_zoom(this_document) >= normal_zoom);
    enable({change_font}, !text_selection_empty());
}

void update_math_popup() {
    // The item names automatic mode while the flag stands for manual mode, hence the negation.
    check_menu_command(automatic_mode, !manual_mode_flag());
    enable({toggle_equation}, equation_region_active());
    enable({greek_variable}, cursor_on_identifier() || text_region_active());
}

void update_units_popup() {
    enable({insert_unit}, current_unit_system() != solvane::unit_system::none && selection_accepts_unit());
}

void update_graphics_popup() {
    // A plot can start a region of its own in blank space or go into an equation. The equation is
    // asked a different question for X-Y and polar plots than for surface and contour plots.
    enable({create_xy_plot, create_polar_plot}, in_blank_space() || (equation_region_active() && can_insert_plot()));
    enable({create_surface_plot, create_contour_plot},
           in_blank_space() || (equation_region_active() && can_insert_graphic()));
}

void update_plot_popup() {
    const bool drawn = !edited_plot_has_error();
    // An open crosshair of either kind blocks zooming, for X-Y and polar plots alike.
    const bool may_zoom = drawn && !get_xy_crosshair_open() && !get_polar_crosshair_open();
    const plot_format* format = current_plot_format();
    // There may be no current format. Both flags are then false, and the scales do not stand in
    // the way of zooming.
    const bool first_log = format != nullptr && format->first_axis.log_scale;
    const bool second_log = format != nullptr && format->second_axis.log_scale;

    enable({xy_title, xy_axis_labels, polar_title, contour_title, surface_title}, drawn);
    enable({xy_crosshair}, drawn && !get_xy_crosshair_open());
    enable({polar_crosshair}, drawn && !get_polar_crosshair_open());
    // Zooming an X-Y plot needs linear scales on both axes; for a polar plot the first axis alone
    // counts.
    enable({xy_zoom}, may_zoom && !first_log && !second_log);
    enable({polar_zoom}, may_zoom && !first_log);
}

// Window, colors and help have no conditions of their own, so their commands stay as the general
// step left them.
void apply_popup_rules(menu_popup popup) {
    switch (popup) {
    case menu_popup::books: return update_books_popup();
    case menu_popup::edit: return update_edit_popup();
    case menu_popup::text: return update_text_popup();
    case menu_popup::math: return update_math_popup();
    case menu_popup::units: return update_units_popup();
    case menu_popup::graphics: return update_graphics_popup();
    case menu_popup::xy_plot:
    case menu_popup::polar_plot:
    case menu_popup::contour_plot:
    case menu_popup::surface_plot: return update_plot_popup();
    case menu_popup::window:
    case menu_popup::colors:
    case menu_popup::help: return;
    }
}

} // namespace

void update_menu_state(menu_popup popup) {
    // Comes before anything else is built or queried. Close and exit remain, so that the user can
    // still give memory back.
    if (memory_reserves_low()) {
        enable_all_menu_commands(popup, false);
        enable({exit, close});
        return;
    }
    // The entries have to be in place before the steps below set their state.
    if (popup == menu_popup::books)
        build_books_menu();

    const bool has_document = shell.active_document_window != nullptr;
    // In help mode a command is explained and not performed, so the whole popup is enabled, even
    // without a document, and the rules that would grey parts of it are skipped.
    enable_all_menu_commands(popup, shell.help_mode || has_document);
    if (shell.help_mode)
        return;
    if (has_document)
        apply_popup_rules(popup);
    else
        offer_without_document();
}

bool accelerator_allowed(menu_id id) {
    const std::optional<menu_popup> popup = find_popup_of(id);
    // A command that is in no menu has no state to ask for, so its accelerator may act.
    if (!popup)
        return true;
    // The menu may not have been opened since the document or the cursor last changed, so its
    // state is brought up to date before it is read.
    update_menu_state(*popup);
    return is_menu_command_enabled(id);
}

} // namespace solvane
