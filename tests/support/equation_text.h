// Equations as text, for comparing them: their stored form, and the shape of their trees.
#pragma once

#include "core/tree/eqn_region.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace solvane::test {

struct equation_deleter {
    void operator()(eqn_region* equation) const;
};

using owned_equation = std::unique_ptr<eqn_region, equation_deleter>;

// Reads a stored body, with its end code, as a file of today's version holds it. Null when it is refused.
[[nodiscard]] owned_equation read_body(std::string_view text);
// All that is written for the equation; nothing when writing fails.
[[nodiscard]] std::optional<std::string> written_body(const eqn_region* equation);
// The expression alone and on one line, with the names of the Variables font bare and a placeholder as "_".
[[nodiscard]] std::string brief_body(const eqn_region* equation);
// In prefix form: "+(a *(b _))". Parentheses are "P", or "open" while they wait for their ")".
[[nodiscard]] std::string tree_shape(const expr_node* tree);

// Of the current document, counted from 1; null when that region is no equation.
[[nodiscard]] eqn_region* equation_at(int region);

} // namespace solvane::test
