// What a double click in a document does.

#include "shell/double_click.h"

#include "core/base/text.h"
#include "core/commands/command_queue.h"
#include "core/commands/editing_commands.h"
#include "core/documents/document.h"
#include "core/regions/region_list.h"
#include "core/tree/expr_node.h"
#include "equation/edit/cursor_moves.h"
#include "equation/edit/cursor_queries.h"
#include "equation/edit/editor_state.h"
#include "eval/units/insert_unit.h"
#include "exchange/objects.h"
#include "plots/plot_format.h"
#include "plots/plot_tools.h"
#include "shell/dialog_commands.h"
#include "shell/editing_rights.h"
#include "shell/shell_state.h"
#include "text/text_editor.h"

namespace solvane {
namespace {

bool plot_is_being_zoomed() {
    const plot_mouse_mode mode = get_plot_mouse_mode();
    return mode >= plot_mouse_mode::zoom_open && mode <= plot_mouse_mode::polar_full_view;
}

bool is_picture(node_kind kind) {
    return kind == node_kind::sketch || kind == node_kind::bitmap || kind == node_kind::picture ||
           kind == node_kind::metafile;
}

bool open_evaluation_dialog() {
    if (units_placeholder_selected(false))
        run_insert_unit_command();
    else if (!cursor_on_name())
        run_result_format_command();
    else
        return false;
    return true;
}

// True when the click has been dealt with.
bool open_equation_dialog(node_kind top) {
    if (top == node_kind::compute)
        return open_evaluation_dialog();

    if (top == node_kind::surface) {
        if (get_cursor_kind() == node_kind::surface)
            run_3d_plot_format_command();
    } else if (top == node_kind::plot) {
        run_plot_format_command(plot_kind::xy);
    } else if (is_picture(top)) {
        if (book_window_active())
            return false;
        run_picture_format_command();
    } else {
        const region_record* region = rcbl_current(this_document);
        if (region == nullptr || region->nested_list == 0 || region_has_action())
            return false;
        show_nested_regions();
    }
    return true;
}

void follow_book_action(platform::point at, bool handled) {
    const std::string place = format_text("%d %d", at.x, at.y);
    if (region_has_action() || !handled) {
        post_command(command_code::mousepick, place);
        post_command(command_code::follow_region_action, place);
    } else {
        post_command(command_code::book_noop, place);
    }
}

void widen_selection() {
    if (text_region_active())
        post_command(command_code::wordselect, "1 0");
    else if (cursor_on_name())
        eqn_cursor_up();
}

} // namespace

void handle_double_click(platform::point at, platform::mouse_button button) {
    const bool left = button == platform::mouse_button::left;
    if (shell.help_mode || (left && plot_is_being_zoomed()))
        return;

    bool handled = false;
    if (const auto top = equation_region_active() ? get_cursor_region_kind() : std::nullopt) {
        if (top == node_kind::gui)
            return activate_object(*cursor_top_expression(), left ? object_verb::primary : object_verb::secondary);
        handled = left ? open_equation_dialog(*top) : top == node_kind::surface || top == node_kind::plot;
    }
    if (book_window_active())
        follow_book_action(at, handled);
    if (left && !shell.popup_shown)
        widen_selection();
}

} // namespace solvane
