// Turns a computed number into a small expression tree, so that a list of results is laid out like an equation.
#pragma once

#include <cstdint>

namespace solvane {

struct expr_node;
struct value_record;

// A new tree: mantissa, power of ten, imaginary part and units. The units are those of the evaluation in whose
// equation `node` stands. `format` is a result format word, 0 for the document's settings.
[[nodiscard]] expr_node* number_to_nodes(const value_record* value, expr_node* node, std::uint32_t format);

} // namespace solvane
