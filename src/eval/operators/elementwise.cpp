// The loop of element-by-element application.
#include "eval/operators/elementwise.h"

#include "eval/operators/evaluate.h"
#include "eval/values/array_builder.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "eval/values/value_stack.h"

namespace solvane {
namespace {

// The arguments of an application, which stay on the stack below those of each element.
class argument_view {
public:
    // The view has to be made before anything else is pushed, because it counts types.size()
    // entries down from the current top. With two types and ten entries on the stack it covers
    // entries 8 and 9, and types[0] belongs to entry 8.
    explicit argument_view(std::span<const arg_type_code> types)
        : types_(types), entries_(value_stack.top - types.size(), types.size()) {}

    [[nodiscard]] const array_value* first_split_array() const {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (is_split(i)) {
                return &entries_[i].array;
            }
        }
        return nullptr;
    }

    // Rows and columns are compared separately, so a 3 by 1 and a 1 by 3 array do not match
    // although both hold three elements.
    [[nodiscard]] bool all_split_have_size_of(const array_value& model) const {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (is_split(i) && (entries_[i].array.rows != model.rows || entries_[i].array.cols != model.cols)) {
                return false;
            }
        }
        return true;
    }

    // Pushes one entry for each argument in the original order, so the operator finds them where
    // it would find ordinary operands. Scalars and arrays wanted whole are repeated for every
    // element.
    void fetch_element_args(int row, int col) const {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            value_entry& argument = push_entry();
            if (is_split(i)) {
                argument.set_scalar(entries_[i].array.at(row, col));
            } else {
                // The copy refers to the same array as the original entry, which remains its
                // owner. Without clearing the flag, two entries would claim to own one array.
                argument = entries_[i];
                argument.type = without(argument.type, value_type::owned);
            }
        }
    }

private:
    [[nodiscard]] bool is_split(std::size_t i) const { return entries_[i].is_array() && !takes_whole_array(types_[i]); }

    std::span<const arg_type_code> types_;
    std::span<const value_entry> entries_;
};

} // namespace

bool has_array_to_split(std::span<const arg_type_code> types) {
    return argument_view(types).first_split_array() != nullptr;
}

void apply_elementwise(eqn_region* region, expr_node* node, std::span<const arg_type_code> types,
                       const std::function<void()>& apply) {
    const argument_view arguments(types);
    // There must be an array to split, since the pointer is not tested here; has_array_to_split
    // answers that beforehand.
    const array_value shape = *arguments.first_split_array();
    if (!arguments.all_split_have_size_of(shape)) {
        set_eval_error(region, node, message::array_size_mismatch);
        return;
    }
    array_builder results(shape.rows, shape.cols);
    for (int row = 0; row < shape.rows; ++row) {
        for (int col = 0; col < shape.cols; ++col) {
            arguments.fetch_element_args(row, col);
            if (continue_evaluation()) {
                apply();
            }
            // A refused step ends here too, as does an `apply` that left something other than a
            // scalar. The results so far are dropped and the arguments stay on the stack.
            if (evaluation_failed() || !check_operand_types(region, node, -1, arg_type_code::scalar)) {
                return;
            }
            // The popped slot is read at once, before the next element's arguments are pushed over
            // it.
            const value_entry& result = pop_entry();
            results.set_parts(row, col, result.parts(), result.scalar());
        }
    }
    // Each result has been popped by now, so the top entries are the original arguments again.
    results.replace_top_entries(static_cast<int>(types.size()));
}

} // namespace solvane
