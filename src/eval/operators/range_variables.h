// Range variables: making one, and stepping those that a region uses as the wheels of an odometer.
#pragma once

#include <cstddef>

namespace solvane {

struct eqn_region;
struct expr_node;
struct value_record;

// Handles "a;b" and "a,a2;b", whose values are on the stack.
void range_op(eqn_region* region, expr_node* node);

// Makes the variable one that the region iterates over. In a plot it is stepped in the traces whose bits are set.
void register_range_variable(value_record* variable, unsigned traces);
[[nodiscard]] std::size_t active_range_count();
void clear_range_variables();

// Puts each variable at its first value.
void reset_range_variables();

// Puts each variable at the larger of its first and last values.
void set_range_variables_to_largest();

// Steps the last variable registered, and the one before when that wraps. True when all have wrapped.
[[nodiscard]] bool step_all_range_variables(unsigned trace_bit);

// The variables summed or multiplied over in an operand that was skipped do not drive the iteration this time round.
void mark_short_circuit(const expr_node* skipped);
void step_every_range_variable_again();

} // namespace solvane
