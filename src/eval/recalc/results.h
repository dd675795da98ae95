// What an evaluation "=" shows on its right: one value with its units, or a list of values.
#pragma once

#include "eval/values/value_entry.h"

#include <span>

namespace solvane {

struct eqn_region;
struct expr_node;

inline constexpr std::size_t longest_result_list = 50;

// Puts the value of the left side on the result part, in the units of its placeholder. False with an error attached.
bool display_region_result(eqn_region* region, expr_node* evaluation);

// Replaces the result part by a list of two or more values.
void display_result_list(expr_node* evaluation, std::span<const complex_number> values);

[[nodiscard]] bool shows_result_list(const expr_node* evaluation);

} // namespace solvane
