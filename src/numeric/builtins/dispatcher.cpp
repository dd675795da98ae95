// Checks the arguments of a built-in function and calls the routine that the table has for it.
#include "numeric/builtins/dispatcher.h"

#include "core/base/scoped_value.h"
#include "eval/binding/lists.h"
#include "eval/extensions/extension_host.h"
#include "eval/operators/elementwise.h"
#include "eval/operators/evaluate.h"
#include "eval/operators/matrix_arithmetic.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "eval/values/floating_point_guard.h"
#include "eval/values/function_registry.h"
#include "eval/values/value_stack.h"
#include "numeric/builtins/arrays.h"
#include "numeric/builtins/calculus.h"
#include "numeric/builtins/data_files.h"
#include "numeric/builtins/eigen.h"
#include "numeric/builtins/elementary.h"
#include "numeric/builtins/fourier.h"
#include "numeric/builtins/small_functions.h"
#include "numeric/builtins/special_functions.h"
#include "numeric/builtins/splines.h"
#include "numeric/builtins/statistics.h"
#include "numeric/builtins/trigonometry.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <type_traits>

namespace solvane {
namespace {

using stack_routine = void (*)(eqn_region*, expr_node*, function_id);

// A function has one of the two.
struct implementation {
    // Takes the number and returns the result, without access to the stack. Where this and
    // on_stack are both null, check_and_run goes on to the extensions and then to an error.
    scalar_function of_scalar = nullptr;
    stack_routine on_stack = nullptr;
};

// Passes a routine as much of the call as it takes.
template <auto Routine>
void run(eqn_region* region, expr_node* node, function_id id) {
    // Tries the shortest parameter list first; a routine that takes neither nothing nor region and
    // node must take the id as well, or the instantiation does not compile. Each instantiation is
    // a plain function with the signature of stack_routine, which is what lets the table hold it.
    if constexpr (std::is_invocable_v<decltype(Routine)>) {
        Routine();
    } else if constexpr (std::is_invocable_v<decltype(Routine), eqn_region*, expr_node*>) {
        Routine(region, node);
    } else {
        Routine(region, node, id);
    }
}

// The same adapter, run inside run_guarded. The table chooses it for each routine that needs the
// floating-point guard.
template <auto Routine>
void guarded(eqn_region* region, expr_node* node, function_id id) {
    run_guarded([&] { run<Routine>(region, node, id); });
}

// An extension, or a function that passes READ on, can bring it something other than a file.
void read_builtin(eqn_region* region, expr_node* node, function_id id) {
    if (top_entry().has(value_type::file)) {
        read_data_file_builtin(region, node, id);
    } else {
        set_eval_error(region, node, message::not_a_name);
    }
}

// Maps a function's number to its routine. The one object is constexpr, so the table is complete
// before any code runs, and an id that lies outside the rows stops compilation.
class implementation_table {
public:
    constexpr implementation_table() {
        add_scalar_functions();
        add_stack_routines();
    }

    [[nodiscard]] const implementation& operator[](function_id id) const {
        const auto index = static_cast<std::size_t>(id);
        // A number beyond the table reads row 0 instead of memory past the end. That row must stay
        // empty, or such a number would run a built-in routine and never reach the test for
        // extensions.
        return rows_[index < rows_.size() ? index : 0];
    }

private:
    using enum function_id;

    constexpr void add(function_id id, scalar_function function) {
        rows_[static_cast<std::size_t>(id)].of_scalar = function;
    }

    // The members of a family share one routine, which tells them apart by the id that run() hands
    // on, as with max and min.
    constexpr void add(std::initializer_list<function_id> family, stack_routine routine) {
        for (const function_id id : family) {
            rows_[static_cast<std::size_t>(id)].on_stack = routine;
        }
    }

