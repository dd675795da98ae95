// The nodes of an equation's expression tree, and the operations that create, link, copy, walk and free them.
#pragma once

#include "core/base/box.h"
#include "core/tree/node_kind.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace solvane {

struct client_object;
struct dimension_vector;
struct eqn_region;
struct plot_format;
struct solve_block_record;
struct value_record;
class spdsht;

// A copy of a node keeps only `copy_keep`.
struct expr_node_flags {
    bool parameter_use : 1 = false;   // the name refers to a parameter of the function being defined
    bool parameter : 1 = false;       // the name stands in the parameter list of a function definition
    bool is_left : 1 = false;         // linked as its parent's left operand
    bool is_right : 1 = false;        // linked as its parent's right operand
    bool shared_value : 1 = false;    // `value` belongs to a definition and is not freed with the node
    bool bound : 1 = false;           // holds its own value cell
    bool constant : 1 = false;        // `value` is the folded value of the subtree
    bool given_top : 1 = false;       // top expression of a Given region
    bool in_solve_block : 1 = false;  // top expression of a region inside a solve block
    bool units_undecided : 1 = false; // a magnitude whose operand had no value when it was bound
    bool solve_call : 1 = false;      // a Find or Minerr application, or its name
    bool constraint : 1 = false;      // a constraint of a solve block
    bool copy_keep : 1 = false;       // an axis limit that the plot filled in itself
    bool hidden : 1 = false;          // put out of sight by the plot layout
};

// A node owns its operands, its dimensions, what its kind attaches to it and, unless it is shared, its value.
struct expr_node {
    expr_node* parent = nullptr;
    expr_node* left = nullptr; // on an error node not an operand but the offending node
    expr_node* right = nullptr;
    node_kind kind = node_kind::null;
    expr_node_flags flags;

    // Matrix link: rows. Error node: message number. Root: 1 while switched off.
    int small_value = 0;
    // Matrix link: columns. `compute` and `ovalue`: the result format word.
    std::uint32_t wide_value = 0;

    std::string text; // a name or number; the format of a picture or 3-D plot
    int font_tag = 0;
    bool reduced_size = false; // laid out at the size of exponents and subscripts
    box layout_box{};

    value_record* value = nullptr;
    std::uint64_t stamp = 0;                // of the definition or built-in variable that binding last saw here
    dimension_vector* dimensions = nullptr; // from `buy`

    plot_format* format = nullptr;             // `plot`
    spdsht* table = nullptr;                   // `odisp` shown as an output table
    client_object* object = nullptr;           // `gui`
    solve_block_record* solve_block = nullptr; // the name of a Find or Minerr call
    eqn_region* given_region = nullptr;        // root of a region that closes a solve block; not owned

    // Compares without the grouping bits. For an exact test compare `kind` itself.
    [[nodiscard]] bool is(node_kind other) const { return plain_kind(kind) == plain_kind(other); }
};

// As `expr_node::is`, and false for null.
[[nodiscard]] inline bool node_is(const expr_node* node, node_kind kind) {
    return node != nullptr && node->is(kind);
}

// The operands; null where the kind has none.
[[nodiscard]] inline expr_node* left_operand(const expr_node* node) {
    return has_left_operand(node->kind) ? node->left : nullptr;
}

[[nodiscard]] inline expr_node* right_operand(const expr_node* node) {
    return has_right_operand(node->kind) ? node->right : nullptr;
}

// Creating. When memory has run out these take the low-memory exit, and abandon the command with std::bad_alloc.
[[nodiscard]] expr_node* new_expr_node(node_kind kind);
[[nodiscard]] expr_node* new_name_node(std::string_view text);
[[nodiscard]] expr_node* new_null_node();
// A node with its operands linked; pass null for one that the kind does not have.
[[nodiscard]] expr_node* new_operator_node(node_kind kind, expr_node* left, expr_node* right);
void set_node_to_name_char(expr_node* node, char character);

// Frees one node and what it owns, but not its operands.
void free_expr_node(expr_node* node);
// Frees a tree (or null), sparing operands whose parent is another node.
void free_expr_tree(expr_node* node);
// Frees a tree (or null) without that check.
void free_expr_subtree(expr_node* node);

// A copy without a parent, values or dimensions; a result leaf becomes a placeholder. Null for null.
[[nodiscard]] expr_node* copy_expr_tree(const expr_node* node);

// Linking. A null child clears the link.
void set_left_child(expr_node* parent, expr_node* child);
void set_right_child(expr_node* parent, expr_node* child);
void detach_expr_node(expr_node* node);
// Links `node` where `old_operand` is linked. `old_operand` is left as it is, still pointing at its parent.
void link_in_place_of(const expr_node* old_operand, expr_node* node);
// The same, adding parentheses where precedence needs them.
void replace_operand_by_precedence(const expr_node* old_operand, expr_node* node);

// Walks. Null gives null, 0 or false unless said otherwise.
[[nodiscard]] expr_node* expr_root(expr_node* node);
[[nodiscard]] expr_node* leftmost_descendant(expr_node* node);
[[nodiscard]] expr_node* rightmost_descendant(expr_node* node);
// Never reads `node`, which may have been freed.
[[nodiscard]] bool expr_tree_contains(const expr_node* node, const expr_node* tree);
// The array of a subscript or matrix column, else the node itself.
[[nodiscard]] expr_node* strip_subscript(expr_node* node);
// The items of a comma list, however it is nested; any other node is one item.
[[nodiscard]] int count_list_items(const expr_node* node);
// One more than the commas met going down the left operands.
[[nodiscard]] int count_list_chain(const expr_node* node);
// The first node at or below `node` that is neither a root nor an error node.
[[nodiscard]] expr_node* unwrap_root_node(expr_node* node);
[[nodiscard]] expr_node* root_top_expression(expr_node* node);
[[nodiscard]] expr_node* equation_top_expression(const eqn_region* equation);
// Compares the whole kind word.
[[nodiscard]] bool equation_top_kind_is(const eqn_region* equation, node_kind kind);

} // namespace solvane
