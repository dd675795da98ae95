// The callbacks through which the bridge and the extensions reach the program, called as they call them.

#include "bridge/host_interface.h"
#include "eval/extensions/host_callbacks.h"
#include "eval/values/function_id.h"
#include "eval/values/value_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace solvane::test {
namespace {

// Drives the table of callbacks directly, putting values on the value stack and reading them back
// through the same table. The tests share the one stack, whose top entry is number 1, and each
// takes off what it pushed. An array comes about in steps: a number is pushed, a buffer is bought
// and filled, and STACKARRAY then puts the buffer in the place of that number.
const efi::host_callback_table& host = build_callback_table();

TEST(host_callbacks, values_go_on_and_off_the_stack) {
    // The depth is compared with its value at the start, so the test does not need an empty stack.
    const int depth = value_stack.depth();
    host.PUSHREAL(2.5);
    double part = 0;
    EXPECT_EQ(host.GET_STACK_TYPE(1), efi::stack_type::real);
    EXPECT_EQ(*host.GETREAL(1, &part), 2.5);
    host.PUSHCPLX(1, 2);
    EXPECT_EQ(host.GET_STACK_TYPE(1), efi::stack_type::real | efi::stack_type::imaginary);
    EXPECT_EQ(*host.GETIMAG(1, &part), 2);
    host.POP(2);
    EXPECT_EQ(value_stack.depth(), depth);

    // A copy shares the arrays of its source, and so never owns them.
    host.PUSHREAL(0);
    // BUY counts in bytes: two doubles are 16. Element 0 stays unset, and only element 1 is read.
    auto* const real = static_cast<double*>(host.BUY(2 * sizeof(double)));
    real[1] = 7;
    // STACKARRAY rewrites the top entry and adds none: one PUSHREAL and one DUP are matched by two
    // POP(1) below.
    host.STACKARRAY(efi::stack_type::array | efi::stack_type::real | efi::stack_type::owned, real, nullptr,
                    2 * sizeof(double), 2, 1);
    host.DUP(0);
    EXPECT_EQ(host.GET_STACK_TYPE(1), efi::stack_type::array | efi::stack_type::real);
    EXPECT_EQ(host.GETSTACKARRAYREAL(1)[1], 7);
    host.POP(1);
    host.STACKARRAY(efi::stack_type::array, nullptr, nullptr, 0, 0, 0);
    host.POP(1);
    EXPECT_EQ(value_stack.depth(), depth);
}

TEST(host_callbacks, a_built_in_function_value_knows_its_argument_count) {
    // The descriptor carries no count, so the 2 read back comes from the function itself.
    const efi::function_descriptor pushed{nullptr, 0, static_cast<int>(function_id::mod)};
    EXPECT_EQ(host.PUSHFUNC(&pushed), pushed.id);
    efi::function_descriptor found{};
    host.GETFUNC(1, &found);
    EXPECT_EQ(found.argument_count, 2);
    host.POP(1);
}

// Pushes a real vector that the stack owns.
void push_vector(std::initializer_list<double> elements) {
    host.PUSHREAL(0);
    const int bytes = static_cast<int>(elements.size() * sizeof(double));
    // The buffer is not released here, because the owned flag below hands it to the stack.
    auto* const real = static_cast<double*>(host.BUY(bytes));
    std::ranges::copy(elements, real);
    host.STACKARRAY(efi::stack_type::array | efi::stack_type::real | efi::stack_type::owned, real, nullptr, bytes,
                    static_cast<int>(elements.size()), 1);
}

// Ends the life of a vector from push_vector: the entry becomes an empty array without the owned
// flag, and is popped after that.
void drop_top() {
    host.STACKARRAY(efi::stack_type::array, nullptr, nullptr, 0, 0, 0);
    host.POP(1);
}

TEST(host_callbacks, the_transforms_take_a_direction_and_a_scaling) {
    push_vector({3, 0, 0});
    EXPECT_EQ(host.NCFFT(nullptr, nullptr, 0, -1), 0);
    EXPECT_EQ(host.GET_STACK_TYPE(1),
              efi::stack_type::array | efi::stack_type::real | efi::stack_type::imaginary | efi::stack_type::owned);
    // Direction 0 with a scaling of -1 divides by the length: 3 / 3 = 1 in each element. Direction
    // 1 then adds the three ones without dividing, which gives 3 again.
    EXPECT_DOUBLE_EQ(host.GETSTACKARRAYREAL(1)[2], 1);
    EXPECT_EQ(host.NCFFT(nullptr, nullptr, 1, -1), 0);
    EXPECT_DOUBLE_EQ(host.GETSTACKARRAYREAL(1)[0], 3);
    EXPECT_NEAR(host.GETSTACKARRAYREAL(1)[1], 0, 1e-15);
    drop_top();

    // The real family: the spectrum of a unit impulse at 1 is exp(2 pi i k / 8) / sqrt 8 with a scaling of 1.
    push_vector({0, 1, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(host.CFFT(nullptr, nullptr, 0, 1), 0);
    // Eight real elements give 8 / 2 + 1 = 5 rows. At k = 2 the exponential is i, so the imaginary
    // part is 1 / sqrt 8.
    EXPECT_EQ(host.GETSTACKNUMROWS(1), 5);
    EXPECT_DOUBLE_EQ(host.GETSTACKARRAYIMAG(1)[2], 1 / std::sqrt(8));
    drop_top();
}

TEST(host_callbacks, small_services) {
    // This is not plain rounding to a power of two: 1024 moves on to 2048, and 7200 gives 8000
    // instead of 8192.
    const std::pair<int, int> sizes[] = {{1000, 1024}, {512, 512}, {1024, 2048}, {7200, 8000}};
    for (const auto& [size, rounded] : sizes)
        EXPECT_EQ(host.P8LUB(size), rounded) << size;
    // The start value of 1 shows that the call really writes the 0.
    double value = 1;
    EXPECT_EQ(host.GET_BUILT_IN_VAR(nullptr, nullptr, 5, &value), 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(host.GET_VERSION(), 303020000);
}

} // namespace
} // namespace solvane::test
