// Adding and removing the parentheses that precedence asks for. The equation cursor follows a node that goes.
#pragma once

namespace solvane {

struct expr_node;

// Puts closed parentheses round the node, and gives them.
expr_node* wrap_in_parens(expr_node* node);
// `wrapper` takes the node's place, and the node becomes its right operand if it has one, else its left.
void wrap_node(expr_node* node, expr_node* wrapper);
// Puts right the parentheses round the node and round its operands; or only the latter.
void parenthesize_by_precedence(expr_node* node);
void parenthesize_operands(expr_node* node);
// The operand takes the node's place. False for the parentheses of a matrix or of a function's argument, which stay.
bool remove_unary_node(expr_node* node);
// An operator with an empty operand gives way to its other operand.
void collapse_placeholder_operand(expr_node* node);
// The node gives way to one of its operands, and is freed with the other.
void replace_by_operand(expr_node* node, expr_node* operand);

// Stored, such an operand begins with its own operand in parentheses: after a function's name, "f(a)^(2)" reads as
// f(a) raised to 2.
[[nodiscard]] bool opens_with_its_left_operand(const expr_node* node);
// Adds parentheses wherever the tree would otherwise be shown, and stored, as if it grouped differently.
void add_missing_parentheses(expr_node* tree);

} // namespace solvane
