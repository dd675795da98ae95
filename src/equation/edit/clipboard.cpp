// A part of an equation goes to the clipboard as a one-equation region and a bitmap; a result goes as text.
#include "equation/edit/clipboard.h"

#include "core/base/messages.h"
#include "core/base/status_bar.h"
#include "core/base/stream.h"
#include "core/commands/editing_commands.h"
#include "core/documents/document.h"
#include "core/documents/draw_origin.h"
#include "core/documents/scrolling.h"
#include "core/files/region_buffer.h"
#include "core/regions/active_region.h"
#include "core/regions/marked_regions.h"
#include "core/regions/region_moves.h"
#include "core/regions/region_paste.h"
#include "core/tree/matrix_template.h"
#include "core/tree/tree_walk.h"
#include "equation/edit/book_locks.h"
#include "equation/edit/equation_region.h"
#include "equation/edit/keys.h"
#include "equation/layout/layout.h"
#include "equation/layout/names.h"
#include "equation/layout/paint.h"
#include "equation/results/output_table.h"
#include "equation/syntax/tree_queries.h"
#include "equation/syntax/tree_shapes.h"
#include "exchange/clipboard.h"
#include "exchange/value_text.h"
#include "graphics/pictures/bitmap_picture.h"
#include "graphics/pictures/metafile_picture.h"
#include "resources/message.h"

#include <algorithm>
#include <array>

