// The matrix of a surface or contour plot: a view of column-major reals.
#pragma once

#include <algorithm>
#include <span>

namespace solvane {

struct plot_matrix {
    std::span<const double> elements; // rows x cols of them, and at least one
    int rows = 0;
    int cols = 0;

    [[nodiscard]] double at(int row, int col) const { return elements[static_cast<std::size_t>(col) * rows + row]; }
};

[[nodiscard]] inline double plot_matrix_min(const plot_matrix& matrix) {
    return std::ranges::min(matrix.elements);
}

[[nodiscard]] inline double plot_matrix_max(const plot_matrix& matrix) {
    return std::ranges::max(matrix.elements);
}

} // namespace solvane
