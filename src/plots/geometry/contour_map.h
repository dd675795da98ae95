// The levels of a contour plot, and the lines and bands that a matrix has at them.
//
// Everything lies in the unit square: x grows with the matrix row and y, upwards, with the column.
#pragma once

#include "plots/geometry/plot_matrix.h"
#include "plots/geometry/plot_point.h"

#include <vector>

namespace solvane {

// Round values from at or below the minimum to at or above the maximum, about `contours` + 2 of them.
[[nodiscard]] std::vector<double> contour_auto_levels(double minimum, double maximum, int contours);

// The minimum, the maximum and `contours` levels evenly between them.
[[nodiscard]] std::vector<double> contour_user_levels(double minimum, double maximum, int contours);

// The lines of one level. Each runs from border to border, or ends where it began.
struct contour_lines {
    std::vector<plot_path> open;
    std::vector<plot_path> closed;
    bool origin_above = false; // the first element is at or above the level
};

class contour_map {
public:
    // The matrix has at least two rows and two columns.
    contour_map(const plot_matrix& matrix, bool automatic_levels, int contours);

    // Ascending; there are none when the matrix is constant.
    [[nodiscard]] const std::vector<double>& levels() const { return levels_; }

    [[nodiscard]] contour_lines trace(double level) const;

private:
    [[nodiscard]] double contour_normalize(double value) const;

    int rows_;
    int cols_;
    double minimum_;
    double maximum_;
    std::vector<double> heights_; // from 0 to 1, so that no sum of them overflows
    std::vector<double> levels_;
};

// Outlines that, filled together by the even-odd rule, cover all that is at or above the level of the lines.
[[nodiscard]] std::vector<plot_path> contour_band_outlines(const contour_lines& lines);

} // namespace solvane
