// Notices floating-point faults in a numeric routine. Traps stay masked, so the routine runs on after a fault:
// its loops must end, and index safely, even with NaN.
#pragma once

#include <cfenv>
#include <functional>

namespace solvane {

struct value_entry;

// Use one round a whole routine; it is too dear for each operation. Guards nest.
class floating_point_guard {
public:
    floating_point_guard();
    floating_point_guard(const floating_point_guard&) = delete;
    floating_point_guard& operator=(const floating_point_guard&) = delete;
    ~floating_point_guard();

    // An overflow, a division by zero or an invalid operation has happened since the guard was made.
    // The flags matter as well as the result: 1/(big*big) is a finite 0.
    [[nodiscard]] bool faulted() const;

private:
    std::fexcept_t outer_flags_{};
};

// Neither a scalar nor any element of an array is infinite or NaN.
[[nodiscard]] bool is_finite_value(const value_entry& entry);

// Runs a routine under a guard. A fault fails the evaluation with "overflow", unless the routine has failed it itself.
void run_guarded(const std::function<void()>& routine);

} // namespace solvane
