// Decides by its left side what a definition defines, and prepares the cells that its evaluation fills.
#include "eval/binding/definitions.h"

#include "core/base/scoped_value.h"
#include "core/tree/eqn_region.h"
#include "core/tree/matrix_template.h"
#include "equation/syntax/tree_shapes.h"
#include "eval/binding/applications.h"
#include "eval/binding/binder.h"
#include "eval/binding/checks.h"
#include "eval/binding/leaves.h"
#include "eval/binding/lists.h"
#include "eval/binding/operator_rules.h"
#include "eval/binding/scope.h"
#include "eval/units/dimensions.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "eval/values/function_registry.h"
#include "eval/values/value_storage.h"

#include <algorithm>
#include <utility>

namespace solvane {
namespace {

// ---- Functions and data files

bool bind_output_file(eqn_region* region, expr_node* definition, function_id writer) {
    // The right side is what gets written, and is bound like any expression. The function's name
    // and the file's slot follow only when the argument count and the right side have passed.
    expr_node* application = definition->left;
    if (!require_arg_count(get_function_arg_count(writer), region, application) ||
        !bind_node(region, definition->right)) {
        return false;
    }
    bind_name_to_function(application->left, writer);
    return define_output_file_variable(region, application);
}

// Each parameter gets a cell of its own, to which its uses in the body are bound. The loop goes on
// after a bad one so that others are marked too, and the result is therefore read from
// evaluation_failed(). A parameter named like its function, as in f(f), is refused.
bool bind_definition_parameters(eqn_region* region, expr_node* application) {
    for_each_item(argument_list(application), [&](expr_node* parameter) {
        if (!is_name_operand(parameter)) {
            set_eval_error(region, parameter, message::error_in_list);
        } else if (is_same_name(parameter, application->left)) {
            set_eval_error(region, parameter, message::illegal_context);
        } else {
            give_value_cell(parameter);
            parameter->flags.parameter = true;
        }
    });
    return !evaluation_failed();
}

// A function is complete once it is bound: there is nothing left to evaluate.
bool bind_user_function(eqn_region* region, expr_node* definition) {
    expr_node* parameters = argument_list(definition->left);
    if (!bind_definition_parameters(region, definition->left)) {
        return false;
    }
    // Units are suspended before the body is bound and return when this function ends, so unit
    // checks in the body cannot fail for want of the arguments.
    const scoped_value units_unknown(scope.units_suspended, true);
    const definition_context local(region, parameters);
    if (!bind_node(region, definition->right)) {
        return false;
    }
    // The flag is cleared while it is read, which leaves no work for evaluation. When it was not
    // set, the function keeps its former cell and stamp.
    if (std::exchange(eval_state.must_evaluate, false)) {
        expr_node* name = definition->left->left;
        give_value_cell(name);
        name->value->stamp = next_unique_id();
        name->value->entry.type = value_type::function;
        // The value holds no copy of the body, only the region in which it is found and the number
        // of parameters.
        name->value->entry.function = {region, count_list_items(parameters), function_id::user_defined};
        set_defined_names(region, name);
    }
    return true;
}

bool bind_function_definition(eqn_region* region, expr_node* definition) {
    expr_node* application = definition->left;
    const expr_node* name = application->left;
    // The left side must be a name followed by a closed pair of parentheses; this is checked
    // before the parameters are taken from it.
    if (application->right->kind != node_kind::closed_parens) {
        return set_eval_error(region, application->right, message::error_in_list);
    }
    if (!require_name(region, application->left)) {
        return false;
    }
    // Only some built-in names are special here. The solvers and the two reading functions cannot
    // be defined, and one whose first argument is an output file makes the definition write that
    // file. Any other built-in name goes on to become a user function.
    const std::optional<function_id> builtin = find_builtin_function(name->text, name_font(name));
    if (is_solver_name(name) || builtin == function_id::read || builtin == function_id::readprn) {
        return set_eval_error(region, application, message::cannot_be_defined);
    }
    if (builtin && get_function_record(*builtin).arg_types[0] == arg_type_code::output_file) {
        return bind_output_file(region, definition, *builtin);
    }
    return bind_user_function(region, definition);
}

// ---- Variables, elements and columns

// One thing that is defined, and the part of the right side whose units it takes.
struct target {
    expr_node* node;
    expr_node* source;

    [[nodiscard]] expr_node* name() const { return strip_subscript(node); }

