// The values that the evaluator computes: scalars, arrays, ranges, functions, data files, plot data and pictures.
#pragma once

#include <cstddef>
#include <cstdint>

namespace solvane {

struct bitmap_picture;
struct eqn_region;
struct metafile_picture;
struct plot_data;

// What an entry holds. Extensions see these bits, so their values are fixed.
using value_type_flags = std::uint16_t;

namespace value_type {
inline constexpr value_type_flags real = 0x0001;
inline constexpr value_type_flags imaginary = 0x0002;
inline constexpr value_type_flags complex = real | imaginary;
inline constexpr value_type_flags array = 0x0004; // with `real` and `imaginary` for the blocks that exist
inline constexpr value_type_flags range = 0x0100; // always with `real`
inline constexpr value_type_flags function = 0x0200;
inline constexpr value_type_flags plot = 0x0400;
inline constexpr value_type_flags owned = 0x0800; // a temporary array: the stack entry frees its blocks
inline constexpr value_type_flags file = 0x1000;
inline constexpr value_type_flags kept = 0x2000; // a variable's blocks, which the stack never frees
inline constexpr value_type_flags bitmap = 0x4000;
inline constexpr value_type_flags metafile = 0x8000;
} // namespace value_type

[[nodiscard]] constexpr value_type_flags without(value_type_flags type, value_type_flags bits) {
    return static_cast<value_type_flags>(type & ~bits);
}

// What an overflow yields and what the infinity sign stands for.
inline constexpr double infinity_value = 1e307;

// No operator or function builds a larger array.
inline constexpr int max_array_elements = 8000;

// Tells one definition of a name from every other; see next_unique_id().
using change_stamp = std::uint64_t;

// Named, with the built-in functions, in eval/values/function_id.h.
enum class function_id : int;

struct complex_number {
    double re = 0;
    double im = 0;
};

// Column-major blocks from buy(). The block of a part that is absent is null.
struct array_value {
    double* re;
    double* im;
    int rows;
    int cols;
    int stride;         // elements from one column to the next: above `rows` where the array has room to grow
    int bytes_per_part; // the size that each block was bought with

    [[nodiscard]] int size() const { return rows * cols; }

    [[nodiscard]] int index(int row, int col) const { return col * stride + row; }

    [[nodiscard]] complex_number at(int row, int col = 0) const {
        const int i = index(row, col);
        return {re ? re[i] : 0.0, im ? im[i] : 0.0};
    }
};

// The current value of a range is the entry's real part.
struct range_value {
    double start;
    double step;
    int index;
    int count;
};

struct function_value {
    eqn_region* definition; // of a user function; null for the others
    int arg_count;
    function_id id;
};

struct file_value {
    int slot; // in the document's data-file table
    std::uint64_t region_stamp;
};

// `re` and `im` are the parts of a scalar, 0 where absent. `type` says which member of the union holds.
struct value_entry {
    value_type_flags type = 0;
    bool parametric = false; // the matrix of a 3-D plot is X, Y and Z, one above the other
    double re = 0;
    double im = 0;
    union {
        array_value array{};
        range_value range;
        function_value function;
        file_value file;
        plot_data* plot;            // a record owns it
        bitmap_picture* bitmap;     // a record owns it
        metafile_picture* metafile; // a record owns it
    };

    // True when any of the bits is set.
    [[nodiscard]] bool has(value_type_flags bits) const { return (type & bits) != 0; }

    [[nodiscard]] bool has_real() const { return has(value_type::real); }

    [[nodiscard]] bool has_imaginary() const { return has(value_type::imaginary); }

    [[nodiscard]] bool is_array() const { return has(value_type::array); }

    [[nodiscard]] bool is_range() const { return has(value_type::range); }

    [[nodiscard]] bool is_function() const { return has(value_type::function); }

    [[nodiscard]] bool is_scalar() const { return has(value_type::complex) && !is_array(); }

    [[nodiscard]] complex_number scalar() const { return {re, im}; }

    // Which of the real and imaginary parts it has.
    [[nodiscard]] value_type_flags parts() const { return type & value_type::complex; }

    // The setters make the entry a scalar. They do not free an array that it owns.
    void set_real(double x) { set_parts(value_type::real, {x, 0.0}); }

    void set_parts(value_type_flags parts, complex_number z) {
        type = parts;
        re = z.re;
        im = z.im;
    }

    // Has only the parts that are not 0; zero is real.
    void set_scalar(complex_number z) {
        if (z.im == 0) {
            set_real(z.re);
        } else {
            set_parts(z.re == 0 ? value_type::imaginary : value_type::complex, z);
        }
    }
};

// A stamp that has not been given before, above the number of every function.
[[nodiscard]] change_stamp next_unique_id();

// A value that outlives an evaluation: the cached result of a node, or the value cell of a defined name.
// It always owns its blocks.
struct value_record {
    change_stamp stamp = 0;
    int sharers = 0; // the nodes that hold it besides the first; it is freed when the last lets go
    value_entry entry;
};

} // namespace solvane
