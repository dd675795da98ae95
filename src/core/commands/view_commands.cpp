// The commands on windows and the view: switching, sizing, painting, scrolling, zoom and colours.

#include "books/edited_sections.h"
#include "core/commands/arguments.h"
#include "core/commands/command_table.h"
#include "core/documents/document.h"
#include "core/documents/opening.h"
#include "core/documents/region_images.h"
#include "core/documents/repaint.h"
#include "core/documents/scrolling.h"
#include "core/documents/view.h"
#include "core/regions/active_region.h"
#include "core/tree/expr_node.h"
#include "equation/edit/editor_state.h"
#include "graphics/draw/draw_state.h"
#include "plots/plot_tools.h"

namespace solvane {
namespace {

constexpr int largest_window_side = 1 << 17;

bool scroll_bar_is_held = false;

void activate_window(std::string_view text) {
    const int doc = integer_argument(text);
    // The scratch document is current only while it shows a popup.
    if (doc == current_document() || !document_in_use(doc) || doc == scratch_document_index())
        return;
    if (doc_kind(doc) != document_kind::book)
        make_companion(doc);
    select_document(doc);
    restore_graphics_menu();
    load_plot_edit_menu(cursor_top_expression());
}

void new_window(std::string_view text) {
    const bool scratch = integer_argument(text) != 0;
    new_document_slot(scratch);
    if (!scratch)
        restore_graphics_menu();
}

void close_window(std::string_view text) {
    const int doc = integer_argument(text) != 0 ? scratch_document_index() : current_document();
    if (!document_in_use(doc))
        return;
    const document_scope scope(doc);
    end_region_editing();
    close_document(doc);
}

void reinitialise_window(std::string_view text) {
    const int doc = integer_argument(text);
    // The scratch slot has no window, and what it shows belongs to another document.
    if (!document_in_use(doc) || doc == scratch_document_index())
        return;
    end_region_editing();
    reinit_document_slot(doc);
    restore_graphics_menu();
    refresh_document_view();
}

void size_window(std::string_view text) {
    const auto [doc, height, width] = integer_arguments<3>(text);
    if (!document_in_use(doc))
        return;
    const document_scope scope(doc);
    set_doc_window_rect(doc, 0, 0, std::clamp(height, 0, largest_window_side),
                        std::clamp(width, 0, largest_window_side));
    update_scroll_bars(doc);
    ++editing.cursor_moved_count;
}

void redraw(std::string_view text) {
    const std::optional<redraw_area> area = parse_redraw_area(text);
    if (area && document_in_use(area->doc)) {
        const document_scope scope(area->doc);
        repaint_box({area->top, area->left, area->bottom, area->right});
    } else if (!area && current_document() != no_document) {
        refresh_document_view();
    }
    ++editing.cursor_moved_count;
}

void repaint_stale_regions() {
    repaint_current_document();
    ++editing.cursor_moved_count;
}

void show_regions(std::string_view text) {
    set_doc_show_regions(this_document, integer_argument(text) != 0);
    discard_all_region_images();
    refresh_document_view();
}

void reset_color(std::string_view text) {
    text_scanner fields(text);
    const int slot = fields.integer().value_or(0);
    const auto color = static_cast<color_value>(fields.long_integer().value_or(0));
    const bool use_system = fields.integer().value_or(0) != 0;
    if (slot != user_color_slot::annotation) {
        reapply_colors_all_documents(slot, color, use_system);
        return;
    }
    set_user_color(slot, color, use_system);
    if (find_doc_of_kind_1() == no_document)
        return;
    const document_scope scope(find_doc_of_kind_1());
    if (viewing_edited_section() || current_section_has_edits()) {
        discard_all_region_images();
        refresh_document_view();
    }
}

void go_to_point(std::string_view text) {
    const auto [row, column] = integer_arguments<2>(text);
    scroll_document(this_document, row, column, move_mode::absolute);
    move_cross(this_document, row, column);
    ++editing.cursor_moved_count;
}

void move_view(std::string_view text) {
    const auto [rows, columns] = integer_arguments<2>(text);
    scroll_document(this_document, rows, columns, move_mode::relative);
}

template <int Direction>
void scroll_half_a_window() {
    end_region_editing();
    scroll_document(this_document, 0, Direction * (view_width(this_document) / 2), move_mode::relative);
    ++editing.cursor_moved_count;
}

void scroll_by_bar(void (*scroll)(int), std::int64_t distance) {
    scroll_bar_is_held = true;
    scroll(static_cast<int>(std::clamp<std::int64_t>(distance, -largest_coordinate, largest_coordinate)));
}

std::int64_t times(std::string_view text, int unit) {
    return std::int64_t{integer_argument(text)} * unit;
}

// The thumb's position is a fraction of the extent, or of the view's position where that is further.
std::int64_t distance_to_thumb(std::string_view text, int extent, int position) {
    return times(text, std::max(extent, position)) / book_scroll_range - position;
}

void scroll_lines_vertically(std::string_view text) {
    scroll_by_bar(scroll_rows_limited, times(text, grid_step_y));
}

void scroll_lines_horizontally(std::string_view text) {
    scroll_by_bar(scroll_cols_limited, times(text, grid_step_x));
}

void scroll_pages_vertically(std::string_view text) {
    scroll_by_bar(scroll_rows_limited, times(text, view_height(this_document) / 2));
}

void scroll_pages_horizontally(std::string_view text) {
    scroll_by_bar(scroll_cols_limited, times(text, view_width(this_document)));
}

void follow_vertical_thumb(std::string_view text) {
    scroll_by_bar(scroll_rows_limited, distance_to_thumb(text, document_extent(this_document).bottom, view_top()));
}

void follow_horizontal_thumb(std::string_view text) {
    scroll_by_bar(scroll_cols_limited, distance_to_thumb(text, document_extent(this_document).right, view_left()));
}

void release_scroll_bar() {
    scroll_bar_is_held = false;
    refresh_offscreen_equations();
}

constexpr auto commands = std::to_array<command_entry>({
    {command_code::activatewin, activate_window},
    {command_code::newwin, new_window},
    {command_code::closewin, close_window},
    {command_code::reinit_win, reinitialise_window},
    {command_code::sizewin, size_window},
    {command_code::showshadow, show_nested_region_list},
    {command_code::hideshadow, [](std::string_view text) { end_nested_region_view(integer_argument(text, -1)); }},

    {command_code::redraw, redraw},
    {command_code::repaint_view, without_text<repaint_stale_regions>},
    {command_code::view, show_regions},
    {command_code::toggle_region_frames, [](std::string_view) { toggle_region_outlines(this_document); }},
    {command_code::zoom, [](std::string_view text) { apply_doc_zoom(integer_argument(text)); }},
    {command_code::reset_color, reset_color},

    {command_code::go_to, go_to_point},
    {command_code::goto_page, [](std::string_view text) { goto_page(integer_argument(text)); }},
    {command_code::move, move_view},
    {command_code::screenleft, without_text<scroll_half_a_window<-1>>},
    {command_code::screenright, without_text<scroll_half_a_window<1>>},
    {command_code::scroll_lines_v, scroll_lines_vertically},
    {command_code::scroll_lines_h, scroll_lines_horizontally},
    {command_code::scroll_pages_v, scroll_pages_vertically},
    {command_code::scroll_pages_h, scroll_pages_horizontally},
    {command_code::scroll_thumb_v, follow_vertical_thumb},
    {command_code::scroll_thumb_h, follow_horizontal_thumb},
    {command_code::scroll_end, without_text<release_scroll_bar>},
});

} // namespace

std::span<const command_entry> view_commands() {
    return commands;
}

bool scroll_bar_held() {
    return scroll_bar_is_held;
}

} // namespace solvane
