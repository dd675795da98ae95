// Physical dimensions: the exponents that expression nodes carry, their arithmetic, and the names of the five bases.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace solvane {

struct eqn_region;
struct expr_node;

enum class base_dimension { mass, length, time, charge, temperature };

inline constexpr int base_dimension_count = 5;

struct dimension_vector {
    std::array<double, base_dimension_count> exponents{}; // in the order of base_dimension

    [[nodiscard]] bool operator==(const dimension_vector&) const = default;
};

// All zero for a node that has no vector.
[[nodiscard]] const dimension_vector& node_dimensions(const expr_node* node);

// Gives the node a zero vector if it has none.
dimension_vector& alloc_node_dimensions(expr_node* node);
void free_node_dimensions(expr_node* node);
void copy_node_dimensions(expr_node* target, const expr_node* source);

// These change the node's dimensions to those of a power, a product and a quotient. False, with the error attached
// to the node, when an exponent overflows.
bool dims_scale(eqn_region* region, expr_node* node, double power);
bool dims_add(eqn_region* region, expr_node* node, const expr_node* other);
bool dims_subtract(eqn_region* region, expr_node* node, const expr_node* other);

// The same for a product with a power of `other`, as in a derivative of a higher order.
bool dims_add_scaled(eqn_region* region, expr_node* node, const expr_node* other, double power);

// The current document's names of the base dimensions, 0 (mass) to 4 (temperature).
void reset_dimension_names();
[[nodiscard]] const std::string& dimension_name(int index);

// The names as " M=mass L=length T=time Q=charge K=temperature".
[[nodiscard]] std::string format_dimension_names();

// Missing names are empty, but a file from before there was a temperature gets the usual name for it.
void parse_dimension_names(std::string_view text, bool from_file);

// Whether results show base dimensions in place of units. It holds for all documents.
[[nodiscard]] bool get_dimension_analysis();
void set_dimension_analysis(bool on);

} // namespace solvane
