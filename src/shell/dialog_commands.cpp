// The document commands that open a dialog and post what it gives.

#include "shell/dialog_commands.h"

#include "books/assign_action_dialog.h"
#include "core/base/messages.h"
#include "core/base/status_bar.h"
#include "core/base/text.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/documents/region_images.h"
#include "core/documents/repaint.h"
#include "core/regions/region_moves.h"
#include "dialogs/color_dialog.h"
#include "dialogs/data_file_dialog.h"
#include "dialogs/file_dialogs.h"
#include "dialogs/find_dialogs.h"
#include "dialogs/font_tag_dialogs.h"
#include "dialogs/insert_dialogs.h"
#include "dialogs/matrix_dialog.h"
#include "dialogs/number_dialogs.h"
#include "dialogs/paste_special_dialog.h"
#include "dialogs/plot_dialogs.h"
#include "dialogs/result_format_dialog.h"
#include "dialogs/text_font_dialog.h"
#include "dialogs/unit_dialogs.h"
#include "eval/recalc/recalculation.h"
#include "eval/units/insert_unit.h"
#include "eval/units/unit_systems.h"
#include "exchange/objects.h"
#include "graphics/draw/colors.h"
#include "graphics/print/print_dialogs.h"
#include "platform/window.h"
#include "plots/plot3d_commands.h"
#include "plots/plot_tools.h"
#include "shell/editing_rights.h"
#include "shell/services.h"

#include <algorithm>

