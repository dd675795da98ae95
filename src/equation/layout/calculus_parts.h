// The operands of the operators of calculus by name, and the measures that their layout and their drawing share.
#pragma once

#include "core/tree/expr_node.h"
#include "equation/layout/metrics.h"

namespace solvane {

// A part that the operator does not have is null.
struct calculus_parts {
    expr_node* variable = nullptr; // of a sum or product over a range: the range
    expr_node* body = nullptr;
    expr_node* lower = nullptr; // the bounds of a sum, a product or an integral
    expr_node* upper = nullptr;
    expr_node* point = nullptr; // the point of a limit, or the order of a derivative
};

// For a complete and normalised node.
[[nodiscard]] inline calculus_parts parts_of(const expr_node& node) {
    switch (plain_kind(node.kind)) {
    case node_kind::integral:
    case node_kind::vbindsum:
    case node_kind::vbindprod: return {node.right->left, node.right->right, node.left->left, node.left->right, nullptr};
    case node_kind::nthderiv:
    case node_kind::limit:
    case node_kind::limitplus:
    case node_kind::limitmin: return {node.right->left, node.right->right, nullptr, nullptr, node.left};
    default: return {node.left, node.right, nullptr, nullptr, nullptr};
    }
}

// The room of a big sigma or pi, about the baseline.
[[nodiscard]] constexpr box big_sign_box(const glyph_metrics& font) {
    const int width = 5 * font.height / 4;
    return {-font.height, 0, font.height / 2, width, 0, width / 2};
}

// How far above the baseline the "d" in the numerator of a derivative stands.
[[nodiscard]] inline int numerator_rise(const glyph_metrics& font) {
    return font.axis() + font.height / 6 + font.descent;
}

// How far above the baseline of its base the order of a derivative ends.
[[nodiscard]] inline int order_rise(const glyph_metrics& font) {
    return font.units(2);
}

} // namespace solvane
