// The Levenberg-Marquardt minimiser behind solve blocks.

#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace solvane::kernels {

// Why the minimiser ended.
enum class lm_info {
    improper_input,
    sum_settled,   // the sum of squares falls by no more than ftol
    point_settled, // x moves by no more than xtol, or the residuals are exactly zero
    both_settled,
    gradient_small, // the residuals are orthogonal to the Jacobian's columns, within gtol
    too_many_evaluations,
    sum_stuck, // these three are the same tests at the precision of the machine
    point_stuck,
    gradient_stuck,
    residual_negligible,
    evaluation_failed, // these two are the residual function's reasons
    out_of_range,
};

// Fills the residuals at x, or gives the reason to stop.
using residual_function = std::function<std::optional<lm_info>(std::span<const double> x, std::span<double> residuals)>;

struct lm_settings {
    double ftol = 1e-13;
    double xtol = 1e-13;
    double gtol = 1e-16;
    double epsfcn = 1e-15; // the relative error of the residuals, which sets the step of the differences
    double factor = 100;   // the first bound on a step, relative to the scaled x
    int evaluations_per_unknown = 200;
};

// Moves x to where the sum of the squares of `residual_count` residuals is least.
[[nodiscard]] lm_info lm_minimize(const residual_function& f, std::vector<double>& x, int residual_count,
                                  const lm_settings& settings);

} // namespace solvane::kernels
