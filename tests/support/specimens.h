// Formulas with every kind of node, in a shorthand for their stored form.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace solvane::test {

// 'x' is the name x, _ a placeholder, =? an evaluation, %52 the operator with that extended code, and ;; opens an
// element of a matrix. Everything else stands for itself. The end code is added.
[[nodiscard]] std::string stored_body(std::string_view shorthand);

struct specimen {
    int row; // in grid steps
    int column;
    std::string_view shorthand;
};

[[nodiscard]] std::span<const specimen> specimens();

// The text of a worksheet that holds them. They must be in the order of rows, then of columns.
[[nodiscard]] std::string specimen_sheet(std::span<const specimen> formulas);

} // namespace solvane::test
