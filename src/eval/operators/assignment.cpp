// Stores into variables, elements, columns, matrices of these, and data files.
#include "eval/operators/assignment.h"

#include "core/base/memory.h"
#include "core/tree/matrix_template.h"
#include "eval/binding/lists.h"
#include "eval/extensions/extension_host.h"
#include "eval/operators/evaluate.h"
#include "eval/operators/subscripts.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "eval/values/operand_check.h"
#include "eval/values/value_stack.h"
#include "eval/values/value_storage.h"
#include "numeric/builtins/data_files.h"

#include <algorithm>
#include <utility>

namespace solvane {
namespace {

// A part that the array lacks is bought when the first value that is not 0 arrives for it.
void store_part(value_entry& variable, double*& block, value_type_flags part, int index, double x) {
    if (block == nullptr && x != 0) {
        block = static_cast<double*>(buy(static_cast<std::size_t>(variable.array.bytes_per_part)));
        if (block == nullptr) {
            return set_math_error(message::out_of_memory);
        }
        variable.type |= part;
    }
    if (block != nullptr) {
        block[index] = x;
    }
}

void store_element(value_entry& variable, element_place place, complex_number z) {
    const int index = variable.array.index(place.row, place.col);
    store_part(variable, variable.array.re, value_type::real, index, z.re);
    store_part(variable, variable.array.im, value_type::imaginary, index, z.im);
}

class assignment {
public:
    assignment(eqn_region* region, expr_node* definition) : region_(region), definition_(definition) {}

    void run() const {
        expr_node* left = definition_->left;
        if (left->is(node_kind::pair)) {
            write_to_file(left);
        } else if (is_matrix_node(left)) {
            assign_to_matrix_of_targets(left->right);
        } else {
            define(left);
        }
    }

private:
    // The right side may read the element being defined, so room is made for it first. When there is nothing to store
    // after all, the array takes back the shape it had, or no value when it had no elements; the room that its blocks
    // gained holds zeros.
    void define(expr_node* target) const {
        value_record* array = target->is(node_kind::name) ? nullptr : target->left->value;
        const array_value before = array != nullptr ? array->entry.array : array_value{};
        const std::optional<element_place> place = prepare_target(target);
        if (!place) {
            return;
        }
        if (evaluate_right_side()) {
            assign_array_element(target, *place);
        } else if (array != nullptr) {
            take_back_shape(*array, before);
        }
    }

    static void take_back_shape(value_record& array, const array_value& before) {
        if (before.size() == 0) {
            return free_value_contents(&array);
        }
        array.entry.array.rows = before.rows;
        array.entry.array.cols = before.cols;
    }

    // False also when there is nothing to store, because until() has ended the iteration.
    [[nodiscard]] bool evaluate_right_side() const {
        const int depth = value_stack.depth();
        evaluate_node(region_, definition_->right);
        if (evaluation_failed()) {
            return false;
        }
        eval_state.current_node = definition_;
        const bool still_wanted = std::exchange(eval_state.store_last_value, false);
        if (eval_state.range_subscript_done && !still_wanted) {
            return false;
        }
        if (definition_->right->is(node_kind::sequence)) {
            keep_item_of_this_iteration(value_stack.depth() - depth);
        }
        return check_operand_types(region_, definition_->right, -1, arg_type_code::any);
    }

    static void keep_item_of_this_iteration(int count) {
        const int item = std::min(eval_state.iteration_index, count - 1);
        std::swap(stack_entry(-count), stack_entry(item - count));
        drop_entries(count - 1);
        eval_state.range_subscript_done |= item == count - 1;
    }

    [[nodiscard]] std::optional<element_place> prepare_target(expr_node* target) const {
        return target->is(node_kind::name) ? element_place{} : make_room_for_target(region_, target);
    }

    // Pops the value.
    void assign_array_element(expr_node* target, element_place place) const {
        if (target->is(node_kind::matcol)) {
            assign_column(target, place.col);
        } else if (target->is(node_kind::subscript)) {
            if (check_operand_types(region_, definition_->right, -1, arg_type_code::scalar)) {
                store_element(target->left->value->entry, place, pop_entry().scalar());
            }
        } else if (eval_state.iteration_index > 0) {
            // A range variable gives the right side several values, and a plain name can hold only one.
            set_eval_error(region_, definition_->right, message::non_scalar_value);
        } else {
            store_top_in_variable(target);
        }
    }

    void assign_column(expr_node* target, int col) const {
        if (!check_operand_types(region_, definition_->right, -1, arg_type_code::array)) {
            return;
        }
        if (top_entry().array.cols != 1) {
            set_eval_error(region_, definition_->right, message::array_size_mismatch);
            return;
        }
        // The column may borrow the blocks of the variable itself, but then it is not longer and they stay put.
        const array_value& column = top_entry().array;
        value_entry& variable = target->left->value->entry;
        if (grow_array_for_index(region_, target, variable, {column.rows - 1, col})) {
            for (int row = 0; row < column.rows; ++row) {
                store_element(variable, {row, col}, column.at(row));
            }
            drop_entries(1);
        }
    }

    void assign_to_matrix_of_targets(expr_node* first_link) const {
        if (!evaluate_right_side() || !check_operand_types(region_, definition_->right, -1, arg_type_code::array)) {
            return;
        }
        // The values may be borrowed from an array that is about to change.
        if (!own_value_arrays(top_entry())) {
            return set_math_error(message::out_of_memory);
        }
        const array_value values = top_entry().array;
        if (values.rows != matrix_rows(first_link) || values.cols != matrix_cols(first_link)) {
            set_eval_error(region_, definition_->right, message::array_size_mismatch);
            return;
        }
        expr_node* link = first_link;
        for (int i = 0; i < values.size() && link->is(node_kind::inarray); ++i, link = link->left) {
            assign_from_matrix(link->right, values, {i % values.rows, i / values.rows});
            if (evaluation_failed()) {
                return;
            }
        }
        drop_entries(1);
    }

    void assign_from_matrix(expr_node* target, const array_value& values, element_place from) const {
        const std::optional<element_place> place = prepare_target(target);
        if (!place) {
            return;
        }
        if (target->is(node_kind::matcol)) {
            dup_stack_entry(0);
            take_column(from.col);
        } else {
            push_scalar(values.at(from.row, from.col));
        }
        assign_array_element(target, *place);
    }

    // An extension finds the value above the arguments, of which the first is the file.
    void write_to_file(expr_node* application) const {
        const function_id writer = application->left->value->entry.function.id;
        evaluate_node(region_, argument_list(application));
        if (!evaluate_right_side()) {
            return;
        }
        if (is_extension_function(writer)) {
            call_extension_function(*region_, *application, writer);
        } else {
            write_data_file_builtin(region_, definition_, stack_entry(-2).file.slot, writer);
        }
    }

    eqn_region* region_;
    expr_node* definition_;
};

} // namespace

void definition_op(eqn_region* region, expr_node* definition) {
    const int depth = value_stack.depth();
    assignment(region, definition).run();
    drop_entries(value_stack.depth() - depth);
}

} // namespace solvane
