// Filling, emptying and closing document slots.

#include "core/documents/opening.h"

#include "core/base/messages.h"
#include "core/base/paths.h"
#include "core/base/status_bar.h"
#include "core/base/stream.h"
#include "core/commands/command_queue.h"
#include "core/commands/undo.h"
#include "core/documents/document.h"
#include "core/documents/repaint.h"
#include "core/documents/scrolling.h"
#include "core/documents/view.h"
#include "core/files/data_files.h"
#include "core/files/settings.h"
#include "core/files/worksheet_file.h"
#include "core/regions/active_region.h"
#include "core/regions/marked_regions.h"
#include "core/regions/region_ids.h"
#include "core/regions/region_kind.h"
#include "core/regions/region_list.h"
#include "equation/edit/cursor.h"
#include "equation/edit/equation_region.h"
#include "equation/edit/undo.h"
#include "eval/recalc/solve_blocks.h"
#include "eval/symbolic/rule_settings.h"
#include "graphics/draw/draw_state.h"
#include "graphics/draw/draw_text.h"
#include "graphics/fonts/font_styles.h"
#include "graphics/print/page_layout.h"
#include "shell/services.h"
#include "text/text_editor.h"

#include <algorithm>
#include <vector>

namespace solvane {
namespace {

void free_current_regions() {
    clear_eqn_cursor();
    discard_undo_copy();
    leave_text_region();
    discard_undo_buffer();
    // The scratch document only borrows the list that it shows.
    if (current_document() != scratch_document_index())
        free_region_list(this_document);
    editing = {};
    invalidate_solve_block_scan();
}

const region_record* nth_author_region(int ordinal) {
    for (const region_record& region : regions_of(this_document)) {
        if (region_is_authors(&region) && --ordinal == 0)
            return &region;
    }
    return nullptr;
}

void show_from_row(int top, int crosshair_row) {
    document_slot& slot = document_at();
    slot.visible_box = offset_box(top, 0, slot.window_box);
    slot.cross = {crosshair_row, home_position.column};
    if (slot.window_box.bottom > 0) // else the window has yet to tell its size
        clamp_crosshair(this_document, crosshair_row, home_position.column);
    update_scroll_bars(this_document);
    status_set_page(current_page_number(this_document));
}

void place_view(const open_request& request) {
    if (request.top_row)
        show_from_row(*request.top_row, *request.top_row + home_position.row);
    else if (const region_record* region = nth_author_region(std::max(request.author_region, 0)))
        show_from_row(std::max(region->bounds.top, 0), region->bounds.top - home_position.row);
    else
        show_from_row(0, home_position.row);
}

void pass_on_companionship(int closing) {
    for (int doc = 0; doc < window_slot_count; ++doc) {
        if (doc != closing && document_in_use(doc) && doc_kind(doc) == document_kind::worksheet) {
            make_companion(doc);
            return;
        }
    }
}

// The regions after the crosshair, out of their list while a file is inserted above them.
struct detached_regions {
    std::vector<region_record*> regions;
    int rows_below_previous = 0;
};

detached_regions split_list_at_cross() {
    region_record* head = rcbl_first_record(this_document);
    while (head != nullptr && !box_precedes(cross_box(this_document), head->bounds))
        head = head->next;
    if (head == nullptr)
        return {};

    detached_regions tail;
    tail.rows_below_previous = head->bounds.anchor_row - (head->prev != nullptr ? head->prev->bounds.anchor_row : 0);
    for (region_record& region : region_range{head})
        tail.regions.push_back(&region);
    for (region_record* region : tail.regions)
        rcbl_unlink(region);
    return tail;
}

void rejoin_list_at_cross(const detached_regions& tail, bool inserted) {
    if (tail.regions.empty())
        return;
    int shift = 0;
    if (inserted) {
        const int new_row = regions_bounding_box(this_document)->bottom + tail.rows_below_previous;
        shift = round_up_to_grid(new_row - tail.regions.front()->bounds.anchor_row);
    }
    for (region_record* region : tail.regions) {
        move_box(shift, 0, region->bounds);
        rcbl_append(this_document, region);
    }
    rcbl_seek(this_document, tail.regions.front());
}

} // namespace

bool open_document(int doc, const open_request& request) {
    const document_scope scope(doc);
    if (request.source != nullptr) {
        if (!request.path.empty())
            name_document(this_document, request.path);
        read_worksheet(this_document, *request.source);
    } else if (!request.path.empty()) {
        const std::string path = platform::find_file(request.path).value_or(request.path);
        name_document(this_document, path);
        if (!open_worksheet_file(this_document, path)) {
            clear_document(this_document);
            return false;
        }
    }
    place_view(request);
    refresh_document_view();
    // Settings read with the worksheet, such as its margins, may have asked for the redraw just done.
    if (!settings_reading())
        lighten_queued_redraw();
    set_doc_unchanged(this_document, true);
    update_auto_calc_button();
    return true;
}

bool open_document_file(int doc, std::string_view path) {
    return open_document(doc, {.path = std::string(path)});
}

void name_document(int doc, std::string_view path) {
    const path_parts parts = split_path(platform::full_path_of_file(path));
    set_doc_path(doc, parts.name, parts.directory);
}

void clear_document(int doc) {
    const document_scope scope(doc);
    free_current_regions();
    document_slot& slot = document_at();
    slot.file_name.clear();
    slot.unchanged = true;
    slot.row_limit = 0;
    slot.column_limit = 0;
    show_from_row(0, home_position.row);
    erase_document_window();
    update_caret_position(this_document);
}

void reinit_document_slot(int doc) {
    doc = resolve_document(doc);
    const box window = document_at(doc).window_box;
    const int screen_width = zoom_length(doc, window.right);
    const int screen_height = zoom_length(doc, window.bottom);
    free_document_contents(doc);
    initialise_document_slot(doc);

    document_at().window_box = {.bottom = screen_height, .right = screen_width};
    set_document_zoom_mapping();
    show_from_row(0, home_position.row);
    set_doc_ready(doc);
}

void free_document_contents(int doc) {
    const document_scope scope(doc);
    ovelin_close_document();
    free_current_regions();
    close_data_files();
    set_doc_path(this_document, {}, {});
    free_font_styles();
    clear_header_footer_texts(this_document);
}

void close_document(int doc) {
    doc = resolve_document(doc);
    if (!document_in_use(doc))
        return;
    if (doc_kind(doc) == document_kind::companion)
        pass_on_companionship(doc);
    free_document_contents(doc);
    document_at(doc).in_use = false;
    if (doc == current_document()) {
        status_set_page(0);
        abandon_current_document();
    }
}

bool insert_file_at_cross(int doc, std::string_view path) {
    const document_scope scope(doc);
    const std::string name(path);
    std::optional<stream> file = open_input_file(name);
    if (!file) {
        show_error_message(message::cannot_open_document, name.c_str());
        return false;
    }
    unmark_regions();
    const int gap = round_up_to_grid(2 * font_height());
    const detached_regions tail = split_list_at_cross();
    append_worksheet(*file, {cross_row() + gap, 0});
    rejoin_list_at_cross(tail, editing.marked_first != nullptr);

    invalidate_solve_block_scan();
    const dependent_marking_batch batch;
    for (region_record* region : marked_regions())
        invalidate_placed_region(*region);
    return true;
}

} // namespace solvane
