// Gaussian elimination with scaled partial pivoting, worked column by column so that it runs along memory.

#include "numeric/kernels/lu.h"

#include <algorithm>

namespace solvane::kernels {
namespace {

// Factors a square matrix in place, then solves systems, determinants and inverses from the
// factors. lu_decompose measures the rows once, then for each step picks a pivot, exchanges whole
// rows and eliminates below. The exchanges carry the stored multipliers along, which is why
// lu_solve can apply them all to b before it substitutes. Both determinant and inverse begin with
// lu_decompose.
template <class Number>
std::vector<double> largest_in_each_row(const matrix<Number>& a) {
    std::vector<double> largest(a.rows());
    for (int column = 0; column < a.columns(); ++column) {
        for (int row = 0; row < a.rows(); ++row)
            largest[row] = std::max(largest[row], std::abs(a(row, column)));
    }
    return largest;
}

// A later row wins a tie.
template <class Number>
int choose_pivot(const matrix<Number>& a, int column, const std::vector<double>& row_size) {
    int pivot = column;
    double best = 0;
    for (int row = column; row < a.rows(); ++row) {
        // Each element is judged against its row's size: of the rows (1, 100) and (0.5, 0.5) the
        // second wins, with 1 against 0.01. The caller has ruled out sizes of zero.
        const double merit = std::abs(a(row, column)) / row_size[row];
        if (merit >= best) {
            best = merit;
            pivot = row;
        }
    }
    return pivot;
}

template <class Number>
void eliminate_below(matrix<Number>& a, int step) {
    const std::span<Number> multipliers = a.column(step).subspan(step + 1);
    for (Number& multiplier : multipliers)
        multiplier /= a(step, step);
    // With columns (2, 1) and (4, 5) the multiplier is 0.5, and the 5 becomes 5 - 4 * 0.5 = 3.
    for (int column = step + 1; column < a.columns(); ++column)
        subtract_multiple<Number>(a.column(column).subspan(step + 1), a(step, column), multipliers);
}

} // namespace

template <class Number>
std::optional<lu_factors<Number>> lu_decompose(matrix<Number> a, double zero_pivot_substitute) {
    std::vector<double> row_size = largest_in_each_row(a);
    if (std::ranges::count(row_size, 0.0) > 0)
        return std::nullopt;

    std::vector<int> pivot_rows;
    int sign = 1;
    for (int step = 0; step < a.rows(); ++step) {
        const int pivot = choose_pivot(a, step, row_size);
        pivot_rows.push_back(pivot);
        if (pivot != step) {
            a.swap_rows(pivot, step);
            // The sizes must follow their rows, or later merits would be measured against the
            // wrong row.
            std::swap(row_size[pivot], row_size[step]);
            sign = -sign;
        }
        if (a(step, step) == Number{}) {
            if (zero_pivot_substitute == 0)
                return std::nullopt;
            a(step, step) = zero_pivot_substitute;
        }
        eliminate_below(a, step);
    }
    return lu_factors<Number>{std::move(a), std::move(pivot_rows), sign};
}

template <class Number>
void lu_solve(const lu_factors<Number>& factors, std::span<Number> b) {
    const matrix<Number>& a = factors.elements;
    for (int row = 0; row < a.rows(); ++row)
        std::swap(b[row], b[factors.pivot_rows[row]]);
    // Forward substitution with L, whose unit diagonal needs no division. Zeros are skipped, which
    // helps with the unit columns from inverse.
    for (int row = 0; row < a.rows(); ++row) {
        if (b[row] != Number{})
            subtract_multiple(b.subspan(row + 1), b[row], a.column(row).subspan(row + 1));
    }
    for (int row = a.rows() - 1; row >= 0; --row) {
        b[row] /= a(row, row);
        // The target sets the length, so only the part of the column above the diagonal is read.
        subtract_multiple(b.first(row), b[row], a.column(row));
    }
}

template <class Number>
Number determinant(matrix<Number> a) {
    const std::optional<lu_factors<Number>> factors = lu_decompose(std::move(a));
    if (!factors)
        return Number{};
    // Each exchange flips the sign: the rows (0, 1) and (1, 0) need one, which leaves a unit
    // diagonal and gives -1.
    Number product = factors->sign;
    for (int row = 0; row < factors->elements.rows(); ++row)
        product *= factors->elements(row, row);
    return product;
}

template <class Number>
std::optional<matrix<Number>> inverse(matrix<Number> a) {
    matrix<Number> result(a.rows(), a.rows());
    const std::optional<lu_factors<Number>> factors = lu_decompose(std::move(a));
    if (!factors)
        return std::nullopt;
    for (int column = 0; column < result.columns(); ++column) {
        result(column, column) = 1;
        lu_solve(*factors, result.column(column));
    }
    return result;
}

// The templates are defined in this file, so a new element type needs its own line here before
// other source files can link to it.
template std::optional<lu_factors<complex>> lu_decompose(complex_matrix, double);
template void lu_solve(const lu_factors<complex>&, std::span<complex>);
template double determinant(real_matrix);
template complex determinant(complex_matrix);
template std::optional<real_matrix> inverse(real_matrix);
template std::optional<complex_matrix> inverse(complex_matrix);

} // namespace solvane::kernels
