// Builds the tree that shows a number in a list of results.
#include "eval/values/number_nodes.h"

#include "core/base/number_text.h"
#include "core/base/text.h"
#include "core/tree/expr_node.h"
#include "equation/results/result_format.h"
#include "eval/units/unit_systems.h"
#include "eval/values/value_entry.h"

#include <cmath>

namespace solvane {
namespace {

// Builds the tree from the inside out: digits first, then the power of ten, the sign, the sum of
// real and imaginary parts, and last the units. number_to_nodes() first has visible_parts() zero
// what is too small to show, and complex_to_nodes() then picks the form by which parts are still
// not 0. Powers of ten and units are both added by format_number_nodes(), which wraps the tree so
// far in a product.
expr_node* new_number_leaf(std::string_view text) {
    expr_node* leaf = new_name_node(text);
    if (leaf != nullptr) {
        leaf->font_tag = font_tag_number(font_tag::constants);
    }
    return leaf;
}

expr_node* negated_if(bool negative, expr_node* tree) {
    return negative ? new_operator_node(node_kind::uminus, nullptr, tree) : tree;
}

// The tree times a power of the base, for an exponent other than 0.
expr_node* format_number_nodes(expr_node* tree, expr_node* base, double exponent) {
    // An exponent of 1 leaves the base bare. For -2 the power holds a minus node over the leaf
    // "2", so the sign is never part of the leaf's text.
    expr_node* factor = base;
    if (exponent != 1) {
        expr_node* magnitude = new_number_leaf(format_text("%g", std::abs(exponent)));
        factor = new_operator_node(node_kind::power, base, negated_if(exponent < 0, magnitude));
    }
    return new_operator_node(node_kind::times, tree, factor);
}

expr_node* value_to_number_nodes(double x, bool imaginary, const result_format_settings& format) {
    // The size is formatted without its sign, which goes round the finished product: digits 1.5
    // with exponent 3 for a negative x become -(1.5 * 10^3).
    real_text text = format_real(std::abs(x), format.radix, format.precision, format.exponential_threshold,
                                 format.zero_threshold, format.trailing_zeros);
    if (imaginary) {
        // The letter joins the digits before the power of ten is added, giving 2i * 10^5 and not 2
        // * 10^5i.
        text.digits += format.imaginary_letter;
    }
    expr_node* tree = new_number_leaf(text.digits);
    if (text.exponent != 0) {
        tree = format_number_nodes(tree, new_number_leaf("10"), text.exponent);
    }
    return negated_if(x < 0, tree);
}

// Zeroes a part that is too small to show, in itself or beside the other.
complex_number visible_parts(complex_number z, const result_format_settings& format) {
    // The threshold counts decimal places: with 15, a part below 1e-15 in size becomes 0.
    const double smallest = std::pow(10.0, -format.zero_threshold);
    const double re = std::abs(z.re) >= smallest ? z.re : 0;
    const double im = std::abs(z.im) >= smallest ? z.im : 0;
    // Must come before the logarithms, which have no finite value for 0.
    if (re == 0 || im == 0) {
        return {re, im};
    }
    // How many powers of ten the real part is above the imaginary one. With a tolerance of 10, 1 +
    // 1e-12i gives 12, so the imaginary part is dropped; 1e-12 + 1i gives -12 and loses the real
    // part.
    const double decades = std::log10(std::abs(re)) - std::log10(std::abs(im));
    return {decades < -format.complex_tolerance ? 0 : re, decades > format.complex_tolerance ? 0 : im};
}

expr_node* complex_to_nodes(complex_number z, const result_format_settings& format) {
    if (z.im == 0) {
        return z.re == 0 ? new_number_leaf("0") : value_to_number_nodes(z.re, false, format);
    }
    if (z.re == 0) {
        return value_to_number_nodes(z.im, true, format);
    }
    // The sign of the imaginary part goes into the operator, so 3 - 2i is a difference with 2i on
    // its right. The bracket keeps the sum whole when units multiply it.
    expr_node* sum =
        new_operator_node(z.im < 0 ? node_kind::minus : node_kind::plus, value_to_number_nodes(z.re, false, format),
                          value_to_number_nodes(std::abs(z.im), true, format));
    return new_operator_node(grouped(node_kind::bracket), nullptr, sum);
}

} // namespace

expr_node* number_to_nodes(const value_record* value, expr_node* node, std::uint32_t format) {
    const result_format_settings settings = numfmt_word_fields(format);
    expr_node* tree = complex_to_nodes(visible_parts(value->entry.scalar(), settings), settings);

    const dimension_vector& units = node_dimensions(unwrap_root_node(expr_root(node)));
    // Each unit wraps the product made so far: exponents 1 and -2 on two base units a and b give
    // (number * a) * b^(-2). A number without dimensions passes through unchanged.
    for (int dimension = 0; dimension < base_dimension_count; ++dimension) {
        if (const double exponent = units.exponents[static_cast<std::size_t>(dimension)]; exponent != 0) {
            tree = format_number_nodes(tree, new_name_node(shown_base_unit(dimension)), exponent);
        }
    }
    return tree;
}

} // namespace solvane
