// Reads the floating-point status flags round a numeric routine.
#include "eval/values/floating_point_guard.h"

#include "eval/values/eval_errors.h"
#include "eval/values/eval_state.h"
#include "eval/values/value_entry.h"

#include <cmath>

namespace solvane {
namespace {

// Tells whether a numeric routine has met a floating-point fault by clearing the status flags
// before it and testing them after it. The guard's constructor saves the thread's fault flags, and
// its destructor puts them back, so whoever uses it keeps their own flag state. run_guarded()
// wraps this round a callable and turns a fault into a math error.
constexpr int fault_flags = FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID;

bool is_finite(complex_number z) {
    return std::isfinite(z.re) && std::isfinite(z.im);
}

} // namespace

floating_point_guard::floating_point_guard() {
    std::fegetexceptflag(&outer_flags_, fault_flags);
    std::feclearexcept(fault_flags);
}

floating_point_guard::~floating_point_guard() {
    // Overwrites whatever was flagged in between, so an outer guard does not see the faults of an
    // inner one.
    std::fesetexceptflag(&outer_flags_, fault_flags);
}

bool floating_point_guard::faulted() const {
    return std::fetestexcept(fault_flags) != 0;
}

bool is_finite_value(const value_entry& entry) {
    if (!entry.is_array()) {
        return is_finite(entry.scalar());
    }
    for (int col = 0; col < entry.array.cols; ++col) {
        for (int row = 0; row < entry.array.rows; ++row) {
            if (!is_finite(entry.array.at(row, col))) {
                return false;
            }
        }
    }
    return true;
}

void run_guarded(const std::function<void()>& routine) {
    const floating_point_guard guard;
    routine();
    // The routine may have attached a more exact error, which must stand.
    if (guard.faulted() && !evaluation_failed()) {
        set_math_error(math_error_type::overflow);
    }
}

} // namespace solvane
