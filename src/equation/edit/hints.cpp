// Choosing the hint for the place where the cursor stands.
#include "equation/edit/hints.h"

#include "core/base/messages.h"
#include "core/base/status_bar.h"
#include "equation/edit/keys.h"
#include "equation/syntax/tree_queries.h"
#include "equation/syntax/tree_shapes.h"
#include "plots/plot3d_format.h"
#include "plots/plot_format.h"
#include "plots/plot_nodes.h"
#include "resources/message.h"

#include <optional>

namespace solvane {

namespace {

// Walks up from the cursor node to the nearest operator that decides the hint, and shows that hint
// on the status bar when it differs from the last one. The shared last_hint prevents a repaint
// from showing the same hint again, and lets leaving the editor recognise its own message. A plot
// chooses among its axis hints, a surface by its format, and other operators by a table of their
// two operands. Updating has to follow the painting of the equation, and a reset makes the next
// hint count as new.
struct editor_hint {
    const expr_node* node = nullptr; // where it was chosen; never read
    message text = message::none;

    // The node counts as well as the text, so going from one denominator to another shows the same
    // message again. The pointer is compared but not followed, so it may outlive its node.
    friend bool operator==(const editor_hint&, const editor_hint&) = default;
};

editor_hint last_hint;

// The hints for an operator's two operands; `none` leaves the status bar as it is.
struct operand_hints {
    node_kind kind;
    message left;
    message right;
};

// An operator without a row does not end the search, which goes on to the operators above it.
constexpr operand_hints hint_table[] = {
    {node_kind::sqrt, message::none, message::in_radical},
    {node_kind::absval, message::none, message::in_absolute_value},
    {node_kind::ovalue, message::none, message::place_for_units},
    {node_kind::divide, message::in_numerator, message::in_denominator},
    {node_kind::power, message::none, message::in_exponent},
    {node_kind::subscript, message::none, message::in_subscript},
};

// A limit's hint depends on whether the plot filled it in.
struct axis_hints {
    // The hint for a place in the axis list where an expression is still to be typed; the next
    // field is for a finished one.
    message expressions;
    message another_expression;
    message automatic_upper;
    message typed_upper;
    message automatic_lower;
    message typed_lower;
};

constexpr axis_hints xy_hints{message::place_for_plot_expressions, message::another_plot_expression,
                              message::data_upper_bound,           message::axis_upper_bound,
                              message::data_lower_bound,           message::axis_lower_bound};
constexpr axis_hints angle_hints{message::angle_expressions, message::another_angle_expression,
                                 message::data_upper_bound,  message::axis_upper_bound,
                                 message::data_lower_bound,  message::axis_lower_bound};
constexpr axis_hints radius_hints{message::radius_expressions,      message::another_radius_expression,
                                  message::radial_data_upper_bound, message::radial_axis_upper_bound,
                                  message::radial_data_lower_bound, message::radial_axis_lower_bound};

void show_editor_hint(const editor_hint& hint) {
    // Repainting with the cursor in the same place leaves the status bar alone, so a message shown
    // there in the meantime stays.
    if (hint != last_hint)
        status_show_message(hint.text);
    last_hint = hint;
}

// The cursor must be inside `plot`, and `part` is the side of the plot it is on: the left belongs
// to the y axis and the right to the x axis. In a polar plot these are the radius and the angle.
message plot_editor_hint(const expr_node* plot, side part) {
    const plot2d_nodes nodes = plot2d_axis_nodes(plot);
    const axis_nodes& axis = part == side::left ? nodes.y : nodes.x;
    const axis_hints& polar_hints = part == side::left ? radius_hints : angle_hints;
    const axis_hints& hints = plot_region_kind(plot) == plot_kind::polar ? polar_hints : xy_hints;
    const expr_node* cursor = cursor_node();
    if (has_ancestor(cursor, axis.list)) {
        // A cursor node that is not a placeholder and hangs directly on the bind node is a
        // finished expression, so the hint turns to adding another.
        const bool is_complete = !cursor->is(node_kind::null) && cursor->parent->is(node_kind::bind);
        return is_complete ? hints.another_expression : hints.expressions;
    }
    // The flag on the limit's node tells a limit that the plot filled in from a typed one.
    if (has_ancestor(cursor, axis.lower))
        return axis.lower->flags.copy_keep ? hints.automatic_lower : hints.typed_lower;
    if (has_ancestor(cursor, axis.upper))
        return axis.upper->flags.copy_keep ? hints.automatic_upper : hints.typed_upper;
    return message::plot_marker;
}

// Nothing when the place has no hint of its own.
std::optional<editor_hint> hint_at_cursor() {
    // Keeps the operand beside its parent, since the hint depends on the side from which the
    // operator was reached. In 1/(a+b) with the cursor on a, the sum has no row and the search
    // goes on to the fraction, giving the denominator hint.
    for (const expr_node* operand = cursor_node(); operand != nullptr; operand = operand->parent) {
        const expr_node* node = operand->parent;
        // Reaching the top still gives a hint, with no message. Recording it makes a later return
        // to the same denominator show its hint again.
        if (is_above_expression(node))
            return editor_hint{expr_root(cursor_node()), message::none};
        if (node->is(node_kind::plot))
            return editor_hint{cursor_node(), plot_editor_hint(node, side_of(operand))};
        if (node->is(node_kind::surface))
            return editor_hint{node, is_contour_format(node->text) ? message::contour_plot_matrix
                                                                   : message::surface_plot_matrix};
        const auto* row = std::ranges::find(hint_table, plain_kind(node->kind), &operand_hints::kind);
        if (row != std::end(hint_table)) {
            const message text = hangs_on(side::left, operand) ? row->left : row->right;
            // A `none` in the table ends the search: in the base of the power in 1/x^2 there is no
            // hint, not even that for the denominator.
            return text != message::none ? std::optional(editor_hint{node, text}) : std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

void update_editor_hint() {
    if (const std::optional<editor_hint> hint = hint_at_cursor())
        show_editor_hint(*hint);
}

void leave_editor_hint() {
    // Compares the text on the bar, so that a message put there since by something else is not
    // cleared.
    if (last_hint.text != message::none && status_text() == message_text(last_hint.text))
        status_clear_message();
    reset_editor_hints();
}

void reset_editor_hints() {
    last_hint = {};
}

} // namespace solvane
