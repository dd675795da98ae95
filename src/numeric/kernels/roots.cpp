// The secant method, in the complex plane.

#include "numeric/kernels/calculus.h"

#include <cmath>

namespace solvane::kernels {

// Moves x to where the line through the last two samples crosses zero. The first value is never
// tested against the tolerance. Equal successive values give no slope, so they end the search
// unconverged, as do 53 evaluations or an x that is not finite.
estimate secant_root(const sampled_function& f, sample older, complex second_point, double tolerance) {
    constexpr int step_limit = 52;

    complex x = second_point;
    for (int step = 0; step <= step_limit && std::isfinite(std::abs(x)); ++step) {
        const std::optional<complex> value = f(x);
        if (!value)
            return {outcome::stopped};
        if (step > 0 && std::abs(*value) < tolerance)
            return {outcome::done, x};
        if (*value == older.f)
            break;
        const sample newer{x, *value};
        x = newer.x + (older.x - newer.x) * newer.f / (newer.f - older.f);
        older = newer;
    }
    return {outcome::not_converging};
}

} // namespace solvane::kernels
