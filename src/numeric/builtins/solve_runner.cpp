// Runs the minimiser on the residuals of a solve block's constraints, and judges where it ends.
#include "numeric/builtins/solve_runner.h"

#include "core/commands/command_queue.h"
#include "eval/binding/lists.h"
#include "eval/binding/scope.h"
#include "eval/operators/evaluate.h"
#include "eval/values/array_builder.h"
#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "eval/values/function_registry.h"
#include "eval/values/value_stack.h"
#include "eval/values/value_storage.h"
#include "numeric/kernels/least_squares.h"
#include "numeric/kernels/pivoted_qr.h"

#include <algorithm>
#include <cmath>

namespace solvane {
namespace {

using kernels::lm_info;

constexpr double largest_magnitude = 1e50;
constexpr double smallest_magnitude = 1e-50;

// What to say when the minimiser ends without meeting the constraints. For minerr, `none` accepts the point.
struct verdict {
    lm_info info;
    message for_find;
    message for_minerr;
};

constexpr verdict solve_info_error_table[] = {
    {lm_info::improper_input, message::too_few_constraints, message::too_few_constraints},
    {lm_info::sum_settled, message::did_not_find_solution, message::none},
    {lm_info::point_settled, message::did_not_find_solution, message::none},
    {lm_info::both_settled, message::did_not_find_solution, message::none},
    {lm_info::gradient_small, message::did_not_find_solution, message::none},
    {lm_info::too_many_evaluations, message::not_converging, message::not_converging},
    {lm_info::sum_stuck, message::not_converging, message::not_converging},
    {lm_info::point_stuck, message::did_not_find_solution, message::none},
    {lm_info::gradient_stuck, message::not_converging, message::none},
    {lm_info::residual_negligible, message::did_not_find_solution, message::none},
    {lm_info::evaluation_failed, message::error_in_solve_block, message::error_in_solve_block},
    {lm_info::out_of_range, message::overflow, message::overflow},
};

// Each run sets one of the two tolerances to TOL, and the other keeps what an earlier run gave it.
kernels::lm_settings minimiser_settings;

enum class constraint_set { all, inequalities };

bool is_inequality(const eqn_region* constraint) {
    return !equation_top_expression(constraint)->is(node_kind::equals);
}

bool is_out_of_range(double x) {
    return !(std::abs(x) <= largest_magnitude);
}

double flushed(double x) {
    return std::abs(x) < smallest_magnitude ? 0 : x;
}

// One evaluation of a call. The unknowns get back their guesses when it ends.
class block_solver {
public:
    block_solver(expr_node* call, double tolerance)
        : constraints_(call->left->solve_block->constraints), solve_tolerance_(tolerance),
          residuals_(2 * constraints_.size()) {
        for_each_item(argument_list(call), [&](const expr_node* unknown) { add_unknown(unknown->value->entry); });
    }

    block_solver(const block_solver&) = delete;
    block_solver& operator=(const block_solver&) = delete;

    ~block_solver() {
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            *parts_[i] = guesses_[i];
        }
    }

    // message::none when the unknowns now hold an answer.
    message solve(bool must_meet_constraints) {
        const bool has_inequalities = std::ranges::any_of(constraints_, is_inequality);
        if (has_inequalities && !solve_result_acceptable(solve_block_minimize(constraint_set::inequalities))) {
            return failure_or(message::did_not_find_solution);
        }
        const lm_info info = solve_block_minimize(constraint_set::all);
        if (!solve_result_acceptable(info)) {
            const verdict* row = std::ranges::find(solve_info_error_table, info, &verdict::info);
            if (const message error = must_meet_constraints ? row->for_find : row->for_minerr; error != message::none) {
                return error;
            }
        }
        return solve_residual_check() ? message::none : message::did_not_find_solution;
    }

    [[nodiscard]] double residual_norm() const { return std::min(kernels::euclidean_norm(residuals_), infinity_value); }

    void push_solution() const {
        if (unknowns_.size() == 1) {
            push_entry().set_parts(unknowns_.front()->parts(), unknowns_.front()->scalar());
            return;
        }
        array_builder solution(static_cast<int>(unknowns_.size()), 1);
        int row = 0;
        for (const value_entry* unknown : unknowns_) {
            solution.set_parts(row++, 0, unknown->parts(), unknown->scalar());
        }
        solution.replace_top_entries(0);
    }

private:
    // A complex guess makes two unknowns.
    void add_unknown(value_entry& unknown) {
        unknown.type |= value_type::real;
        unknowns_.push_back(&unknown);
        parts_.push_back(&unknown.re);
        guesses_.push_back(unknown.re);
        if (unknown.has_imaginary()) {
            parts_.push_back(&unknown.im);
            guesses_.push_back(unknown.im);
        }
    }

