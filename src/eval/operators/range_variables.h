// Range variables: making one, and stepping those that a region uses as the wheels of an odometer.
#pragma once

#include <cstddef>

namespace solvane {

struct eqn_region;
struct expr_node;
struct value_record;

// Handles "a;b" and "a,a2;b", whose values are on the stack.
void range_op(eqn_region* region, expr_node* node);

inline constexpr unsigned all_traces = ~0U;

// Makes the variable one that the region iterates over, for a use at the site: the name itself, or the call in the
// region through which a function's body uses it. In a plot it is stepped in the traces whose bits are set.
void register_range_variable(value_record* variable, unsigned traces, const expr_node* site);
[[nodiscard]] std::size_t active_range_count();
void clear_range_variables();

// Puts each variable at its first value.
void reset_range_variables();

// Puts each variable at the larger of its first and last values.
void set_range_variables_to_largest();

// Before each evaluation of the region: every variable is to be stepped afterwards.
void mark_range_variables_stepped();

// A sum or product over the variable was skipped within the operand: this evaluation does not step the variable,
// unless the region uses it outside the operand too.
void hold_range_variable(const value_record* variable, const expr_node* operand);

// Steps the last variable registered, and the one before when that wraps; those held are passed over. True when all
// have wrapped.
[[nodiscard]] bool step_all_range_variables(int trace);

} // namespace solvane
