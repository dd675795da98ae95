// Turns indices into places in an array, and grows arrays that are defined element by element.
#include "eval/operators/subscripts.h"

#include "core/base/memory.h"
#include "eval/binding/lists.h"
#include "eval/operators/evaluate.h"
#include "eval/values/array_builder.h"
#include "eval/values/checked_arithmetic.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "eval/values/operand_check.h"
#include "eval/values/value_stack.h"
#include "eval/values/value_storage.h"

#include <algorithm>

namespace solvane {
namespace {

// Binding has left ORIGIN in the node's small value.
std::optional<int> offset_at(eqn_region* region, expr_node* node, expr_node* index, int position) {
    // The position counts down from the top of the stack. With ORIGIN 1, an index of 3 gives
    // offset 2 and an index of 0 is out of bounds; the upper bound is left to the callers, because
    // a definition may go beyond it.
    if (!check_operand_types(region, index, position, arg_type_code::integer)) {
        return std::nullopt;
    }
    const std::optional<int> number = real_to_index(region, index, stack_entry(position).re);
    if (number && *number < node->small_value) {
        return eval_error_result(region, node, message::index_out_of_bounds);
    }
    return number ? std::optional(*number - node->small_value) : std::nullopt;
}

// Checks the array and its indices, which are on the stack, and pops the indices.
std::optional<element_place> take_subscripts(eqn_region* region, expr_node* node) {
    expr_node* indices = strip_groups(node->right);
    const bool has_two = indices->is(node_kind::sequence);
    const bool is_column = node->is(node_kind::matcol);
    const int count = has_two ? 2 : 1;
    // The array lies just beneath its indices, hence one entry deeper than their count. A single
    // index that doesn't pick a column needs a vector, as it names only a row.
    if (!check_operand_types(region, node->left, -count - 1,
                             has_two || is_column ? arg_type_code::array : arg_type_code::vector)) {
        return std::nullopt;
    }
    const std::optional<int> first = offset_at(region, node, has_two ? indices->left : indices, -count);
    // The second index is looked at only once the first has passed, so one subscript reports one
    // error. A lone index gets column 0.
    const std::optional<int> second = first && has_two ? offset_at(region, node, indices->right, -1) : 0;
    if (!first || !second) {
        return std::nullopt;
    }
    // Both indices have been checked as integers, so lowering the top is enough to drop them; the
    // array is left as the top entry.
    value_stack.top -= count;
    return is_column ? element_place{0, *first} : element_place{*first, *second};
}

// Spare rows let an array that grows a row at a time be moved only now and then.
int roomy_stride(int rows, int cols) {
    constexpr int growth_divisor = 8;
    return std::min(rows + std::max(rows / growth_divisor, growth_divisor), max_array_elements / cols);
}

bool move_to_larger_blocks(value_entry& variable, int stride, int cols) {
    const array_value old = variable.array;
    const std::size_t bytes = static_cast<std::size_t>(stride * cols) * sizeof(double);
    // A purely imaginary array stays without a real part, but a variable that has neither part yet
    // gets a real one.
    const bool needs_real = old.re != nullptr || old.im == nullptr;
    auto* re = needs_real ? static_cast<double*>(buy(bytes)) : nullptr;
    auto* im = old.im != nullptr ? static_cast<double*>(buy(bytes)) : nullptr;
    // Both blocks must be there before anything is moved, so a failure leaves the variable with
    // its old array intact.
    if ((needs_real && re == nullptr) || (old.im != nullptr && im == nullptr)) {
        sell(re, bytes);
        sell(im, bytes);
        return false;
    }
    // Columns are copied one at a time because their starts lie a stride apart, and the stride
    // changes. Only old elements are written; the others stay as buy delivered them.
    const auto move_part = [&](double* from, double* to) {
        for (int col = 0; from != nullptr && col < old.cols; ++col) {
            std::copy_n(from + old.index(0, col), old.rows, to + col * stride);
        }
        sell(from, static_cast<std::size_t>(old.bytes_per_part));
    };
    move_part(old.re, re);
    move_part(old.im, im);
    // The row count is still the old one here; grow_array_for_index raises it afterwards.
    variable.array = {re, im, old.rows, cols, stride, static_cast<int>(bytes)};
    if (needs_real) {
        variable.type |= value_type::real;
    }
    return true;
}

} // namespace

std::optional<int> real_to_index(eqn_region* region, expr_node* node, double x, message error) {
    message fault = message::none;
    // The size is tested before the conversion, so the rounded value fits an int. Too large a
    // negative number counts as out of bounds, not as too large.
    if (not_an_integer(x)) {
        fault = message::must_be_integer;
    } else if (std::abs(std::round(x)) > largest_index) {
        fault = x > 0 ? message::subscript_too_large : message::index_out_of_bounds;
    } else {
        // Rounds to the nearest integer, where a plain cast would turn a value slightly below 3
        // into 2.
        return static_cast<int>(std::lround(x));
    }
    return eval_error_result(region, node, error != message::none ? error : fault);
}

// The column must exist, which subscript_op checks first. It is built apart and replaces the
// matrix only after the last element is read, since the reference points into the entry being
// replaced.
void take_column(int col) {
    const value_entry& matrix = top_entry();
    array_builder column(matrix.array.rows, 1);
    for (int row = 0; row < matrix.array.rows; ++row) {
        column.set(row, 0, matrix.array.at(row, col));
    }
    column.replace_top_entries(1);
}

void subscript_op(eqn_region* region, expr_node* node) {
    const std::optional<element_place> place = take_subscripts(region, node);
    if (!place) {
        return;
    }
    const array_value& array = top_entry().array;
    // The lower bounds were checked against ORIGIN when the offsets were made, so only the upper
    // ones remain.
    if (place->row >= array.rows || place->col >= array.cols) {
        set_eval_error(region, node, message::index_out_of_bounds);
    } else if (node->is(node_kind::matcol)) {
        take_column(place->col);
    } else {
        replace_top_entries(1, array.at(place->row, place->col));
    }
}

std::optional<element_place> make_room_for_target(eqn_region* region, expr_node* target) {
    evaluate_node(region, target->left);
    evaluate_node(region, target->right);
    const std::optional<element_place> place = evaluation_failed() ? std::nullopt : take_subscripts(region, target);
    if (!place) {
        return std::nullopt;
    }
    // The array's entry leaves the stack before growing, because growing gives up the old blocks,
    // which that entry may share with the variable.
    pop_entry();
    return grow_array_for_index(region, target, target->left->value->entry, *place) ? place : std::nullopt;
}

bool grow_array_for_index(eqn_region* region, expr_node* node, value_entry& variable, element_place place) {
    const int rows = std::max(place.row + 1, variable.array.rows);
    const int cols = std::max(place.col + 1, variable.array.cols);
    // Within the stride a new row costs only a higher row count: a 10 x 1 array with stride 10
    // moves for its eleventh row, gets stride 19, and then takes rows 12 to 19 in place. A new
    // column always means a move.
    if (rows > variable.array.stride || cols > variable.array.cols) {
        // Dividing the limit avoids the product of rows and cols, which could overflow.
        if (rows > max_array_elements / cols) {
            return set_eval_error(region, node, message::subscript_too_large);
        }
        if (!move_to_larger_blocks(variable, roomy_stride(rows, cols), cols)) {
            return set_eval_error(region, node, message::out_of_memory);
        }
    }
    variable.array.rows = rows;
    return true;
}

} // namespace solvane
