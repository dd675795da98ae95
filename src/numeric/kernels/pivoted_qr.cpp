// Householder reflections factor the matrix; plane rotations fold the damping into the factor.

#include "numeric/kernels/pivoted_qr.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace solvane::kernels {
namespace {

// `axis` is scaled so that the reflection is I - axis axis' / axis[0].
void reflect(std::span<const double> axis, std::span<double> x) {
    // The axis sets the length of the sum, so x must be at least as long. qr_factor leaves axis[0]
    // between 1 and 2, so the division is sound.
    subtract_multiple(x, std::inner_product(axis.begin(), axis.end(), x.begin(), 0.0) / axis[0], axis);
}

// The norm of what is left of a column below the rows already factored.
struct remaining_norm {
    double value;
    double last_computed;

    // Called once a reflection has moved `element` into the factored row; `rest` is what lies
    // below it. A norm of 5 that loses a 3 becomes 5 * sqrt(1 - 0.36) = 4.
    void remove(double element, std::span<const double> rest) {
        if (value == 0)
            return;
        const double share = element / value;
        // Rounding can push the share just past 1, and the maximum keeps the root real.
        value *= std::sqrt(std::max(0.0, 1 - share * share));
        // The update cancels digits; once too few are left, start afresh.
        const double kept = value / last_computed;
        // True once the norm has fallen to about 5e-8 of the last one computed in full.
        if (0.05 * kept * kept <= machine_precision)
            value = last_computed = euclidean_norm(rest);
    }
};

struct rotation {
    double cosine;
    double sine;

    // The one that turns (keep, remove) onto the first axis.
    static rotation zeroing(double keep, double remove) {
        // Dividing the smaller by the larger keeps the ratio within 1, so its square cannot
        // overflow. For 3 and 4 the ratio is 0.75, giving cosine 0.6 and sine 0.8, and apply then
        // makes (5, 0). The two must not both be zero.
        const bool is_steep = std::abs(keep) < std::abs(remove);
        const double ratio = is_steep ? keep / remove : remove / keep;
        const double larger = 0.5 / std::sqrt(0.25 + 0.25 * ratio * ratio);
        return is_steep ? rotation{larger * ratio, larger} : rotation{larger, larger * ratio};
    }

    void apply(double& a, double& b) const {
        // Held apart because the next line still needs the old a.
        const double turned = cosine * a + sine * b;
        b = cosine * b - sine * a;
        a = turned;
    }
};

// Rotates into the triangle one more equation, which says that `weight` times the unknown `place` is zero.
void fold_in_damping(real_matrix& triangle, std::vector<double>& right_side, int place, double weight) {
    std::vector<double> extra_row(triangle.columns());
    double extra_right_side = 0;
    extra_row[place] = weight;
    // Each turn clears one element of the extra row but fills in those to its right, so the sweep
    // runs on to the last row. With a triangle of 3, a right side of 6 and a weight of 4, it
    // leaves 5 and 3.6, so x is 0.72.
    for (int row = place; row < triangle.rows(); ++row) {
        // Besides saving work, this keeps zeroing from being given two zeros. A weight of zero
        // leaves the triangle unchanged.
        if (extra_row[row] == 0)
            continue;
        const rotation turn = rotation::zeroing(triangle(row, row), extra_row[row]);
        for (int column = row; column < triangle.columns(); ++column)
            turn.apply(triangle(row, column), extra_row[column]);
        turn.apply(right_side[row], extra_right_side);
    }
}

// Takes the right side in x and leaves the solution there. A diagonal of 4, 2, 0, 1 gives rank 2,
// so the last unknown is 0 too, although its own pivot is not.
void back_substitute(const real_matrix& triangle, std::span<double> x) {
    int rank = 0;
    while (rank < triangle.rows() && triangle(rank, rank) != 0)
        ++rank;
    std::ranges::fill(x.subspan(rank), 0);
    for (int row = rank - 1; row >= 0; --row) {
        x[row] /= triangle(row, row);
        subtract_multiple(x.first(row), x[row], triangle.column(row));
    }
}

} // namespace

double euclidean_norm(std::span<const double> x) {
    double largest = 0;
    for (const double element : x)
        largest = std::max(largest, std::abs(element));
    // Zero and infinity have no usable exponent. An empty span ends here as well, with 0.
    if (largest == 0 || !std::isfinite(largest))
        return largest;
    // Scaling by a power of two costs no digits.
    const int exponent = std::ilogb(largest);
    double squares = 0;
    for (const double element : x) {
        // The largest element lands between 1 and 2, so the squares stay small: 3 and 4 become
        // 0.75 and 1, whose root sum 1.25 scales back to 5.
        const double scaled = std::ldexp(element, -exponent);
        squares += scaled * scaled;
    }
    return std::ldexp(std::sqrt(squares), exponent);
}

qr_factors qr_factor(real_matrix a, std::vector<double> b) {
    const int n = a.columns();
    qr_factors factors{real_matrix(n, n)};
    std::vector<remaining_norm> remaining;
    for (int column = 0; column < n; ++column) {
        const double norm = euclidean_norm(a.column(column));
        factors.order.push_back(column);
        // These stay in the order of A's columns; the exchanges below leave them alone.
        factors.column_norms.push_back(norm);
        remaining.push_back({norm, norm});
    }

    for (int step = 0; step < n; ++step) {
        const auto largest =
            std::ranges::max_element(remaining.begin() + step, remaining.end(), {}, &remaining_norm::value);
        const int pivot = static_cast<int>(largest - remaining.begin());
        a.swap_columns(step, pivot);
        std::swap(remaining[step], remaining[pivot]);
        std::swap(factors.order[step], factors.order[pivot]);
        // The rows above `step` are final for this column, as later reflections touch only the
        // rows from `step` down.
        std::ranges::copy(a.column(step).first(step), factors.r.column(step).begin());

        const std::span<double> axis = a.column(step).subspan(step);
        // Length takes the sign of the leading element, so that adding 1 below cannot cancel. For
        // (3, 4) it is 5, the axis becomes (1.6, 0.8), and the column reflects to (-5, 0).
        const double length = axis[0] < 0 ? -euclidean_norm(axis) : euclidean_norm(axis);
        factors.r(step, step) = -length;
        if (length == 0)
            continue;
        for (double& element : axis)
            element /= length;
        axis[0] += 1;
        for (int column = step + 1; column < n; ++column) {
            reflect(axis, a.column(column).subspan(step));
            // Must follow the reflection, which puts the new element of R into a(step, column).
            remaining[column].remove(a(step, column), a.column(column).subspan(step + 1));
        }
        reflect(axis, std::span(b).subspan(step));
    }
    // The elements dropped are a part of the residual that no x can change.
    b.resize(n);
    factors.rotated_b = std::move(b);
    return factors;
}

// Works on copies of R and the rotated b, so one factorisation serves any number of dampings.
// Damping and x follow A's columns, while the triangle follows the pivoted order: with order (2,
// 0, 1), the first value solved goes to x[2].
damped_solution qr_solve(const qr_factors& factors, std::span<const double> damping) {
    const int n = factors.r.columns();
    damped_solution solution{std::vector<double>(n), factors.r};
    std::vector<double> permuted = factors.rotated_b;
    for (int place = 0; place < n; ++place)
        fold_in_damping(solution.triangle, permuted, place, damping[factors.order[place]]);
    back_substitute(solution.triangle, permuted);
    for (int place = 0; place < n; ++place)
        solution.x[factors.order[place]] = permuted[place];
    return solution;
}

} // namespace solvane::kernels
