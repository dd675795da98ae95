// Commands on a whole document: calculating, settings, loading and saving.

#include "core/commands/document_commands.h"

#include "books/section_cache.h"
#include "core/base/busy.h"
#include "core/base/messages.h"
#include "core/base/scoped_value.h"
#include "core/base/status_bar.h"
#include "core/commands/arguments.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/documents/opening.h"
#include "core/documents/repaint.h"
#include "core/documents/view.h"
#include "core/files/data_files.h"
#include "core/files/worksheet_file.h"
#include "core/regions/active_region.h"
#include "core/regions/region_list.h"
#include "core/tree/eqn_region.h"
#include "core/tree/expr_node.h"
#include "eval/recalc/recalculation.h"
#include "eval/recalc/solve_blocks.h"
#include "eval/values/builtin_variables.h"
#include "eval/values/eval_state.h"
#include "graphics/draw/draw_state.h"
#include "graphics/print/page_layout.h"
#include "graphics/print/printer_setup.h"
#include "platform/files.h"

namespace solvane {
namespace {

// Calculates, configures, loads and saves whole documents. Calculation goes through
// `recalculate_pass`, which walks the regions twice so that global definitions are ready before
// the equations that use them. Both calculating commands switch manual mode off for a limited
// scope and show the real mode in the status bar afterwards. Loading, saving and appending return
// whether they succeeded, and the result of the last save is also kept here for
// `last_save_succeeded`, because a posted command returns nothing.
bool save_succeeded = false;

enum class pass { global_definitions, all_equations };

void show_calculation_mode() {
    status_set_mode(document_at().manual_mode ? status_mode::blank : status_mode::automatic);
}

void recalculate_pass(pass which, bool everything) {
    for (region_record& region : regions_of(this_document)) {
        eqn_region* equation = region.data.equation();
        // Tested before each region, so an interrupted calculation leaves the remaining regions as
        // they were.
        if (eval_state.stopped)
            return;
        if (equation == nullptr || is_switched_off(equation))
            continue;
        if (which == pass::global_definitions && !node_is(equation_top_expression(equation), node_kind::globeq))
            continue;
        // Without this a region that counts as calculated would keep that mark when it is handed
        // on.
        if (everything)
            equation->flags.calculated = false;
        recalculate_region(equation);
    }
}

void set_right_margin_at_crosshair() {
    if (!in_blank_space()) {
        status_show_message(message::margin_needs_blank_space);
        return;
    }
    // The margin is set even when there is no printer; only the message in inches depends on one.
    // A negative value from `right_margin_inches` means that the margin lies beyond the page.
    page_set_right_edge(this_document, cross_col());
    if (!printer_available())
        return;
    if (const double inches = right_margin_inches(this_document, cross_col()); inches >= 0)
        status_show_text(format_message(message::right_margin_set, inches));
    else
        status_show_message(message::right_margin_beyond_page);
}

} // namespace

void calculate_command() {
    eqn_region* const edited = editing.active_region_data.equation();
    if (edited != nullptr && !is_switched_off(edited)) {
        // Assigns the whole set of flags, so every flag other than `calculated` returns to its
        // default.
        edited->flags = {.calculated = true};
        recalc_changed_region(edited);
    }
    {
        // Lifts manual mode for this repaint only, which lets the visible regions that are waiting
        // be calculated as they are drawn.
        const scoped_value calculating(document_at().manual_mode, false);
        repaint_current_document();
    }
    show_calculation_mode();
    if (equation_top_kind_is(edited, node_kind::plot))
        edited->flags.needs_layout = true;
}

void recalculate_document(bool everything) {
    // The regions of a file are all calculated when they are first shown.
    if (worksheet_reading.loading_document)
        return;
    {
        const busy_section busy;
        const scoped_value calculating(document_at().manual_mode, false);
        // The solve blocks are scanned afresh before the first region is calculated, so both
        // passes work with current blocks.
        invalidate_solve_block_scan();
        scan_solve_blocks();
        recalculate_pass(pass::global_definitions, everything);
        recalculate_pass(pass::all_equations, everything);
        if (!is_printing())
            refresh_document_view();
    }
    // Must stay outside the block above: inside it manual mode is off, and the status would read
    // automatic for every document.
    show_calculation_mode();
}

void recalculate_if_automatic() {
    if (!document_at().manual_mode)
        recalculate_document(false);
}

void set_builtin_variables(std::string_view text) {
    bool results_affected = false;
    for (text_scanner fields(text); !fields.at_end();) {
        // Kept before the pair is read, so the error can quote the text from the faulty pair
        // onwards. Pairs before it stay set, and still cause a recalculation if one of them was
        // `origin` or `tol`.
        const std::string rest(trim_blanks(fields.rest()));
        const std::optional<builtin_variable> variable = find_builtin_variable_name(fields.word(), false);
        const std::optional<double> value = fields.real();
        if (!variable || !value) {
            show_error_message(message::unknown_variable, rest.c_str());
            break;
        }
        set_builtin_variable(*variable, *value);
        results_affected =
            results_affected || variable == builtin_variable::origin || variable == builtin_variable::tol;
    }
    if (results_affected)
        recalculate_document(true);
    ++editing.cursor_moved_count;
}

void set_right_margin_command(std::string_view text) {
    const int request = integer_argument(text);
    // Clearing a margin that is not set only gives a message and queues no redraw.
    if (request == 0 && page_get_right_edge(this_document) == 0) {
        status_show_message(message::right_margin_not_set);
        return;
    }
    if (request == 0)
        page_set_right_edge(this_document, 0);
    else if (request == 1)
        set_right_margin_at_crosshair();
    queue_command_front(command_code::redraw);
}

bool load_document_command(int doc, std::string_view path) {
    // Makes `doc` the current document until the function returns, so `this_document` below means
    // `doc`.
    const document_scope scope(doc);
    close_data_files();
    clear_document(this_document);
    return open_document_file(this_document, path);
}

bool save_document_command(int doc, std::string_view path) {
    // The result is stored even when the document is not in use and nothing was written. On
    // failure the name and the changed mark are left alone.
    save_succeeded = (doc == this_document || document_in_use(doc)) && save_worksheet_file(doc, path, false);
    if (!save_succeeded)
        return false;
    // Takes the path as found on disk, or the given one if the search finds nothing. This comes
    // before the cache entry is dropped, because `doc_full_path` must already give the new name.
    name_document(doc, platform::find_file(path).value_or(std::string(path)));
    set_doc_unchanged(doc, true);
    // Edits kept for the section that was there belong to what the file held before.
    if (doc_kind(doc) == document_kind::book)
        drop_cache_entry(doc_full_path(doc));
    return true;
}

bool append_file_command(int doc, std::string_view path) {
    if (!in_blank_space()) {
        show_error_message(message::needs_insertion_point);
        return false;
    }
    return insert_file_at_cross(doc, path);
}

bool last_save_succeeded() {
    return save_succeeded;
}

} // namespace solvane
