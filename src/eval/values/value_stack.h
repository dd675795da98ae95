// The evaluator's operand stack. An operator or function finds its operands on top, the first one deepest,
// and leaves its result in the place of the first.
//
// An entry with value_type::owned frees its blocks; any other borrows them. Whoever stops using an owned array frees
// it or hands it on, so that clear_value_stack() can mop up after a failure.
#pragma once

#include "eval/values/value_entry.h"

#include <array>

namespace solvane {

struct expr_node;

struct value_stack_area {
    static constexpr int cached_value_limit = 55; // the values of names and constants are refused from here on
    static constexpr int capacity = 60;
    static constexpr int margin = 16; // at both ends, so that a routine that runs on after a failure stays inside

    std::array<value_entry, margin + capacity + margin> slots{};
    value_entry* top = slots.data() + margin; // the next free slot

    [[nodiscard]] value_entry* base() { return slots.data() + margin; }

    [[nodiscard]] int depth() { return static_cast<int>(top - base()); }

    // The same as depth() < entries, without the division that depth() takes: every push asks it.
    [[nodiscard]] bool is_below(int entries) { return top < base() + entries; }
};

inline constinit value_stack_area value_stack;

// -1 is the top entry, -2 the one below it.
[[nodiscard]] inline value_entry& stack_entry(int position) {
    return value_stack.top[position];
}

[[nodiscard]] inline value_entry& top_entry() {
    return stack_entry(-1);
}

// The entry stays readable until the next push. Its arrays are not freed.
inline value_entry& pop_entry() {
    if (value_stack.top > value_stack.base()) {
        --value_stack.top;
    }
    return *value_stack.top;
}

// Pops entries and frees the arrays that they own.
void drop_entries(int count);

// Records "stack overflow" as a math error and returns a slot that can be written all the same.
value_entry& push_beyond_capacity();

// A new top entry for the caller to fill.
inline value_entry& push_entry() {
    if (!value_stack.is_below(value_stack_area::capacity)) [[unlikely]] {
        return push_beyond_capacity();
    }
    return *value_stack.top++;
}

inline void push_real(double x) {
    push_entry().set_real(x);
}

inline void push_imaginary(double y) {
    push_entry().set_parts(value_type::imaginary, {0.0, y});
}

inline void push_complex(double re, double im) {
    push_entry().set_parts(value_type::complex, {re, im});
}

// Pushes only the parts that are not 0.
inline void push_scalar(complex_number z) {
    push_entry().set_scalar(z);
}

function_id push_function_value(function_value function);

// Makes the slot a copy of the value that borrows its blocks. A range variable gives its current value.
inline void copy_value_cell(value_entry& slot, const value_entry& value) {
    if (value.is_scalar()) [[likely]] {
        slot.set_parts(value.parts(), value.scalar());
    } else {
        slot = value;
        slot.type = without(value.type, value_type::owned);
    }
}

// The same as push_value_cell() on a stack that is full, apart from it, so that the walk holds nothing across a call.
void push_value_cell_beyond_capacity(const value_record* record);

// Pushes a copy that borrows the record's blocks.
inline void push_value_cell(const value_record* record) {
    if (!value_stack.is_below(value_stack_area::cached_value_limit)) [[unlikely]] {
        return push_value_cell_beyond_capacity(record);
    }
    copy_value_cell(*value_stack.top++, record->entry);
}

// Pushes a copy that borrows its blocks. Here 0 is the top entry and -1 the one below it.
value_entry& dup_stack_entry(int index);

// Replaces the top `count` entries by a scalar with the parts that are not 0, freeing their arrays.
void replace_top_entries(int count, complex_number result);

// Frees what the top entry owns and makes it the array described. See also array_builder.
void set_top_array(value_type_flags type, double* re, double* im, int bytes_per_part, int rows, int cols);

// The same for an owned array with the parts whose blocks are not null.
void set_top_array_auto(double* re, double* im, int bytes_per_part, int rows, int cols);

// Pops the top entry into the node's record, which takes over an owned array and copies a borrowed one.
void store_top_in_variable(expr_node* node);

// Frees the arrays that any slot still owns and empties the stack.
void clear_value_stack();

} // namespace solvane
