// What the kernels share: complex numbers, a dense matrix, and the way a long routine is told to stop.
//
// Kernels do not test for overflow; their callers watch the floating-point flags. So every loop here ends, and
// indexes safely, even when the numbers have become infinite or NaN.

#pragma once

#include <complex>
#include <cstddef>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace solvane::kernels {

using complex = std::complex<double>;

// Asked now and then; true ends the routine.
using stop_request = std::function<bool()>;

inline const stop_request never_stop = [] { return false; };

enum class outcome { done, singular, not_converging, stopped };

// Stored by columns.
template <class Number>
class matrix {
public:
    matrix(int rows, int columns)
        : rows_(rows), columns_(columns), elements_(static_cast<std::size_t>(rows) * columns) {}

    [[nodiscard]] int rows() const { return rows_; }
    [[nodiscard]] int columns() const { return columns_; }

    Number& operator()(int row, int column) { return elements_[start(column) + row]; }
    const Number& operator()(int row, int column) const { return elements_[start(column) + row]; }

    [[nodiscard]] std::span<Number> column(int index) { return elements().subspan(start(index), rows_); }
    [[nodiscard]] std::span<const Number> column(int index) const { return elements().subspan(start(index), rows_); }
    [[nodiscard]] std::span<Number> elements() { return elements_; }
    [[nodiscard]] std::span<const Number> elements() const { return elements_; }

    void swap_rows(int a, int b, int first_column = 0) {
        for (int index = first_column; index < columns_; ++index)
            std::swap((*this)(a, index), (*this)(b, index));
    }

    void swap_columns(int a, int b) {
        for (int row = 0; row < rows_; ++row)
            std::swap((*this)(row, a), (*this)(row, b));
    }

private:
    [[nodiscard]] std::size_t start(int column) const { return static_cast<std::size_t>(column) * rows_; }

    int rows_;
    int columns_;
    std::vector<Number> elements_;
};

using real_matrix = matrix<double>;
using complex_matrix = matrix<complex>;

// target -= factor * source, element by element.
template <class Number>
void subtract_multiple(std::span<Number> target, Number factor, std::span<const Number> source) {
    for (std::size_t index = 0; index < target.size(); ++index)
        target[index] -= factor * source[index];
}

} // namespace solvane::kernels