    // For x the name is the node itself; for x[i] it is the operand below the subscript, and so
    // differs.
    [[nodiscard]] bool is_part_of_array() const { return name() != node; }
};

// Defines one name, an element or column, or a matrix of these. bind() fills targets_ before the
// other steps use it, and the list must not grow after that, since first_with_name() hands out
// pointers into it.
class variable_definition {
public:
    variable_definition(eqn_region* region, expr_node* definition)
        : region_(region), left_(definition->left), right_(definition->right) {}

    bool bind() {
        // The right side is bound before the left defines anything, so in x:x+1 it sees the x from
        // above. Its result is kept and not returned at once, so that undefined names among the
        // indices are collected as well.
        const bool right_bound = bind_node(region_, right_);
        if (evaluation_failed() || !collect_targets() || !bind_indices() || !right_bound) {
            return false;
        }
        // This has to precede the test of must_evaluate below, which it may set.
        note_what_is_extended();
        if (right_->is(node_kind::sequence) && !bind_list_of_values()) {
            return false;
        }
        // When nothing has changed, the cells and stamps of the last evaluation remain in force
        // and binding is done.
        return !eval_state.must_evaluate || (take_over_arrays() && define_names());
    }

private:
    bool collect_targets() {
        if (!is_matrix_node(left_)) {
            targets_ = {{left_, right_}};
            return check_target(targets_.front(), message::cannot_be_defined);
        }
        // Shapes are compared, not just sizes: a column of two does not match a row of two. A
        // right side that is not written as a matrix passes, since its shape is not known from the
        // tree.
        if (is_matrix_node(right_) && (matrix_rows(left_->right) != matrix_rows(right_->right) ||
                                       matrix_cols(left_->right) != matrix_cols(right_->right))) {
            set_eval_error(region_, left_, message::array_size_mismatch);
            return set_eval_error(region_, right_, message::array_size_mismatch);
        }
        // The unknowns of a solve block may each have units of their own.
        const std::vector<expr_node*> sources =
            right_->flags.solve_call ? list_items(argument_list(right_)) : std::vector<expr_node*>{};
        for (expr_node* element : matrix_elements(left_->right)) {
            // The number of targets so far is the index of this one. For a solve call on a and b,
            // the first element takes the units of a and the second those of b; an element beyond
            // the arguments takes the whole right side.
            const target next{element, targets_.size() < sources.size() ? sources[targets_.size()] : right_};
            // The target joins the list only after this check, which would otherwise find the
            // target itself.
            if (!check_target(next, message::illegal_context) || !check_not_duplicate(next)) {
                return false;
            }
            targets_.push_back(next);
        }
        return true;
    }

    [[nodiscard]] bool check_target(const target& defined, message otherwise) const {
        if (!is_one_of(defined.node, {node_kind::name, node_kind::subscript, node_kind::matcol})) {
            return set_eval_error(region_, defined.node, otherwise);
        }
        return require_name(region_, defined.name());
    }

    // Several elements of one array may be defined at once; a whole name only once.
    [[nodiscard]] bool check_not_duplicate(const target& defined) const {
        // Thus x[0] and x[1] may stand together, while x with x, or x with x[1], is a duplicate.
        const target* earlier = first_with_name(defined);
        return earlier == nullptr || (earlier->is_part_of_array() && defined.is_part_of_array()) ||
               set_eval_error(region_, defined.name(), message::duplicate);
    }

    // Once the list is complete, a target that gets its own address back is the first of its name.
    // take_over_arrays() and give_cell() depend on this.
    [[nodiscard]] const target* first_with_name(const target& defined) const {
        const auto found = std::ranges::find_if(
            targets_, [&](const target& other) { return is_same_name(other.name(), defined.name()); });
        return found != targets_.end() ? &*found : nullptr;
    }

    [[nodiscard]] bool bind_indices() const {
        return std::ranges::all_of(targets_, [&](const target& defined) {
            // A whole name has no index to bind. For a part, the index is bound before the
            // subscript that uses it.
            return !defined.is_part_of_array() ||
                   (bind_node(region_, defined.node->right) && bind_subscript(region_, defined.node));
        });
    }

    // Null when there is no earlier definition or it is not an array; the element then begins a
    // new array.
    static const expr_node* extended_array(const target& defined) {
        const expr_node* earlier = find_local_or_global_definition(defined.name());
        return earlier != nullptr && earlier->value->entry.is_array() ? earlier : nullptr;
    }