    // What is listed here is called by call_builtin_function straight away for a real number other
    // than 0, with no look at the argument or the result. Such a routine must therefore report its
    // own errors; one that needs more than a single scalar belongs in add_stack_routines.
    constexpr void add_scalar_functions() {
        add(re, real_part_of);
        add(im, imaginary_part_of);
        add(arg, argument_of);
        add(floor, floor_of);
        add(ceil, ceiling_of);
        add(step, unit_step);
        add(rnd, random_up_to);
        add(exp, complex_exp);
        add(ln, complex_ln);
        add(log, complex_log10);
        add(sin, complex_sin);
        add(cos, complex_cos);
        add(tan, complex_tan);
        add(csc, complex_csc);
        add(sec, complex_sec);
        add(cot, complex_cot);
        add(sinh, complex_sinh);
        add(cosh, complex_cosh);
        add(tanh, complex_tanh);
        add(csch, complex_csch);
        add(sech, complex_sech);
        add(coth, complex_coth);
        add(asin, complex_asin);
        add(acos, complex_acos);
        add(atan, complex_atan);
        add(asinh, complex_asinh);
        add(acosh, complex_acosh);
        add(atanh, complex_atanh);
    }

    // The choice between run and guarded is made for each entry, so kn has the guard while the
    // other Bessel functions, with the same routine, do not.
    constexpr void add_stack_routines() {
        add({mod}, run<mod_builtin>);
        add({angle}, run<angle_builtin>);
        add({rows}, run<rows_builtin>);
        add({cols}, run<cols_builtin>);
        add({until}, run<until_builtin>);
        add({delta}, run<kronecker_delta>);
        add({epsilon}, run<levi_civita>);
        add({identity}, run<builtin_identity>);
        add({max, min}, run<max_min_builtin>);
        add({last, length}, run<last_length_builtin>);
        add({augment}, run<augment_builtin>);
        add({sort, csort, rsort}, run<sort_builtin>);
        add({reverse}, run<reverse_builtin>);
        add({tr}, run<tr_builtin>);
        add({j0, j1, jn, y0, y1, yn, i0, i1, in, k0, k1}, run<bessel_builtin>);
        add({kn}, guarded<bessel_builtin>);
        add({erf}, run<erf_builtin>);
        add({cnorm}, run<cnorm_builtin>);
        add({gamma}, run<gamma_builtin>);
        add({read, readprn}, read_builtin);
        add({mean, stdev, var}, run<mean_stdev_var_builtin>);
        add({corr, slope, intercept}, run<regression_builtin>);
        add({hist}, run<hist_builtin>);
        add({linterp}, run<linterp_builtin>);
        add({root}, run<root_builtin>);
        add({cspline, lspline, pspline}, guarded<spline_coefficients_builtin>);
        add({interp}, guarded<interp_builtin>);
        add({fft, ifft, capital_fft, capital_ifft}, guarded<fft_builtin>);
        add({cfft, icfft, capital_cfft, capital_icfft}, guarded<cfft_any_size>);
        add({eigenvals}, guarded<eigenvals_builtin>);
        add({eigenvec}, guarded<eigenvec_builtin>);
    }

