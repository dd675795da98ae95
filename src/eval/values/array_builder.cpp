// Builds dense arrays for the value stack.
#include "eval/values/array_builder.h"

#include "core/base/memory.h"
#include "eval/values/eval_errors.h"
#include "eval/values/value_stack.h"

#include <utility>

namespace solvane {

// Collects the elements of an array in blocks that it owns until replace_top_entries() passes them
// to the value stack. No memory is bought here; part() does that on first use. The stride equals
// the row count, so columns lie next to each other, and a 2 x 3 array takes 48 bytes per part.
array_builder::array_builder(int rows, int cols)
    : array_{.re = nullptr,
             .im = nullptr,
             .rows = rows,
             .cols = cols,
             .stride = rows,
             .bytes_per_part = rows * cols * static_cast<int>(sizeof(double))} {}

array_builder::~array_builder() {
    sell(array_.re, static_cast<std::size_t>(array_.bytes_per_part));
    sell(array_.im, static_cast<std::size_t>(array_.bytes_per_part));
}

std::span<double> array_builder::part(double*& block) {
    if (block == nullptr) {
        // The destructor and the stack are given this same byte count along with the block, so it
        // must not change once a part is bought.
        block = static_cast<double*>(buy(static_cast<std::size_t>(array_.bytes_per_part)));
    }
    if (block == nullptr) {
        set_math_error(message::out_of_memory);
        return {};
    }
    return {block, static_cast<std::size_t>(array_.size())};
}

std::span<double> array_builder::real_part() {
    return part(array_.re);
}

std::span<double> array_builder::imaginary_part() {
    return part(array_.im);
}

void array_builder::set(int row, int col, complex_number z) {
    // Blocks start out as zeros, so a 0 needs no store and a real array never buys an imaginary
    // part. For the same reason, set() cannot put a 0 over an earlier value; set_parts() can.
    if (z.re != 0) {
        set_parts(row, col, value_type::real, z);
    }
    if (z.im != 0) {
        set_parts(row, col, value_type::imaginary, z);
    }
}

void array_builder::set_parts(int row, int col, value_type_flags parts, complex_number z) {
    if ((parts & value_type::real) != 0 && !real_part().empty()) {
        array_.re[array_.index(row, col)] = z.re;
    }
    if ((parts & value_type::imaginary) != 0 && !imaginary_part().empty()) {
        array_.im[array_.index(row, col)] = z.im;
    }
}

void array_builder::replace_top_entries(int count) {
    drop_entries(count);
    // Gives the array an entry to go into. If no part can be bought, this real 0 stays as the
    // result.
    push_real(0);
    // With an imaginary part present, the real one is not bought, and the array may go out without
    // it.
    if (array_.im != nullptr || !real_part().empty()) {
        // Emptying both pointers hands over the ownership; otherwise the destructor would free
        // blocks that the stack now uses.
        set_top_array_auto(std::exchange(array_.re, nullptr), std::exchange(array_.im, nullptr), array_.bytes_per_part,
                           array_.rows, array_.cols);
    }
}

} // namespace solvane
