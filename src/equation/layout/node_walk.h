// What layout and drawing must agree on as they walk a tree: the size at which a node is set, and the arrangement of a
// comma list. Both follow from the node's ancestors, so they are handed down the walk.
#pragma once

#include "equation/layout/metrics.h"

namespace solvane {

struct eqn_region;
struct expr_node;

enum class list_style {
    row,       // a, b, c
    column,    // the values of a vector definition, in a ruled frame
    plot_axis, // the expressions of a plot's y axis, one below the other
};

struct node_visit {
    expr_node* node = nullptr;
    bool reduced = false; // there is one reduced size: an exponent of an exponent is no smaller
    list_style list = list_style::row;
};

// What a rule of layout or drawing works on. The current font is Variables at the node's size.
struct node_context {
    eqn_region& equation;
    expr_node& node;
    node_visit visit;
    glyph_metrics font;
};

// A walk starts in the size that is selected.
[[nodiscard]] node_visit first_visit(expr_node* node);

// The visits of a node's operands; their `node` is null where there is no operand.
[[nodiscard]] node_visit left_visit(const node_visit& parent);
[[nodiscard]] node_visit right_visit(const node_visit& parent);

// Selects the node's font and reads its measures.
[[nodiscard]] node_context enter_node(eqn_region& equation, const node_visit& visit);

// A definition of a subscripted name by a list of values, which is shown as a column under the name.
[[nodiscard]] bool is_vector_definition(const expr_node& node);

// A link of a matrix, a result stack or a list other than the topmost, which arranges the whole chain.
[[nodiscard]] bool is_inner_link(const expr_node& node);

// The placeholder that ends a matrix's chain, and is never shown.
[[nodiscard]] bool ends_matrix_chain(const expr_node& node);

// An operand that the node's rules need is missing, as it may be in the middle of an edit.
[[nodiscard]] bool lacks_operand(const expr_node& node);

} // namespace solvane
