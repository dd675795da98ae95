// Setting up a document slot, and changing the current document. Several modules keep the current
// document's state in a struct of their own; this is the one place where those are swapped.

#include "core/documents/document.h"

#include "core/base/paths.h"
#include "core/base/status_bar.h"
#include "core/commands/undo.h"
#include "core/documents/draw_origin.h"
#include "core/files/data_files.h"
#include "core/regions/active_region.h"
#include "core/regions/region_list.h"
#include "equation/edit/editor_state.h"
#include "equation/results/result_format.h"
#include "eval/recalc/solve_blocks.h"
#include "eval/symbolic/rule_settings.h"
#include "eval/units/dimensions.h"
#include "eval/units/unit_systems.h"
#include "eval/values/builtin_variables.h"
#include "eval/values/random_numbers.h"
#include "graphics/draw/draw_state.h"
#include "graphics/fonts/font_styles.h"
#include "graphics/print/page_layout.h"
#include "plots/plot_format.h"
#include "text/text_editor.h"

#include <array>
#include <utility>

namespace solvane {
namespace {

constexpr int new_slot_inches = 100;
constexpr double default_line_inches = 6.1;
constexpr double default_margin_inches = 1.2;

// What a document keeps while another one is current.
struct parked_state {
    editing_state editing;
    eqn_editor_state equation_editor;
    status_bar_state status;
    result_format_settings result_format;
    sheet_point draw_origin;
    undo_state undo;
    crosshair_size crosshair;
};

struct switching_state {
    int cur_doc = no_document;
    int entered_scratch_from = no_document;
    std::array<parked_state, document_slot_count> parked;
};

switching_state switching;

parked_state& parked_state_of(int doc) {
    return switching.parked[static_cast<std::size_t>(doc)];
}

void park(int doc) {
    parked_state& state = parked_state_of(doc);
    state.editing = editing;
    save_eqn_editor_state(state.equation_editor);
    state.status = save_status_state();
    numfmt_save_settings(state.result_format);
    state.draw_origin = get_draw_origin();
    text_edit_state_save(doc);
    state.undo = std::move(region_undo);
    state.crosshair = get_crosshair_size();
}

void install(int doc) {
    parked_state& state = parked_state_of(doc);
    editing = state.editing;
    restore_eqn_editor_state(state.equation_editor);
    restore_status_state(state.status);
    numfmt_restore_settings(state.result_format);
    set_draw_origin(state.draw_origin);
    text_edit_state_restore(doc);
    region_undo = std::move(state.undo);
    set_crosshair_size(state.crosshair);

    const document_slot& slot = document_at(doc);
    if (slot.kind != document_kind::book && !slot.directory.empty())
        change_directory(slot.directory);
    set_draw_color(color_index::equation);
}

void reset_slot_record(int doc) {
    document_slot& slot = document_at(doc);
    const document_kind kind = slot.kind;
    slot = {};
    slot.in_use = true;
    slot.kind = kind;
    slot.row_limit = new_slot_inches * units_per_inch_y;
    slot.column_limit = new_slot_inches * units_per_inch_x;
    slot.cross = home_position;
    slot.directory = platform::get_current_directory();
}

void reset_page_layout(int doc) {
    const auto line_width = static_cast<int>(default_line_inches * units_per_inch_x);
    page_set_origin_x(doc, grid_step_x);
    page_set_right_edge(doc, grid_step_x + snap_to_grid({0, line_width}).column);
    page_set_left_margin(doc, default_margin_inches);
    page_set_top_margin(doc, default_margin_inches);
    page_set_bottom_margin(doc, default_margin_inches);
}

void reset_parked_state(int doc) {
    parked_state& state = parked_state_of(doc);
    state = {};
    state.status.mode = status_mode::automatic;
    init_eqn_editor_state(state.equation_editor);
    text_edit_state_reset(doc);
    free_default_plot_formats(doc);
}

void reset_current_settings() {
    reset_dimension_names();
    reset_unit_system();
    install_default_builtin_variables();
    reset_random_seed();
    close_data_files();
    ovelin_reset_document();
    reset_font_styles();
}

int first_free_slot() {
    for (int doc = 0; doc < window_slot_count; ++doc) {
        if (!document_in_use(doc))
            return doc;
    }
    return no_document;
}

} // namespace

int current_document() {
    return switching.cur_doc;
}

void abandon_current_document() {
    switching.cur_doc = no_document;
    editing = {};
    eqn_editor = {};
    region_undo = {};
    invalidate_solve_block_scan();
}

int select_document(int doc) {
    const int previous = switching.cur_doc;
    if (doc == previous || (doc != no_document && !document_in_use(doc)))
        return previous;
    if (previous != no_document)
        park(previous);
    abandon_current_document();
    switching.cur_doc = doc;
    if (doc != no_document)
        install(doc);
    return previous;
}

document_scope::document_scope(int doc) : previous_(current_document()) {
    if (doc != this_document)
        select_document(doc);
}

document_scope::~document_scope() {
    select_document(previous_);
}

int new_document_slot(bool scratch) {
    const int doc = scratch ? scratch_document_index() : first_free_slot();
    if (doc == no_document)
        return no_document;
    set_doc_kind(doc, document_kind::worksheet);
    initialise_document_slot(doc);
    if (scratch)
        return doc;

    if (find_doc_of_kind_1() != no_document)
        make_companion(doc);
    document_at(doc).row_limit = doc_row_limit(doc);
    document_at(doc).column_limit = doc_col_limit(doc);
    return doc;
}

void initialise_document_slot(int doc) {
    doc = resolve_document(doc);
    if (doc == current_document())
        select_document(no_document); // so that the fresh state is installed
    reset_slot_record(doc);
    reset_parked_state(doc);
    select_document(doc);
    reset_page_layout(doc);
    reset_current_settings();
}

void enter_scratch_document(int list) {
    constexpr int scratch = scratch_document_index();
    if (current_document() != scratch)
        switching.entered_scratch_from = current_document();
    const bool manual = document_at().manual_mode;
    if (!document_in_use(scratch))
        new_document_slot(true);
    select_document(scratch);
    document_at().manual_mode = manual;
    redirect_region_lists(list);
}

void leave_scratch_document(int doc) {
    redirect_region_lists(0);
    const int remembered = std::exchange(switching.entered_scratch_from, no_document);
    if (current_document() != scratch_document_index())
        return;   // there is nothing to leave
    editing = {}; // it points into a list that its region may free at any time
    // Only a document with a window is a place to go back to.
    select_document(doc >= 0 && doc < window_slot_count && document_in_use(doc) ? doc : remembered);
}

} // namespace solvane
