// Binds calls. The body of a user function is bound anew for each call, with the units of that call's arguments.
#include "eval/binding/applications.h"

#include "core/base/scoped_value.h"
#include "core/files/data_files.h"
#include "eval/binding/binder.h"
#include "eval/binding/checks.h"
#include "eval/binding/function_units.h"
#include "eval/binding/lists.h"
#include "eval/binding/scope.h"
#include "eval/operators/evaluate.h"
#include "eval/operators/user_functions.h"
#include "eval/units/dimensions.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "eval/values/function_registry.h"
#include "eval/values/value_storage.h"
#include "numeric/builtins/solve_runner.h"

#include <algorithm>

namespace solvane {
namespace {

bool uses_origin(function_id id) {
    using enum function_id;
    return id == last || id == length || id == epsilon || id == csort || id == rsort ||
           get_function_record(id).uses_origin;
}

// A node remembers one stamp, so the parentheses keep the second.
bool note_builtin_variables(eqn_region* region, expr_node* application, function_id id) {
    if (get_function_record(id).uses_tol) {
        resolve_name_type(application, builtin_variable::tol);
    }
    if (!uses_origin(id)) {
        return true;
    }
    resolve_name_type(application->right, builtin_variable::origin);
    return origin_value(region, application).has_value();
}

// In the scope of the definition, where the caller's local names are not seen. Errors show at the call.
bool bind_function_body(eqn_region* region, expr_node* call, eqn_region* definition) {
    const expr_node* top = equation_top_expression(definition);
    const scoped_value from(scope.scope_region, definition);
    const scoped_value frame(scope.frame_base, scope.definition_stack.size());
    const scoped_value attach_at_once(binding.undefined_names, nullptr);
    const scoped_value site(binding.outermost_call, binding.outermost_call ? binding.outermost_call : call);
    const definition_context local(definition, argument_list(top->left));
    if (continue_evaluation() && bind_node(definition, top->right)) {
        return true;
    }
    restore_after_user_function(definition, region, call);
    return false;
}

// An extension calls the functions that it is given with pure numbers, and no call in the worksheet binds them for
// that.
bool bind_function_arguments(eqn_region* region, expr_node* application) {
    return std::ranges::all_of(list_items(argument_list(application)), [&](expr_node* argument) {
        const value_record* value = argument->value;
        eqn_region* definition =
            value != nullptr && value->entry.is_function() ? value->entry.function.definition : nullptr;
        if (definition == nullptr) {
            return true;
        }
        for_each_item(argument_list(equation_top_expression(definition)->left), [](expr_node* parameter) {
            fresh_node_value(parameter);
            free_node_dimensions(parameter);
        });
        return bind_function_body(region, argument, definition);
    });
}

bool bind_builtin_call(eqn_region* region, expr_node* application, function_id id) {
    const function_record& record = get_function_record(id);
    if (!require_arg_count(record.arg_count, region, application)) {
        return false;
    }
    if (record.arg_types[0] == arg_type_code::output_file) {
        return set_eval_error(region, application->left, message::illegal_context);
    }
    binding.list_definition |= id == function_id::read || id == function_id::until;
    const bool arguments_bound = record.arg_types[0] == arg_type_code::input_file
                                     ? define_output_file_variable(region, application)
                                     : bind_list_items(region, argument_list(application));
    return arguments_bound && (!is_extension_function(id) || bind_function_arguments(region, application)) &&
           note_builtin_variables(region, application, id) && apply_function_units(region, application, id);
}

// All the arguments are bound first: one of them may call the same function, and so set the same parameters.
bool bind_user_call_args(eqn_region* region, expr_node* application, const eqn_region* definition) {
    const std::vector<expr_node*> arguments = list_items(argument_list(application));
    if (!bind_all(region, arguments)) {
        return false;
    }
    const std::vector<expr_node*> parameters = list_items(argument_list(equation_top_expression(definition)->left));
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const value_record* given = arguments[i]->value;
        const value_entry function = given != nullptr && given->entry.is_function() ? given->entry : value_entry{};
        if (function.is_function() && function.function.definition == definition) {
            return set_eval_error(region, arguments[i], message::illegal_context);
        }
        fresh_node_value(parameters[i])->entry = function;
        copy_node_dimensions(parameters[i], arguments[i]);
    }
    return true;
}

bool bind_user_call(eqn_region* region, expr_node* application, function_value function) {
    if (!require_arg_count(function.arg_count, region, application) ||
        !bind_user_call_args(region, application, function.definition) ||
        !bind_function_body(region, application, function.definition)) {
        return false;
    }
    // The body is evaluated with the TOL of the call, which need not be that of the definition.
    if (binding.uses_tolerance) {
        resolve_name_type(application, builtin_variable::tol);
    }
    copy_node_dimensions(application, equation_top_expression(function.definition)->right);
    return true;
}

bool bind_solve_call(eqn_region* region, expr_node* call) {
    if (!scope.units_suspended) {
        return solve_block_check(region, call);
    }
    // The block of a function is checked at each call. Whether it has changed is not known here, so it is taken to.
    eval_state.must_evaluate = true;
    return true;
}

} // namespace

bool is_solver_name(const expr_node* name) {
    return is_name_operand(name) && (function_name_is_ignore_case(name->text, name_font(name), function_id::find) ||
                                     function_name_is_ignore_case(name->text, name_font(name), function_id::minerr));
}

bool define_output_file_variable(eqn_region* region, expr_node* application) {
    const std::vector<expr_node*> arguments = list_items(argument_list(application));
    expr_node* name = arguments.front();
    if (!require_name(region, name) || !bind_all(region, std::span(arguments).subspan(1))) {
        return false;
    }
    const int slot = data_file_slot(name->text);
    if (slot == 0) {
        return set_eval_error(region, name, message::too_many_files);
    }
    free_node_dimensions(name);
    value_entry& value = fresh_node_value(name)->entry;
    value.type = value_type::file;
    value.file = {slot, eval_state.region_stamp};
    return true;
}

bool bind_function_application(eqn_region* region, expr_node* application) {
    expr_node* name = application->left;
    free_node_dimensions(application);
    if (application->right->kind != node_kind::closed_parens) {
        return set_eval_error(region, application, message::missing_operator);
    }
    if (application->flags.solve_call) {
        return bind_solve_call(region, application);
    }
    if (!name->is(node_kind::name)) {
        return set_eval_error(region, name, message::illegal_function_name);
    }
    if (!bind_node(region, name)) {
        return false;
    }
    // Which function a parameter stands for is known only at a call.
    if (scope.units_suspended && name->flags.parameter_use) {
        return bind_list_items(region, argument_list(application));
    }
    if (!name->value->entry.is_function()) {
        return set_eval_error(region, application, message::illegal_function_name);
    }
    if (argument_list(application)->is(node_kind::null)) {
        return set_eval_error(region, argument_list(application), message::missing_operand);
    }
    const function_value function = name->value->entry.function;
    return function.id == function_id::user_defined ? bind_user_call(region, application, function)
                                                    : bind_builtin_call(region, application, function.id);
}

} // namespace solvane
