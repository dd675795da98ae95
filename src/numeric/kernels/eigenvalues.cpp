// Eigenvalues in three steps: balancing, reduction to Hessenberg form by elimination, and the double-shift QR
// iteration, which splits one value or a pair at a time off the bottom of the matrix.

#include "numeric/kernels/eigen.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace solvane::kernels {
namespace {

constexpr int iteration_limit = 40;
constexpr int exceptional_shift_interval = 10;

// Scales a row and its column by a power of two, which is exact, if that brings their sizes closer.
bool balance_index(real_matrix& a, int index) {
    constexpr double worthwhile = 0.95;
    double column_size = 0;
    double row_size = 0;
    for (int other = 0; other < a.rows(); ++other) {
        if (other != index) {
            column_size += std::abs(a(other, index));
            row_size += std::abs(a(index, other));
        }
    }
    const double before = column_size + row_size;
    if (column_size == 0 || row_size == 0 || !std::isfinite(before))
        return false;

    double factor = 1;
    for (; column_size < row_size / 2; column_size *= 4)
        factor *= 2;
    for (; column_size > row_size * 2 && std::isfinite(column_size); column_size /= 4)
        factor /= 2;
    if (!((column_size + row_size) / factor < worthwhile * before))
        return false;
    for (int other = 0; other < a.rows(); ++other) {
        if (other != index) {
            a(index, other) /= factor;
            a(other, index) *= factor;
        }
    }
    return true;
}

void eigen_balance(real_matrix& a) {
    for (bool changed = true; changed;) {
        changed = false;
        for (int index = 0; index < a.rows(); ++index)
            changed |= balance_index(a, index);
    }
}

void hessenberg_reduce(real_matrix& a) {
    const int n = a.rows();
    for (int step = 1; step < n - 1; ++step) {
        const int cleared = step - 1;
        int pivot = step;
        for (int row = step + 1; row < n; ++row) {
            if (std::abs(a(row, cleared)) > std::abs(a(pivot, cleared)))
                pivot = row;
        }
        a.swap_rows(pivot, step, cleared);
        a.swap_columns(pivot, step);
        for (int row = step + 1; row < n; ++row) {
            if (a(row, cleared) == 0)
                continue;
            const double multiplier = std::exchange(a(row, cleared), 0) / a(step, cleared);
            for (int column = step; column < n; ++column)
                a(row, column) -= multiplier * a(step, column);
            subtract_multiple<double>(a.column(step), -multiplier, a.column(row));
        }
    }
}

bool is_negligible(double value, double beside) {
    return std::abs(value) + beside == beside;
}

// The square root, positive only for a strictly positive reference.
double signed_root(double square, double reference) {
    return reference > 0 ? std::sqrt(square) : -std::sqrt(square);
}

using triple = std::array<double, 3>;

// Divides by the sum of the magnitudes, against overflow, and returns that sum.
double normalise(triple& v) {
    const double size = std::abs(v[0]) + std::abs(v[1]) + std::abs(v[2]);
    if (size != 0) {
        for (double& element : v)
            element /= size;
    }
    return size;
}

class hessenberg_qr {
public:
    explicit hessenberg_qr(real_matrix& h) : h_(h), last_(h.rows() - 1), norm_(std::abs(h(0, 0))) {
        for (int row = 1; row <= last_; ++row) {
            for (int column = row - 1; column <= last_; ++column)
                norm_ += std::abs(h(row, column));
        }
    }

    eigen_result run(const stop_request& stop) {
        std::vector<complex> values(h_.rows());
        int iterations = 0;
        while (last_ >= 0) {
            const int first = top_of_block();
            if (first >= last_ - 1) {
                deflate(first, values);
                iterations = 0;
            } else if (iterations == iteration_limit) {
                return {outcome::not_converging};
            } else if (stop()) {
                return {outcome::stopped};
            } else {
                const bool stalled = iterations > 0 && iterations % exceptional_shift_interval == 0;
                sweep(first, stalled ? exceptional_shifts() : corner());
                ++iterations;
            }
        }
        return {outcome::done, std::move(values)};
    }

private:
    // A 2 by 2 block, whose eigenvalues are the two shifts of a sweep.
    struct block {
        double upper;
        double lower;
        double off_diagonal_product;
    };

    [[nodiscard]] block corner() const {
        return {h_(last_ - 1, last_ - 1), h_(last_, last_), h_(last_, last_ - 1) * h_(last_ - 1, last_)};
    }

    // The first row of the lowest block that no negligible subdiagonal element splits.
    [[nodiscard]] int top_of_block() const {
        for (int row = last_; row > 0; --row) {
            const double neighbours = std::abs(h_(row - 1, row - 1)) + std::abs(h_(row, row));
            if (is_negligible(h_(row, row - 1), neighbours == 0 ? norm_ : neighbours))
                return row;
        }
        return 0;
    }