namespace solvane {

namespace {

bool is_result(const expr_node* node) {
    return is_one_of(node, {node_kind::ovalue, node_kind::odisp});
}

// What fails this test is copied as an empty placeholder by copy_expression and left where it is
// by eqn_cut.
bool is_movable_part(const expr_node* node) {
    return !is_graphic_node(node) && !is_definition_node(node) &&
           !is_one_of(node, {node_kind::compute, node_kind::null});
}

void copy_result(expr_node* node) {
    // A single value is copied by way of its ovalue node, so from an odisp the step goes up to the
    // parent.
    if (node->table == nullptr) {
        copy_result_to_clipboard(node->is(node_kind::odisp) ? node->parent : node);
        return;
    }
    // The text is made before the clipboard is cleared, so a selection too large to write leaves
    // the old contents in place.
    const std::optional<std::string> text = spdsht_selection_text(node);
    if (!text) {
        status_show_message(message::overflow);
        return;
    }
    clipboard_clear();
    clipboard_put_text(*text);
}

// The part's box, widened by the ink that slanted letters of its names set past it, but not beyond the equation's own
// box, whose margins leave room for that ink. The boxes must be absolute.
box inked_box_of(const eqn_region& equation, const expr_node& node) {
    // A name from 10 to 30 with ink of 1 before and 3 after widens the area to 9 and 33. If the
    // equation's box runs from 0 to 32, the right edge is then held at 32. The inner min and max
    // keep the area from becoming narrower than the node's own box.
    box area = node.layout_box;
    for_each_node(&node, [&area](const expr_node* each) {
        if (!each->is(node_kind::name))
            return;
        const ink_overhang ink = ink_overhang_of(*each);
        area.left = std::min(area.left, each->layout_box.left - ink.before);
        area.right = std::max(area.right, each->layout_box.right + ink.after);
    });
    const box& whole = equation.root->layout_box;
    area.left = std::max(area.left, std::min(whole.left, node.layout_box.left));
    area.right = std::min(area.right, std::max(whole.right, node.layout_box.right));
    return area;
}

void copy_picture_of(const expr_node* node) {
    eqn_region* equation = eqn_editor.edited_equation;
    // inked_box_of compares boxes of different nodes, which works only once they share one origin.
    make_boxes_absolute(equation);
    const box area = region_box_to_window(equation->region, inked_box_of(*equation, *node));
    // The callback paints the whole equation, and the area picks the copied part out of it. The
    // saved origin is put back when the callback ends.
    copy_window_area_to_clipboard(area, [equation] {
        const saved_draw_origin origin;
        set_origin_for_box(equation->region->bounds);
        paint_equation_region(equation);
    });
}

// False when the expression could not be written; the clipboard is then as it was.
bool copy_expression(const expr_node* node) {
    constexpr int nominal_size = 5;
    // The carrier region takes over the tree it is given and is freed below, so it gets a
    // duplicate and never the edited node. The mark is cleared on it, or the pasted part would
    // itself count as about to be replaced.
    expr_node* copy = is_movable_part(node) ? copy_expr_tree(node) : new_null_node();
    copy->flags.copy_keep = false;
    region_record carrier;
    carrier.bounds = placeholder_box(nominal_size);
    carrier.data = new_equation_region(nullptr, copy);
    stream buffer;
    const bool written = write_region_buffer(buffer, std::array{&carrier});
    // Freed whether or not the writing succeeded; only the bytes in the buffer are needed from
    // here on.
    free_equation_region(carrier.data.equation());
    if (written) {
        clipboard_clear();
        clipboard_put_regions(buffer.bytes());
        // The picture comes from the node in the equation, which has been laid out; the duplicate
        // never was.
        copy_picture_of(node);
    }
    return written;
}

void finish_with_status(message status) {
    eqn_finish_changed();
    status_show_message(status);
}

void paste_expression(const std::string& records) {
    stream buffer(records);
    expr_node* tree = read_buffer_expression(buffer);
    const bool is_expression = tree != nullptr && is_plain_expression_region(tree) && !is_graphic_node(tree);
    // An array may not go into an element of another array. The tree belongs to this function
    // until attach_tree_at_cursor takes it, so both ways out before that free it.
    if (!is_expression || (is_matrix_node(tree) && matrix_element_of(cursor_node()) != nullptr)) {
        free_expr_tree(tree);
        finish_with_status(is_expression ? message::cannot_paste_array : message::can_only_paste_expression);
    } else if (!begin_change()) {
        free_expr_tree(tree);
    } else {
        attach_tree_at_cursor(tree);
        move_cursor(tree, caret_code::end);
        eqn_finish_changed_errors();
    }
}

// `fill` gives the new region the picture that was last imported from the clipboard.
void add_picture_region(platform::extent size, void (*fill)(region_record*, int height, int width)) {
    // Older marks are removed first, because the shift at the end moves whatever is marked and is
    // meant for the new region alone.
    unmark_regions();
    const sheet_point corner = document_at().cross;
    const box bounds = moved_by({0, 0, size.height, size.width, 0, size.width / 2}, corner);
    fill(add_marked_region(bounds, region_type::equation), size.height, size.width);
    move_cross_scrolling(corner);
    mark_document_changed();
    shift_marked_right_of_zero();
}

} // namespace

void eqn_copy() {
    expr_node* node = cursor_node();
    // A region that has only just been created holds nothing worth copying, so it is dropped and
    // the clipboard stays as it is.
    if (node == nullptr || eqn_context.eqn_region_just_created) {
        eqn_drop_if_empty();
        return;
    }
    if (is_result(node))
        copy_result(node);
    else
        copy_expression(node);
    eqn_finish_changed();
}

void eqn_cut() {
    expr_node* node = cursor_node();
    if (node == nullptr) {
        show_error_message(message::cannot_edit_blank_space);
    } else if (cut_blocked_by_lock()) {
        // On a whole expression or an empty place the message is about the region, elsewhere about
        // the locked part.
        const bool is_whole = is_protected_top(node) || node->is(node_kind::null);
        finish_with_status(is_whole ? message::author_regions_are_copied : message::no_edits_allowed);
    } else if (is_result(node)) {
        // Cut on a result amounts to Copy: the tree stays, since the value comes from calculation.
        if (!deleting_regions())
            copy_result(node);
        // The tests run from left to right, and copying comes last so that the clipboard is
        // touched only when the part may really go. While regions are being deleted it is skipped,
        // and if it fails the part stays in the equation.
        eqn_finish_changed();
    } else if (!is_movable_part(node) || result_edit_refused() || !(deleting_regions() || copy_expression(node))) {
        eqn_finish_changed();
    } else if (begin_change()) {
        // begin_change may already have put a placeholder in for a marked part, so the cursor is
        // read again here instead of using node.
        select_node(replace_by_placeholder(cursor_node()));
        eqn_finish_changed_errors();
    }
}

void eqn_paste() {
    const expr_node* node = cursor_node();
    if (node == nullptr)
        return;
    // The left side of an ovalue holds the calculated value and takes no paste. Elsewhere the
    // cursor must be on an empty place or on a part marked copy_keep, so that pasting never
    // silently overwrites an unmarked operand.
    const bool is_result_slot = node->parent->is(node_kind::ovalue) && hangs_on(side::left, node);
    if (is_result_slot || (!node->is(node_kind::null) && !node->flags.copy_keep)) {
        show_error_message(message::not_on_placeholder);
        eqn_finish_changed();
    } else if (clipboard_has_value_text() || clipboard_table_size()) {
        if (!begin_change())
            return;
        paste_clipboard_number();
        eqn_drop_if_empty();
    } else if (const std::optional<std::string> records = clipboard_get_regions();
               records && records->starts_with(".PAST")) {
        paste_expression(*records);
    } else {
        eqn_drop_if_empty();
    }
}

void paste_clipboard_bitmap() {
    if (import_clipboard_bitmap())
        add_picture_region(clipboard_bitmap_size(), new_picture_region);
}

void paste_clipboard_metafile() {
    if (import_clipboard_metafile())
        add_picture_region(clipboard_metafile_size(), new_metafile_region);
}

} // namespace solvane