    static message failure_or(message error) { return evaluation_failed() ? message::error_in_solve_block : error; }

    // Each constraint has two residuals, real and imaginary; those of a constraint outside the set are 0.
    bool solve_constraint_residuals(constraint_set set) {
        std::ranges::fill(residuals_, 0.0);
        for (std::size_t i = 0; i < constraints_.size(); ++i) {
            if (set == constraint_set::inequalities && !is_inequality(constraints_[i])) {
                continue;
            }
            if (!eval_real_subexpression(constraints_[i], equation_top_expression(constraints_[i]))) {
                return false;
            }
            const value_entry& residual = pop_entry();
            residuals_[2 * i] = residual.re;
            residuals_[2 * i + 1] = residual.im;
        }
        return !poll_interrupt();
    }

    // Moves the unknowns to x and evaluates the constraints there, or gives the reason to stop.
    std::optional<lm_info> move_to(std::span<const double> x, constraint_set set) {
        if (std::ranges::any_of(x, is_out_of_range)) {
            return lm_info::out_of_range;
        }
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            *parts_[i] = flushed(x[i]);
        }
        if (!solve_constraint_residuals(set)) {
            return lm_info::evaluation_failed;
        }
        return std::ranges::any_of(residuals_, is_out_of_range) ? std::optional(lm_info::out_of_range) : std::nullopt;
    }

    // Every run starts from the guesses, and leaves the unknowns and the residuals at its last point.
    lm_info solve_block_minimize(constraint_set set) {
        (residuals_.size() > parts_.size() ? minimiser_settings.ftol : minimiser_settings.xtol) = solve_tolerance_;
        const auto solve_block_residuals = [&](std::span<const double> x, std::span<double> residuals) {
            const std::optional<lm_info> stop = move_to(x, set);
            std::ranges::transform(residuals_, residuals.begin(), flushed);
            return stop;
        };
        std::vector<double> x = guesses_;
        const lm_info info =
            kernels::lm_minimize(solve_block_residuals, x, static_cast<int>(residuals_.size()), minimiser_settings);
        return move_to(x, set).value_or(info);
    }

    [[nodiscard]] bool solve_result_acceptable(lm_info info) const {
        const bool ran =
            info != lm_info::improper_input && info != lm_info::evaluation_failed && info != lm_info::out_of_range;
        return ran &&
               std::ranges::all_of(residuals_, [&](double residual) { return std::abs(residual) < solve_tolerance_; });
    }

    // An inequality must be met exactly, not just within the tolerance.
    [[nodiscard]] bool solve_residual_check() const {
        for (std::size_t i = 0; i < constraints_.size(); ++i) {
            if (is_inequality(constraints_[i]) && residuals_[2 * i] != 0) {
                return false;
            }
        }
        return true;
    }

    const std::vector<eqn_region*>& constraints_;
    double solve_tolerance_;
    std::vector<double> residuals_;
    std::vector<value_entry*> unknowns_;
    std::vector<double*> parts_;
    std::vector<double> guesses_;
};

// An unknown that is a parameter gets its guess only when the function is called.
bool require_scalar_guesses(eqn_region* region, expr_node* call) {
    return std::ranges::all_of(list_items(argument_list(call)), [&](expr_node* unknown) {
        return unknown->value->entry.is_scalar() || set_eval_error(region, unknown, message::non_scalar_value);
    });
}

} // namespace

void solve_find_eval(eqn_region* region, expr_node* call) {
    const std::optional<double> tolerance = get_tolerance(region, call);
    if (!tolerance || !require_scalar_guesses(region, call)) {
        return;
    }
    expr_node* name = call->left;
    block_solver solver(call, *tolerance);
    const message error = solver.solve(function_name_is_ignore_case(name->text, name_font(name), function_id::find));

    fresh_node_value(name)->entry.set_real(solver.residual_norm());
    name->value->stamp = next_unique_id();
    if (error == message::none) {
        solver.push_solution();
    } else {
        set_eval_error(region, call, error);
        // A constraint above may show an error of its own now.
        queue_command_front(command_code::repaint_view);
    }
}

} // namespace solvane
