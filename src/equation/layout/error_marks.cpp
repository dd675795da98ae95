// The room for error messages, and their frames and pointers.
#include "equation/layout/error_marks.h"

#include "core/base/messages.h"
#include "core/documents/draw_origin.h"
#include "core/tree/expr_node.h"
#include "equation/layout/paint.h"
#include "graphics/draw/draw_marks.h"
#include "graphics/draw/draw_outlines.h"
#include "graphics/draw/draw_text.h"

#include <algorithm>
#include <vector>

namespace solvane {

namespace {

// From the innermost, which is the oldest, outwards.
std::vector<expr_node*> error_nodes(const expr_node& root) {
    std::vector<expr_node*> errors;
    // Errors form a chain of right links under the root, the newest outermost. Root, e3, e2, e1,
    // expression yields e1, e2, e3 after the reversal. An error without a right operand ends the
    // walk, so callers may dereference right.
    for (expr_node* node = root.right; node != nullptr && is_error_kind(node->kind) && node->right != nullptr;
         node = node->right)
        errors.push_back(node);
    std::ranges::reverse(errors);
    return errors;
}

message message_of(const expr_node& error) {
    return static_cast<message>(error.small_value);
}

// A message is shown once, by the oldest error that has it.
const expr_node& first_with_message(const std::vector<expr_node*>& errors, const expr_node& error) {
    // The error itself must already be in the list: the result of the search is dereferenced
    // without a test for the end.
    return **std::ranges::find(errors, error.small_value, &expr_node::small_value);
}

// Null when the error names no node of this equation.
const expr_node* offender_of(const expr_node& error) {
    // The left link is a reference to the node at fault and not an operand, so it counts only if
    // that node is found in the expression under the error.
    return error.left != nullptr && expr_tree_contains(error.left, error.right) ? error.left : nullptr;
}

bool is_shown_by_inverting(const expr_node& error) {
    // An undefined name without an offender in this equation has nothing to invert and falls back
    // to a message in a frame.
    return message_of(error) == message::undefined && offender_of(error) != nullptr;
}

draw_rect message_frame(const expr_node& error, const glyph_metrics& font) {
    const box& place = error.layout_box;
    const int width = text_width(message_text(message_of(error))) + 2 * font.width;
    // The frame fills the lowest rows of the error's box: a bottom of 100 and a font height of 16
    // give rows 82 to 100.
    return {place.bottom - font.height - 2, place.left, place.bottom, place.left + width};
}

void draw_message(const expr_node& error, const glyph_metrics& font) {
    const draw_rect frame = message_frame(error, font);
    // Clears what already lies there, including pointers that pass behind to lower frames, so that
    // the text stays readable.
    erase_region_background(frame);
    draw_rect_lines(frame.top, frame.left, frame.bottom, frame.right);
    move_to_at_origin(frame.bottom - font.descent - 1, frame.left + font.width);
    text_at_origin(message_text(message_of(error)));
}

// Just under the offender's baseline, or under the edge of a picture or plot.
sheet_point pointer_tip(const expr_node* offender, const glyph_metrics& font) {
    if (offender == nullptr)
        return {1, font.width / 2};
    const box& place = offender->layout_box;
    if (is_graphic_kind(offender->kind))
        return {place.bottom + 1, place.left + font.width};
    return {place.anchor_row + 1, place.anchor_column};
}

// Straight down from the offender into the frame, or down and then across to its side.
void draw_pointer(const expr_node* offender, const draw_rect& frame, const glyph_metrics& font) {
    const auto [tip, column] = pointer_tip(offender, font);
    if (column >= frame.left && column <= frame.right) {
        fill_block({tip, column, frame.top, column + 1});
        return;
    }
    const int middle = (frame.top + frame.bottom) / 2;
    fill_block({tip, column, middle, column + 1});
    // Minimum and maximum serve both sides. For a frame from column 10 to 60, an offender at 80
    // gives a stroke from 60 to 81, and one at 4 a stroke from 4 to 10.
    fill_block({middle, std::min(column, frame.right), middle + 1, std::max(column + 1, frame.left)});
}

} // namespace

void layout_error_chain(const node_context& root) {
    const std::vector<expr_node*> errors = error_nodes(root.node);
    std::vector<expr_node*> with_text;
    for (expr_node* error : errors) {
        box& own = error->layout_box;
        // Each box starts as a copy of the one inside it, which must be final by then; hence the
        // order from oldest to newest. Every new message thus lands under the earlier ones.
        own = error->right->layout_box;
        if (is_shown_by_inverting(*error))
            continue;
        // Must come before the search below, which relies on finding the error in the list. A
        // repeated message finds the older error and reserves no further room.
        with_text.push_back(error);
        if (&first_with_message(with_text, *error) == error) {
            own.bottom += 2 * root.font.height;
            own.right = std::max(own.right, text_width(message_text(message_of(*error))) + 3 * root.font.width);
        }
    }
}

void draw_error_markers(const node_context& root) {
    std::vector<const expr_node*> inverted;
    for (const expr_node* error : error_nodes(root.node)) {
        // Several errors can name the same node, and inverting it a second time would undo the
        // first.
        if (is_shown_by_inverting(*error) && std::ranges::find(inverted, error->left) == inverted.end()) {
            inverted.push_back(error->left);
            invert_region_frame(moved_by(error->left->layout_box, get_draw_origin()));
        }
    }
    draw_error_texts(root);
}

// The frames go last: a pointer to a lower one passes behind those above it.
void draw_error_texts(const node_context& root) {
    std::vector<expr_node*> with_text;
    for (expr_node* error : error_nodes(root.node)) {
        if (!is_shown_by_inverting(*error))
            with_text.push_back(error);
    }
    if (with_text.empty())
        return;
    set_draw_color(color_index::red);
    // An error that repeats a message points to the frame of the oldest one, so two offenders with
    // the same message share one frame with two lines.
    for (const expr_node* error : with_text)
        draw_pointer(offender_of(*error), message_frame(first_with_message(with_text, *error), root.font), root.font);
    for (const expr_node* error : with_text) {
        if (&first_with_message(with_text, *error) == error)
            draw_message(*error, root.font);
    }
    set_draw_color(color_index::equation);
}

} // namespace solvane
