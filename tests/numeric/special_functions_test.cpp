// The special functions against values worked out to 30 digits with mpmath.

#include "numeric/kernels/special_functions.h"

#include <gtest/gtest.h>

namespace solvane::kernels {
namespace {

struct bessel_case {
    int order;
    double x;
    double value;
};

TEST(special_functions, modified_bessel_of_the_first_kind) {
    const bessel_case cases[] = {
        {0, 0.5, 1.0634833707413236},      {0, 17.9, 5642579.560048394},        {0, -18, 6218412.420781003},
        {0, 700, 1.5295933476718737e+302}, {1, -2, -1.590636854637329},         {1, 17.9, 5482629.114450267},
        {1, 30, 768532038938.957},         {2, 0.001, 1.25000010416667e-07},    {3, -1.5, -0.0807741130160923},
        {3, 200, 1.9941947221737347e+85},  {3, 700, 1.5197848119270448e+302},   {20, 5, 5.024239357971806e-11},
        {100, 50, 2.7278879470966917e-16}, {100, 700, 1.2176413667078896e+299},
    };
    for (const bessel_case& c : cases)
        EXPECT_NEAR(bessel_in(c.order, c.x) / c.value, 1, 1e-13) << c.order << ", " << c.x;
}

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
        EXPECT_NEAR(erf_value(c.x) / c.erf, 1, 1e-13) << c.x;
        EXPECT_NEAR(cnorm_value(c.x), c.cnorm, 1e-15) << c.x;
    }
}

TEST(special_functions, gamma) {
    const std::pair<complex, complex> cases[] = {
        {{0.5, 0.0}, {1.772453850905516, 0.0}},
        {{5.0, 0.0}, {24.0, 0.0}},
        {{-0.5, 0.0}, {-3.544907701811032, 0.0}},
        {{-20.3, 0.0}, {-6.435466204989327e-19, 0.0}},
        {{170.5, 0.0}, {5.56209241456e+305, 0.0}},
        {{1e-05, 0.0}, {99999.42279422555, 0.0}},
        {{1.0, 1.0}, {0.49801566811835607, -0.15494982830181067}},
        {{-3.5, 2.0}, {-0.0015618374328767546, 0.000461194272084374}},
        {{10.0, -30.0}, {-8.542931506169931e-07, 6.5860025841092e-07}},
    };
    for (const auto& [z, value] : cases)
        EXPECT_LT(std::abs(complex_gamma(z) / value - 1.0), 1e-12) << z;
}

} // namespace
} // namespace solvane::kernels