    void deflate(int first, std::vector<complex>& values) {
        const double base = h_(last_, last_) + total_shift_;
        values[last_] = base;
        if (first < last_) {
            const block pair = corner();
            const double half_gap = 0.5 * (pair.upper - pair.lower);
            const double discriminant = half_gap * half_gap + pair.off_diagonal_product;
            if (discriminant >= 0) {
                const double offset = half_gap + signed_root(discriminant, half_gap);
                values[first] = base + offset;
                values[last_] = offset == 0 ? base : base - pair.off_diagonal_product / offset;
            } else {
                values[last_] = {base + half_gap, std::sqrt(std::abs(discriminant))};
                values[first] = std::conj(values[last_]);
            }
        }
        last_ = first - 1;
    }

    // Shakes the iteration out of a cycle.
    block exceptional_shifts() {
        const double shift = h_(last_, last_);
        total_shift_ += shift;
        for (int row = 0; row <= last_; ++row)
            h_(row, row) -= shift;
        const double size = std::abs(h_(last_, last_ - 1)) + std::abs(h_(last_ - 1, last_ - 2));
        return {0.75 * size, 0.75 * size, -0.4375 * size * size};
    }

    // The direction of the first column of the doubly shifted matrix, were the block to start at `row`.
    [[nodiscard]] triple shifted_column(int row, const block& shifts) const {
        const double diagonal = h_(row, row);
        const double to_lower = shifts.lower - diagonal;
        const double to_upper = shifts.upper - diagonal;
        triple v{(to_lower * to_upper - shifts.off_diagonal_product) / h_(row + 1, row) + h_(row, row + 1),
                 h_(row + 1, row + 1) - diagonal - to_lower - to_upper, h_(row + 2, row + 1)};
        normalise(v);
        return v;
    }

    // Two small subdiagonal elements in a row let a sweep start below the top of its block.
    [[nodiscard]] bool may_start_at(int row, const triple& v) const {
        const double diagonals =
            std::abs(h_(row - 1, row - 1)) + std::abs(h_(row, row)) + std::abs(h_(row + 1, row + 1));
        return is_negligible(h_(row, row - 1) * (std::abs(v[1]) + std::abs(v[2])), std::abs(v[0]) * diagonals);
    }

    // Makes a bulge below the subdiagonal and chases it off the bottom of the block.
    void sweep(int first, const block& shifts) {
        int start = last_ - 2;
        triple v = shifted_column(start, shifts);
        while (start > first && !may_start_at(start, v))
            v = shifted_column(--start, shifts);
        if (reflect(first, start, v) != 0 && start > first)
            h_(start, start - 1) = -h_(start, start - 1);

        for (int row = start + 1; row < last_; ++row) {
            v = {h_(row, row - 1), std::exchange(h_(row + 1, row - 1), 0),
                 row + 2 <= last_ ? std::exchange(h_(row + 2, row - 1), 0) : 0};
            const double size = normalise(v);
            h_(row, row - 1) = -reflect(first, row, v) * size;
        }
    }

    // Applies, on both sides, the reflection in the three places from `row` that takes v to -length times the first
    // unit vector. Returns the length.
    double reflect(int first, int row, const triple& v) {
        const double length = signed_root(v[0] * v[0] + v[1] * v[1] + v[2] * v[2], v[0]);
        if (length == 0)
            return 0;
        const double head = v[0] + length;
        const triple axis{1, v[1] / head, v[2] / head};
        const triple scaled{head / length, v[1] / length, v[2] / length};
        const bool has_third = row + 2 <= last_;
        double unused = 0;
        for (int column = row; column <= last_; ++column)
            project_out(h_(row, column), h_(row + 1, column), has_third ? h_(row + 2, column) : unused, axis, scaled);
        for (int other = first; other <= std::min(last_, row + 3); ++other)
            project_out(h_(other, row), h_(other, row + 1), has_third ? h_(other, row + 2) : unused, scaled, axis);
        return length;
    }

    static void project_out(double& a, double& b, double& c, const triple& measure, const triple& direction) {
        const double amount = measure[0] * a + measure[1] * b + measure[2] * c;
        a -= amount * direction[0];
        b -= amount * direction[1];
        c -= amount * direction[2];
    }

    real_matrix& h_;
    int last_; // the last row that is not yet deflated
    double norm_;
    double total_shift_ = 0;
};

} // namespace

eigen_result eigenvalues(real_matrix a, const stop_request& stop) {
    eigen_balance(a);
    hessenberg_reduce(a);
    return hessenberg_qr(a).run(stop);
}

} // namespace solvane::kernels