namespace solvane {
namespace {

// Runs the menu commands that need a dialog, and posts the answer of many of them to the command
// queue as text instead of changing the document directly. run_dialog_command finds the id in a
// table and calls its function; the post_result overloads turn an answer into a command and drop a
// cancelled one. Saving goes directly through save_document_as, and some entries only open a
// dialog that handles the rest itself. Some commands first check that the unit system, the
// selection or the active window allows them, and otherwise explain in the status bar.
constexpr std::string_view default_configuration_name = "slvn.swc";

// Asked for afresh at each use, since the active window can change while a dialog is open; it may
// be null.
platform::window* owner() {
    return get_active_document_window();
}

// A dialog that gives nothing posts nothing.
void post_result(command_code code, const std::optional<std::string>& text) {
    // An empty text that is present is still posted; only a missing one counts as a cancelled
    // dialog.
    if (text)
        post_command(code, *text);
}

// Numbers travel as decimal text, and a 0 is posted like any other number, not taken for a missing
// answer.
void post_result(command_code code, std::optional<int> number) {
    if (number)
        post_command(code, std::to_string(*number));
}

void save_as() {
    const auto path = run_save_file_dialog(doc_file_name(this_document), file_kind::worksheet, message::save_as_caption,
                                           after_choice::enter_folder);
    // The window is looked up after the dialog has closed, and without one the chosen path is
    // dropped.
    if (path && owner() != nullptr)
        save_document_as(*owner(), current_document(), *path);
}

void save() {
    // A document without a file name has no path to be written back to, so the user is asked for
    // one.
    if (doc_has_file_name(this_document))
        save_document_as(*owner(), current_document(), doc_full_path(this_document));
    else
        save_as();
}

void insert_document() {
    post_result(command_code::append,
                run_open_file_dialog(file_kind::worksheet, message::insert_caption, after_choice::stay));
}

void save_configuration() {
    post_result(command_code::configsave,
                run_save_file_dialog(default_configuration_name, file_kind::configuration,
                                     message::save_configuration_caption, after_choice::stay));
}

void execute_configuration() {
    post_result(
        command_code::execute,
        run_open_file_dialog(file_kind::configuration, message::execute_configuration_caption, after_choice::stay));
    update_auto_calc_button();
}

void print() {
    if (book_window_active())
        post_result(command_code::print, print_dialog());
    else
        status_show_message(message::must_be_in_book);
}

void preview() {
    open_print_preview();
    // The images go before the repaint, which could otherwise show regions as they were drawn
    // earlier.
    discard_all_region_images();
    repaint_current_document();
    if (owner() != nullptr)
        owner()->invalidate();
}

void change_font(text_font_scope scope, command_code code) {
    post_result(code, run_text_font_dialog(scope));
    update_font_bar();
}

void change_color(int slot) {
    // The command takes three numbers in one text: the slot, the colour, and 1 to revert or 0 not
    // to. Slot 2 with colour 255 and no revert gives "2 255 0".
    if (const auto change = choose_color(slot, get_user_color(slot)))
        post_command(command_code::reset_color, format_text("%d %u %d", slot, change->color, change->revert ? 1 : 0));
}

void insert_or_delete_lines() {
    const int most_inserted = rows_below_regions();
    const int most_deleted = rows_to_next_region();
    if (most_inserted == 0 && most_deleted == 0)
        return;
    // One dialog serves both commands: a count of 3 is posted to insertline or to deleteline, as
    // its insert flag says.
    if (const auto lines = run_insert_delete_lines_dialog(most_inserted, most_deleted))
        post_result(lines->insert ? command_code::insertline : command_code::deleteline, lines->count);
}

// Says so when there is none.
bool require_unit_system() {
    if (current_unit_system() == unit_system::none)
        status_show_message(message::must_select_unit_system);
    return current_unit_system() != unit_system::none;
}

void change_dimension_names() {
    if (!require_unit_system())
        return;
    const dimension_names_result result = run_dimension_names_dialog();
    // The two answers are separate, so either can be missing without holding back the other; the
    // switch is posted ahead of the names.
    post_result(command_code::dimensions_analysis, result.switch_text);
    post_result(command_code::dimensions, result.names_text);
}

void go_to_page() {
    const std::optional<int> page = run_goto_page_dialog();
    post_result(command_code::goto_page, page);
    // The dialog is tried first; the message appears only if it gave no page and no book window is
    // active, so a dialog cancelled in a book says nothing.
    if (!page && !book_window_active())
        status_show_message(message::must_be_in_book);
}

void zoom_plot(void (*open_zoom_dialog)()) {
    // The dialog function is given no plot, so the selection has to be made before it opens.
    plot_select_whole();
    open_zoom_dialog();
}

// The function is a plain pointer, so a lambda in the table must capture nothing; arguments such
// as the plot kind are written inside it.
struct dialog_command {
    menu_id id;
    void (*perform)();
};

// Searched from the front, so the order is free as long as no id appears twice; a second entry
// would never be reached. One function may serve several ids, as run_3d_plot_format_command does
// for the surface and contour formats.
constexpr dialog_command dialog_commands[] = {
    {menu_id::save, save},
    {menu_id::save_as, save_as},
    {menu_id::insert_document, insert_document},
    {menu_id::save_configuration, save_configuration},
    {menu_id::execute_configuration, execute_configuration},
    {menu_id::associate_filename, run_data_file_dialog},
    {menu_id::print, print},
    {menu_id::print_preview, preview},
    {menu_id::page_setup, [] { post_result(command_code::print_setup, page_setup_dialog()); }},
    {menu_id::headers_footers,
     [] { post_result(command_code::header_footer, header_footer_dialog(page_part::header)); }},

    {menu_id::find, show_find_dialog},
    {menu_id::replace, show_replace_dialog},
    {menu_id::paste_special, [] { post_result(command_code::pastespecial, run_paste_special_dialog()); }},
    {menu_id::blank_lines, insert_or_delete_lines},
    {menu_id::go_to_page, go_to_page},
    {menu_id::assign_action, run_assign_action_dialog},
    {menu_id::insert_object, insert_object_dialog},
    {menu_id::links, links_dialog},

    {menu_id::change_font, [] { change_font(text_font_scope::selection, command_code::apply_fontinfo); }},
    {menu_id::change_default_font,
     [] { change_font(text_font_scope::default_font, command_code::define_default_text_font); }},
    {menu_id::apply_font_tag, show_math_style_dialog},
    {menu_id::modify_font_tag, run_modify_font_tag_dialog},

    {menu_id::matrices, show_matrix_dialog},
    {menu_id::builtin_variables, [] { post_result(command_code::set, run_builtin_variables_dialog()); }},
    {menu_id::randomize, [] { post_result(command_code::randomize, run_randomize_dialog()); }},
    {menu_id::numerical_format, run_result_format_command},
    {menu_id::insert_unit, run_insert_unit_command},
    {menu_id::insert_function, show_insert_function_dialog},
    {menu_id::unit_system, [] { post_result(command_code::units, run_unit_system_dialog()); }},
    {menu_id::dimensional_format, change_dimension_names},
    {menu_id::show_nested_regions, show_nested_regions},

    {menu_id::xy_plot_format, [] { run_plot_format_command(plot_kind::xy); }},
    {menu_id::xy_edit_format, [] { run_plot_format_command(plot_kind::xy); }},
    {menu_id::polar_plot_format, [] { run_plot_format_command(plot_kind::polar); }},
    {menu_id::polar_edit_format, [] { run_plot_format_command(plot_kind::polar); }},
    {menu_id::surface_plot_format, run_3d_plot_format_command},
    {menu_id::surface_edit_format, run_3d_plot_format_command},
    {menu_id::contour_plot_format, run_3d_plot_format_command},
    {menu_id::contour_edit_format, run_3d_plot_format_command},
    {menu_id::picture_format, run_picture_format_command},
    {menu_id::xy_crosshair, [] { open_xy_crosshair_dialog(); }},
    {menu_id::polar_crosshair, [] { open_polar_crosshair_dialog(); }},
    {menu_id::xy_zoom, [] { zoom_plot(open_xy_zoom_dialog); }},
    {menu_id::polar_zoom, [] { zoom_plot(open_polar_zoom_dialog); }},
    {menu_id::xy_title, [] { run_graph_title_dialog(graph_title_kind::xy); }},
    {menu_id::polar_title, [] { run_graph_title_dialog(graph_title_kind::polar); }},
    {menu_id::contour_title, [] { run_graph_title_dialog(graph_title_kind::contour); }},
    {menu_id::surface_title, [] { run_graph_title_dialog(graph_title_kind::surface); }},
    {menu_id::xy_axis_labels, [] { run_axis_label_dialog(); }},

    {menu_id::zoom, [] { post_result(command_code::zoom, run_zoom_dialog()); }},
    {menu_id::background_color, [] { change_color(user_color_slot::background); }},
    {menu_id::text_color, [] { change_color(user_color_slot::text); }},
    {menu_id::equation_color, [] { change_color(user_color_slot::equation); }},
    {menu_id::annotation_color, [] { change_color(user_color_slot::annotation); }},
};

} // namespace

bool run_dialog_command(menu_id id) {
    const auto* command = std::ranges::find(dialog_commands, id, &dialog_command::id);
    // False leaves the command to the caller; true says only that the function ran, not that the
    // user confirmed a dialog.
    if (command == std::end(dialog_commands))
        return false;
    command->perform();
    return true;
}

// The local scope stores the dialog's format and posts a calculation, the defaults scope only
// resets the defaults, and any other scope does all three. A cancelled dialog does nothing, and in
// manual mode the calculation is left out.
void run_plot_format_command(plot_kind kind) {
    const auto scope = run_xy_format_dialog(kind);
    if (scope && scope != plot_format_scope::defaults)
        store_dialog_plot_format();
    if (scope && scope != plot_format_scope::local)
        reset_plot_format_defaults();
    if (scope && scope != plot_format_scope::defaults && !manual_mode_flag())
        post_command(command_code::calculate);
}

void run_3d_plot_format_command() {
    // A switch between surface and contour leads straight on to the other kind's dialog.
    while (const auto result = run_surface_format_dialog()) {
        // Posted on each pass, so a switch of kind sends its own command before the next dialog
        // opens.
        post_command(result->contour ? command_code::contourformat : command_code::surfaceformat, result->text);
        if (!manual_mode_flag())
            post_command(command_code::calculate);
        // A text equal to change_plot_kind_text means that the other kind was asked for, so the
        // loop goes round; any other text ends it, as does a cancelled dialog.
        if (result->text != change_plot_kind_text)
            break;
    }
}

void run_picture_format_command() {
    post_result(command_code::sketchformat, run_picture_format_dialog());
}

void run_insert_unit_command() {
    // Checked before the selection, so a user who meets neither condition hears only about the
    // unit system.
    if (!require_unit_system())
        return;
    if (selection_accepts_unit())
        post_result(command_code::insertunit, run_insert_unit_dialog());
    else
        status_show_message(message::unit_needs_placeholder);
}

void run_result_format_command() {
    post_result(command_code::format, run_result_format_dialog());
}

void show_nested_regions() {
    // Opens no dialog itself: the caption goes along as the text of the command.
    post_command(command_code::showshadow, message_text(message::rule_popup_caption));
}

} // namespace solvane
