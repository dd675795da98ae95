// The special functions against values worked out to 30 digits with mpmath.

#include "numeric/kernels/special_functions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace solvane::kernels {
namespace {

// Both Bessel tests read rows of this form. The expected value must not be zero, because the
// computed result is divided by it.
struct bessel_case {
    int order;
    double x;
    double value;
};

// Covers negative arguments as well as large ones. An even order gives the same value for x and
// -x, while an odd order changes sign, so the rows for order 1 at -2 and order 3 at -1.5 expect
// negative values.
TEST(special_functions, modified_bessel_of_the_first_kind) {
    const bessel_case cases[] = {
        {0, 0.5, 1.0634833707413236},      {0, 17.9, 5642579.560048394},        {0, -18, 6218412.420781003},
        {0, 700, 1.5295933476718737e+302}, {1, -2, -1.590636854637329},         {1, 17.9, 5482629.114450267},
        {1, 30, 768532038938.957},         {2, 0.001, 1.25000010416667e-07},    {3, -1.5, -0.0807741130160923},
        {3, 200, 1.9941947221737347e+85},  {3, 700, 1.5197848119270448e+302},   {20, 5, 5.024239357971806e-11},
        {100, 50, 2.7278879470966917e-16}, {100, 700, 1.2176413667078896e+299},
    };
    // Dividing by the expected value makes the tolerance relative. One bound of 1e-13 then serves
    // values from about 1e-16 up to 1e302, where a fixed difference would be meaningless at one
    // end or the other.
    for (const bessel_case& c : cases)
        EXPECT_NEAR(bessel_in(c.order, c.x) / c.value, 1, 1e-13) << c.order << ", " << c.x;
}

// The arguments are all positive, since this function grows without bound as x falls to 0. The
// check is relative again, but allows 1e-7 where the first kind allows 1e-13.
TEST(special_functions, modified_bessel_of_the_second_kind) {
    const bessel_case cases[] = {
        {0, 0.01, 4.721244730161095},   {0, 2, 0.11389387274953344},       {0, 7.9, 0.0001628676676876532},
        {0, 8, 0.0001464707052228154},  {1, 0.01, 99.97389411829624},      {1, 7.9, 0.00017288430649238984},
        {1, 8, 0.00015536921180500115}, {1, 300, 3.7298958583323724e-132}, {5, 1, 360.9605896012407},
        {50, 20, 411711209122.0177},
    };
    for (const bessel_case& c : cases)
        EXPECT_NEAR(bessel_kn(c.order, c.x) / c.value, 1, 1e-7) << c.order << ", " << c.x;
}

// The two functions are linked by cnorm(x) = (1 + erf(x / √2)) / 2, but each has its own expected
// column, so an error in one is not hidden by the other.
TEST(special_functions, error_function_and_normal_distribution) {
    const struct {
        double x;
        double erf;
        double cnorm;
    } cases[] = {
        {1e-09, 1.1283791670955127e-09, 0.5000000003989423}, {0.009, 0.010155138314384846, 0.5035904320527147},
        {0.5, 0.5204998778130465, 0.6914624612740131},       {-1.8, -0.9890905016357308, 0.0359303191129258},
        {1.81, 0.9895245446219444, 0.9648521064159612},      {3, 0.9999779095030014, 0.9986501019683699},
        {5.5, 0.9999999999999927, 0.9999999810104375},       {11, 1.0, 1.0},
    };
    for (const auto& c : cases) {
        // Relative, because erf goes to 0 with x: at 1e-09 it is about 1.1e-09, and an absolute
        // 1e-13 would accept a result with only four right digits.
        EXPECT_NEAR(erf_value(c.x) / c.erf, 1, 1e-13) << c.x;
        // An absolute bound is enough here, as none of the expected values is below 0.035.
        EXPECT_NEAR(cnorm_value(c.x), c.cnorm, 1e-15) << c.x;
    }
}

TEST(special_functions, gamma_of_a_whole_number_is_its_factorial_rounded_once) {
    const std::pair<double, double> cases[] = {
        {1, 1},
        {3, 2},
        {5, 24},
        {11, 3628800},
        {23, 1.1240007277776077e+21},
        {29, 3.0488834461171387e+29},
        {101, 9.332621544394415e+157},
        {171, 7.257415615307999e+306},
    };
    for (const auto& [x, value] : cases) {
        // Exact equality, with no tolerance: whole arguments must give the double nearest to the
        // factorial.
        EXPECT_EQ(real_gamma(x), value) << x;
        // Gamma of x is the factorial of x - 1, so 5 gives 4! = 24 and 1 gives 0! = 1. The cast
        // loses nothing, as each x is whole.
        EXPECT_EQ(factorial(static_cast<int>(x) - 1), value) << x;
    }
}

// Within a few units in the last place, as the C library's own tgamma is.
TEST(special_functions, gamma_of_a_real_number) {
    constexpr double ulps = 4;
    const std::pair<double, double> cases[] = {
        {0.5, 1.772453850905516},         {1.5, 0.886226925452758},          {7.5, 1871.2543057977884},
        {-0.5, -3.544907701811032},       {-1.5, 2.363271801207355},         {-2.5, -0.9453087204829419},
        {1e-300, 9.999999999999999e+299}, {1e-05, 99999.42279422555},        {0.001, 999.4237724845955},
        {0.1, 9.51350769866873},          {1.0000001, 0.9999999422784434},   {2.0000001, 1.0000000422784376},
        {3.7, 4.170651783796604},         {10.1, 454760.7514415856},         {33.3, 7.487577596522633e+35},
        {-0.999999, -1000000.4227569912}, {-1.000001, 999999.5772993434},    {-2.0000001, -4999999.546790821},
        {-3.3, 0.43851739219876307},      {-20.3, -6.435466204989327e-19},   {-170.5, -3.3127395215386074e-308},
        {100.5, 9.320963104082716e+156},  {150.25, 1.3321507761951635e+261}, {170.5, 5.56209241456e+305},
        {171.5, 9.4833675668248e+307},    {171.62, 1.7576826789978127e+308},
    };
    for (const auto& [x, value] : cases) {
        // The gap between the expected value and its neighbour towards zero, so it works for
        // either sign. For the row at -170.5 it is about 4.9e-324, the smallest step that a double
        // can take.
        const double unit = std::abs(std::nextafter(value, 0.0) - value);
        EXPECT_LE(std::abs(real_gamma(x) - value), ulps * unit) << x;
    }
    // At 171.62 the value is 1.76e+308, just under the largest double of about 1.80e+308. At 171.7
    // it no longer fits and must become infinite.
    EXPECT_TRUE(std::isinf(real_gamma(171.7)));
}

TEST(special_functions, gamma_of_a_complex_number) {
    const std::pair<complex, complex> cases[] = {
        {{1.0, 1.0}, {0.49801566811835607, -0.15494982830181067}},
        {{-3.5, 2.0}, {-0.0015618374328767546, 0.000461194272084374}},
        {{10.0, -30.0}, {-8.542931506169931e-07, 6.5860025841092e-07}},
        {{0.5, 1e-3}, {1.7724460608486736, -0.003480215112210123}},
        {{0.2, 300.0}, {-9.949511183062252e-206, -8.817440448032915e-207}},
    };
    // The exponential is compared, not the logarithm, whose imaginary part may differ by a
    // multiple of 2π for the same gamma. The distance of the complex ratio from 1 catches an error
    // in size or in angle.
    for (const auto& [z, value] : cases)
        EXPECT_LT(std::abs(std::exp(complex_log_gamma(z)) / value - 1.0), 1e-12) << z;
}

} // namespace
} // namespace solvane::kernels
