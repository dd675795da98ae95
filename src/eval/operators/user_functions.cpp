// Routes a call to its function, and runs the functions that a worksheet defines.
#include "eval/operators/user_functions.h"

#include "core/tree/eqn_region.h"
#include "eval/binding/lists.h"
#include "eval/operators/elementwise.h"
#include "eval/operators/evaluate.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "eval/values/function_registry.h"
#include "eval/values/value_stack.h"
#include "eval/values/value_storage.h"
#include "numeric/builtins/dispatcher.h"
#include "numeric/builtins/solve_runner.h"

#include <array>
#include <vector>

namespace solvane {
namespace {

// Any argument of a user function may be split into elements.
constexpr std::array<arg_type_code, value_stack_area::capacity> untyped_arguments{};

// What the parameter cells of the calls in progress held before: a function can be entered again through an argument.
std::vector<value_entry> saved_cells;

// Moves the arguments from the stack into the parameter cells for as long as it lives. An array that was borrowed
// stays borrowed, so passing one copies nothing.
class call_frame {
public:
    call_frame(expr_node* parameters, int count) : parameters_(parameters), first_saved_(saved_cells.size()) {
        value_stack.top -= count;
        value_entry* argument = value_stack.top;
        for_each_item(parameters_, [&](const expr_node* parameter) {
            saved_cells.push_back(parameter->value->entry);
            parameter->value->entry = *argument;
            (argument++)->type = 0;
        });
    }

    call_frame(const call_frame&) = delete;
    call_frame& operator=(const call_frame&) = delete;

    ~call_frame() {
        std::size_t saved = first_saved_;
        for_each_item(parameters_, [&](const expr_node* parameter) {
            free_value_arrays(parameter->value->entry);
            parameter->value->entry = saved_cells[saved++];
        });
        saved_cells.resize(first_saved_);
    }

private:
    expr_node* parameters_;
    std::size_t first_saved_;
};

void apply_user_function(eqn_region* region, expr_node* application, function_value function) {
    const auto types = std::span(untyped_arguments).first(static_cast<std::size_t>(function.arg_count));
    if (eval_state.in_vectorize && has_array_to_split(types)) {
        apply_elementwise(region, application->left, types, [&] { call_user_function(function, region, application); });
    } else {
        call_user_function(function, region, application);
    }
}

// Takes the errors of a call off the region again, and lets the evaluation go on.
message withdraw_errors(eqn_region* region, const eqn_region_flags& flags_before) {
    report_math_error(region);
    if (eval_state.stopped) {
        return message::interrupted;
    }
    const message error = clear_eval_errors(region);
    region->flags = flags_before;
    eval_state.error_count = 0;
    return error != message::none ? error : message::invalid;
}

const function_value& applied_function(const expr_node* application) {
    return application->left->value->entry.function;
}

// A function of one scalar applied to a real name or constant, as in sin(x), takes the value where it is: the same as
// pushing it and calling the function on the stack, with less to do. Nothing is held across the calls, so that this,
// the commonest application, needs no frame to speak of.
bool apply_to_real_leaf(expr_node* application) {
    if (applied_function(application).arg_count != 1) {
        return false;
    }
    const scalar_function routine = scalar_routine_of(applied_function(application).id);
    const expr_node* arguments = argument_list(application);
    const double* argument = routine != nullptr && arguments != nullptr ? real_leaf_value(arguments) : nullptr;
    if (argument == nullptr || *argument == 0) {
        return false;
    }
    eval_state.current_node = application;
    push_scalar(routine({*argument, 0}));
    return true;
}

[[gnu::noinline]] void apply_to_arguments(eqn_region* region, expr_node* application) {
    const function_value function = applied_function(application);
    const value_entry* const arguments = value_stack.top;
    evaluate_node(region, argument_list(application));
    if (evaluation_failed()) {
        return;
    }
    // Binding has counted the arguments, unless an extension passed this function in.
    if (const auto given = value_stack.top - arguments; given != function.arg_count) [[unlikely]] {
        set_eval_error(region, application,
                       given > function.arg_count ? message::too_many_arguments : message::too_few_arguments);
        return;
    }
    eval_state.current_node = application;
    if (function.id == function_id::user_defined) {
        apply_user_function(region, application, function);
    } else {
        call_builtin_function(region, application, function.id);
    }
}

} // namespace

void function_apply_op(eqn_region* region, expr_node* application) {
    if (application->flags.solve_call) {
        return solve_find_eval(region, application);
    }
    const value_entry& name = application->left->value->entry;
    if (!name.is_function()) {
        set_eval_error(region, application->left, message::illegal_function_name);
        return;
    }
    if (name.function.id == function_id::if_function) {
        return if_builtin(region, application);
    }
    if (!apply_to_real_leaf(application)) [[unlikely]] {
        apply_to_arguments(region, application);
    }
}

void call_user_function(function_value function, eqn_region* region, expr_node* call) {
    const expr_node* definition = equation_top_expression(function.definition);
    const call_frame frame(argument_list(definition->left), function.arg_count);
    if (!eval_subexpression(function.definition, definition->right)) {
        restore_after_user_function(function.definition, region, call);
    } else if (!own_value_arrays(top_entry())) {
        set_math_error(message::out_of_memory);
    }
}

void restore_after_user_function(eqn_region* definition, eqn_region* region, expr_node* call) {
    std::vector<message> newest_first;
    for (const expr_node* node = definition->root->right; is_error_kind(node->kind); node = node->right) {
        if (node->is(node_kind::serror)) {
            newest_first.push_back(static_cast<message>(node->small_value));
        }
    }
    clear_eval_errors(definition);
    mark_calculated(definition);
    for (auto error = newest_first.rbegin(); error != newest_first.rend(); ++error) {
        set_eval_error(region, call, *error);
    }
}

message evalfunc_from_efi_core() {
    eqn_region* region = eval_state.current_region;
    expr_node* call = eval_state.current_node;
    if (region == nullptr || !top_entry().is_function()) {
        return message::invalid;
    }
    function_value function = top_entry().function;
    if (is_builtin_file_writer(function.id)) {
        return static_cast<message>(function.id);
    }
    const bool user_defined = function.id == function_id::user_defined;
    function.arg_count = user_defined
                             ? count_list_items(argument_list(equation_top_expression(function.definition)->left))
                             : get_function_arg_count(function.id);
    pop_entry();
    const int result_depth = value_stack.depth() - function.arg_count + 1;
    if (result_depth < 1) {
        return message::too_few_arguments;
    }
    const eqn_region_flags flags_before = region->flags;
    if (user_defined) {
        call_user_function(function, region, call);
    } else {
        call_builtin_function(region, call, function.id, false);
    }
    if (!evaluation_failed()) {
        return message::none;
    }
    drop_entries(value_stack.depth() - result_depth + 1);
    push_real(0);
    return withdraw_errors(region, flags_before);
}

} // namespace solvane
