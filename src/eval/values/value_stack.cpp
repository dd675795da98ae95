// The operations of the value stack that are not worth having inline.
#include "eval/values/value_stack.h"

#include "core/tree/expr_node.h"
#include "eval/values/eval_errors.h"
#include "eval/values/value_storage.h"

#include <algorithm>

namespace solvane {

// Handles the stack work that goes beyond moving the top: freeing what entries own, keeping a full
// stack writable, and passing array blocks on to variables. Popping frees nothing, so
// drop_entries() frees each entry as it goes, whereas store_top_in_variable() hands the popped
// blocks to a record. The owned bit in an entry's type decides who frees, and it has to be cleared
// wherever blocks are lent or given away.
void drop_entries(int count) {
    for (int i = std::min(count, value_stack.depth()); i > 0; --i) {
        free_value_arrays(pop_entry());
    }
}

value_entry& push_beyond_capacity() {
    set_math_error(message::stack_overflow);
    // With 92 slots the top stops at index 91, so further pushes keep returning the slot at index
    // 90 instead of running off the array.
    if (value_stack.top < &value_stack.slots.back()) {
        ++value_stack.top;
    }
    // A slot that is handed out again may still own the arrays of its last value.
    free_value_arrays(top_entry());
    return top_entry();
}

void push_value_cell_beyond_capacity(const value_record* record) {
    copy_value_cell(push_beyond_capacity(), record->entry);
}

function_id push_function_value(function_value function) {
    value_entry& entry = push_entry();
    entry.set_parts(value_type::function, {});
    entry.function = function;
    return function.id;
}

value_entry& dup_stack_entry(int index) {
    // Positions count from the top, so the source is read before the push moves it: index 0 reads
    // position -1.
    const value_entry original = stack_entry(index - 1);
    value_entry& copy = push_entry();
    copy = original;
    // Two owners would free the same blocks twice.
    copy.type = without(copy.type, value_type::owned);
    return copy;
}

void replace_top_entries(int count, complex_number result) {
    drop_entries(count);
    push_scalar(result);
}

void set_top_array(value_type_flags type, double* re, double* im, int bytes_per_part, int rows, int cols) {
    value_entry& entry = top_entry();
    // The new blocks must not be those that the entry owns, since they would be freed here.
    free_value_arrays(entry);
    // The stride is the number of doubles for each column: 96 bytes are 12 doubles, which over 3
    // columns gives 4. The lower limit of 1 avoids a division by zero when there are no columns.
    const int stride = bytes_per_part / static_cast<int>(sizeof(double)) / std::max(cols, 1);
    entry = {};
    entry.type = type;
    entry.array = {.re = re, .im = im, .rows = rows, .cols = cols, .stride = stride, .bytes_per_part = bytes_per_part};
}

void set_top_array_auto(double* re, double* im, int bytes_per_part, int rows, int cols) {
    value_type_flags type = value_type::array | value_type::owned;
    if (re != nullptr) {
        type |= value_type::real;
    }
    if (im != nullptr) {
        type |= value_type::imaginary;
    }
    set_top_array(type, re, im, bytes_per_part, rows, cols);
}

void store_top_in_variable(expr_node* node) {
    // The entry may borrow the very blocks that the record is about to give up.
    value_entry& entry = pop_entry();
    if (!own_value_arrays(entry)) {
        set_math_error(message::out_of_memory);
    }
    // A record frees its array without looking at this bit, and the popped slot still points to
    // the same blocks. Were the bit left set, clear_value_stack() would free them under the
    // variable.
    entry.type = without(entry.type, value_type::owned);
    // An existing record is filled in place, so nodes that share it see the new value.
    value_record* record = node->value != nullptr ? node->value : fresh_node_value(node);
    free_value_contents(record);
    record->entry = entry;
}

void clear_value_stack() {
    // This covers the slots above the top and in the margins too, since a popped entry may still
    // own its arrays.
    for (value_entry& slot : value_stack.slots) {
        free_value_arrays(slot);
    }
    value_stack.top = value_stack.base();
}

} // namespace solvane
