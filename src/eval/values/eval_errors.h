// Errors of binding and evaluation. They are never shown in boxes: each becomes a node between the equation's root
// and its top expression, with the message in its small value and the offending node in its left field.
#pragma once

#include "resources/message.h"

#include <optional>

namespace solvane {

struct eqn_region;
struct expr_node;

enum class math_error_type { domain, singularity, overflow, underflow, significance_lost, significance_reduced };

// Fails the evaluation from a routine that knows no node. The error is attached later, by report_math_error().
void set_math_error(math_error_type type);
void set_math_error(message error);

// Attaches the pending math error, if there is one, to the current node.
void report_math_error(eqn_region* region);

// Attaches an error and fails the evaluation. Always false, so that a failing check can return it.
bool set_eval_error(eqn_region* region, expr_node* node, message error);

// The same, for a routine that returns an optional.
std::nullopt_t eval_error_result(eqn_region* region, expr_node* node, message error);

// Flags the region as calculated and free of errors. Whether it needs a new layout stays as it is.
void mark_calculated(eqn_region* region);

// Removes the region's errors and, from the closing region of a solve block, those of the block.
// Returns the oldest one removed, or message::none when there was none.
message clear_eval_errors(eqn_region* region);

[[nodiscard]] bool region_has_error(const eqn_region* region);

// The newest error, or message::none. A negative number is a message of an extension.
[[nodiscard]] message region_error_number(const eqn_region* region);

// Attaches the error to the first range variable in the tree. True when there is none.
bool flag_nodes_with_property(eqn_region* region, expr_node* subtree, message error);

// Lets the user interrupt; true when they did. Cheap enough for every few hundred steps of a loop,
// and safe inside a floating_point_guard.
[[nodiscard]] bool poll_interrupt();

// The same, and sees to it that the region shows "interrupted".
[[nodiscard]] bool check_interrupt(eqn_region* region, expr_node* node);

// The user confirmed an interruption: stops evaluating and marks the node being evaluated, if any.
void mark_interrupted();

} // namespace solvane
