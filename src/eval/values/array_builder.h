// Builds a dense array and hands it to the value stack; one that is given up frees itself.
#pragma once

#include "eval/values/value_entry.h"

#include <span>

namespace solvane {

// Each part is bought, zero-filled, when it is first asked for. Without memory the builder records
// "not enough memory" as a math error.
class array_builder {
public:
    array_builder(int rows, int cols);
    array_builder(const array_builder&) = delete;
    array_builder& operator=(const array_builder&) = delete;
    ~array_builder();

    // Column-major, rows x cols; empty when there is no memory.
    [[nodiscard]] std::span<double> real_part();
    [[nodiscard]] std::span<double> imaginary_part();

    // Stores the parts that are not 0, or, with `parts`, those named.
    void set(int row, int col, complex_number z);
    void set_parts(int row, int col, value_type_flags parts, complex_number z);

    // The array takes the place of the top `count` entries, whose arrays are freed; 0 pushes it.
    // One that was given no part is a real array of zeros.
    void replace_top_entries(int count);

private:
    std::span<double> part(double*& block);

    array_value array_;
};

} // namespace solvane
