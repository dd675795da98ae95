// Binding of the operators that vary a name: sums, products, integrals and derivatives. Each is true on success.
#pragma once

namespace solvane {

struct eqn_region;
struct expr_node;

// Its operands have been bound; the others bind their own.
bool bind_range_sum_or_product(eqn_region* region, expr_node* node);

bool bind_indexed_sum_or_product(eqn_region* region, expr_node* node);
bool bind_integral(eqn_region* region, expr_node* node);
bool bind_derivative(eqn_region* region, expr_node* node);
bool bind_nth_derivative(eqn_region* region, expr_node* node);

} // namespace solvane