    std::array<implementation, builtin_function_count + 1> rows_{};
};

constexpr implementation_table implementations;

// An extension can register more arguments than there are types for; the bridge refuses to call it.
std::span<const arg_type_code> argument_types(function_id id) {
    const function_record& record = get_function_record(id);
    return std::span(record.arg_types).first(std::min<std::size_t>(record.arg_count, record.arg_types.size()));
}

// Arguments are checked from the deepest up: with three of them, index - count runs through -3, -2
// and -1. The first wrong one ends the check, so later ones are not reported.
bool check_builtin_args(eqn_region* region, expr_node* node, function_id id, bool by_node) {
    const int count = get_function_record(id).arg_count;
    int index = 0;
    for (const arg_type_code type : argument_types(id)) {
        if (!check_operand_types(region, by_node ? argument_node_at(node, index, count) : node, index - count, type)) {
            return false;
        }
        ++index;
    }
    return true;
}

// Runs the function once its arguments have passed. The tests go from a scalar routine to a stack
// routine to an extension, and what is left is an error.
void check_and_run(eqn_region* region, expr_node* node, function_id id, bool by_node) {
    if (!check_builtin_args(region, node, id, by_node)) {
        return;
    }
    const implementation& function = implementations[id];
    if (function.of_scalar != nullptr) {
        // The argument's own entry takes the result, so the height of the stack does not change.
        top_entry().set_scalar(function.of_scalar(top_entry().scalar()));
    } else if (function.on_stack != nullptr && (by_node || id != function_id::root)) {
        // Without by_node, root is passed over here and ends in the error below, although the
        // table has a routine for it.
        function.on_stack(region, node, id);
    } else if (is_extension_function(id)) {
        call_extension_function(*region, *node, id);
    } else {
        // These are forms of the language, which need their own call: if, root, the file writers, solve blocks.
        set_eval_error(region, node, message::illegal_context);
    }
    // An infinite or undefined result becomes an overflow error here, so routines need not test
    // for it themselves. An error that is already set is kept, and the stack is then not looked
    // at, since a failed routine may have left it as it was.
    if (!evaluation_failed() && !is_finite_value(top_entry())) {
        // set_math_error is given no node, so the application is made the current one first.
        eval_state.current_node = node;
        set_math_error(math_error_type::overflow);
    }
}

// Apart from the commonest call, so that this one needs no frame to speak of.
[[gnu::noinline]] void call_with_checks(eqn_region* region, expr_node* node, function_id id, bool by_node) {
    // re and im go through an array element by element at any time, the other functions only while
    // vectorizing.
    const bool splits = eval_state.in_vectorize || id == function_id::re || id == function_id::im;
    if (splits && has_array_to_split(argument_types(id))) {
        // The flag is off while the elements are worked out, so calls made from inside a routine
        // are not split because of it; it gets its old value back at the end of the block.
        const scoped_value one_element(eval_state.in_vectorize, false);
        apply_elementwise(region, node, argument_types(id), [&] { check_and_run(region, node, id, by_node); });
    } else {
        check_and_run(region, node, id, by_node);
    }
}

} // namespace

scalar_function scalar_routine_of(function_id id) {
    return implementations[id].of_scalar;
}

void call_builtin_function(eqn_region* region, expr_node* node, function_id id, bool by_node) {
    // The commonest call needs no check: every function of one scalar takes a real number other than 0.
    value_entry& last = top_entry();
    const scalar_function of_scalar = implementations[id].of_scalar;
    // sin(2) is finished here. An argument of 0 goes the long way because some of these functions
    // have no value there, as ln(0), and so do complex numbers and arrays. A real number has
    // nothing to split, so vectorizing makes no difference to this path.
    if (of_scalar != nullptr && last.type == value_type::real && last.re != 0) [[likely]] {
        last.set_scalar(of_scalar({last.re, 0}));
        return;
    }
    call_with_checks(region, node, id, by_node);
}

// Unlike the routines in the table, it finds its arguments not yet evaluated. The branch that is
// not chosen is never evaluated and can cause no error, so if(x, 1/x, 0) works for x = 0.
void if_builtin(eqn_region* region, expr_node* node) {
    constexpr int count = 3;
    expr_node* condition = argument_node_at(node, 0, count);
    evaluate_node(region, condition);
    if (evaluation_failed() || !check_operand_types(region, condition, -1, arg_type_code::scalar)) {
        return;
    }
    // Argument 1 is for a condition other than 0, argument 2 for 0. The condition is popped before
    // the branch is evaluated, so the branch's value takes its place as the one result.
    expr_node* branch = argument_node_at(node, value_is_zero(pop_entry()) ? 2 : 1, count);
    evaluate_node(region, branch);
    if (!evaluation_failed()) {
        check_operand_types(region, branch, -1, arg_type_code::any);
    }
}

} // namespace solvane