    // Defining an element starts from the array as it was above, and so depends on it.
    void note_what_is_extended() const {
        for (const target& defined : targets_) {
            if (defined.is_part_of_array()) {
                const expr_node* array = extended_array(defined);
                const change_stamp stamp = array != nullptr ? array->value->stamp : 0;
                // The name remembers the stamp of the array it last started from, with 0 for none.
                // If that was 7 and the array above now has 9, 9 is stored and evaluation is
                // forced; at the next binding 9 equals 9 and nothing is added.
                eval_state.must_evaluate |= std::exchange(defined.name()->stamp, stamp) != stamp;
            }
        }
    }

    [[nodiscard]] bool bind_list_of_values() const {
        binding.list_definition = true;
        // One item, the right operand of the sequence, supplies the units that all the others must
        // have.
        return check_units_compatible(region_, right_, node_dimensions(right_->right));
    }

    // Arrays from above are copied, and the right side is bound once more, so that it sees the elements that earlier
    // iterations have stored. Any other name keeps its old meaning there, as in x[i]:x*i with a scalar x.
    [[nodiscard]] bool take_over_arrays() const {
        bool any_array = false;
        for (const target& defined : targets_) {
            expr_node* name = defined.name();
            // The mark is cleared on every target, so that in give_cell() a bound name is one that
            // took over an array here.
            name->flags.bound = false;
            // Parts of one array share a single copy, made for the first of them; the others are
            // joined to it in give_cell().
            const bool is_first_part = defined.is_part_of_array() && first_with_name(defined) == &defined;
            if (const expr_node* array = is_first_part ? extended_array(defined) : nullptr) {
                any_array = true;
                bind_name_to_definition(name, array);
                // The array keeps its units, so an element in seconds cannot be added to an array
                // in metres.
                if (!mark_node_evaluated(region_, name) || !require_same_units(region_, name, defined.source)) {
                    return false;
                }
            }
        }
        if (!any_array) {
            return true;
        }
        // The left side counts as defined only during this second binding of the right side.
        const definition_context being_defined(region_, left_);
        return bind_node(region_, right_);
    }

    [[nodiscard]] bool give_cell(const target& defined) const {
        expr_node* name = defined.name();
        // A later part is bound to the cell of the first, which define_names() has already
        // provided by going through the targets in order. One array has one set of units, so the
        // sources must agree.
        if (const target* first = first_with_name(defined); first != &defined) {
            bind_name_to_definition(name, first->name());
            return require_same_units(region_, first->source, defined.source);
        }
        // A name that took over an array already has its cell and units; a new cell would lose the
        // elements copied into it.
        if (!name->flags.bound) {
            give_value_cell(name);
            copy_node_dimensions(name, defined.source);
        }
        if (defined.is_part_of_array()) {
            // The array bit is added before any element is stored, so that extended_array()
            // recognises the name in definitions further down.
            name->value->entry.type |= value_type::array;
        }
        return true;
    }

    [[nodiscard]] bool define_names() const {
        for (const target& defined : targets_) {
            expr_node* name = defined.name();
            if (!give_cell(defined)) {
                return false;
            }
            // A built-in variable such as TOL may be redefined, but only by a value without units.
            if (find_builtin_variable_name(name->text, true) && !require_dimensionless(region_, name)) {
                return false;
            }
            // A fresh stamp tells the definitions that extend this array that it has changed;
            // note_what_is_extended() compares it with the one it remembers.
            name->value->stamp = next_unique_id();
        }
        // The names are published only after every target has its cell and has passed its checks.
        // For x[i] that is x.
        set_defined_names(region_, strip_subscript(left_));
        return true;
    }

    eqn_region* region_;
    expr_node* left_;
    expr_node* right_;
    std::vector<target> targets_;
};

} // namespace

bool bind_definition(eqn_region* region, expr_node* definition) {
    // A definition inside another expression is refused before its sides are looked at.
    if (!is_top_expression(definition)) {
        return set_eval_error(region, definition, message::illegal_context);
    }
    // A pair on the left is a name applied to arguments, as in f(x), and defines a function or
    // writes a file. Every other left side is judged by variable_definition.
    if (definition->left->is(node_kind::pair)) {
        return bind_function_definition(region, definition);
    }
    return variable_definition(region, definition).bind();
}

} // namespace solvane
