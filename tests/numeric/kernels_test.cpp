// The kernels against their definitions.

#include "numeric/kernels/calculus.h"
#include "numeric/kernels/eigen.h"
#include "numeric/kernels/fourier.h"
#include "numeric/kernels/interpolation.h"
#include "numeric/kernels/least_squares.h"
#include "numeric/kernels/lu.h"
#include "numeric/kernels/number_tables.h"

#include <gmock/gmock.h>

#include <numbers>
#include <random>

namespace solvane::kernels {
namespace {

using std::numbers::pi;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

// The generator has its default seed, so each run draws the same sequence, but it is shared:
// adding a test or a draw changes the matrices of the tests that run after it. minstd_rand yields
// 1 to modulus - 1, so the result is strictly between 0 and 1.
double random_fraction() {
    static std::minstd_rand generator;
    return static_cast<double>(generator()) / std::minstd_rand::modulus;
}

complex_matrix random_matrix(int rows, int columns, bool real = false) {
    complex_matrix result(rows, columns);
    // Braces evaluate from left to right, so the real part is drawn first. A real matrix takes one
    // draw per element instead of two.
    for (complex& element : result.elements())
        element = {random_fraction() - 0.5, real ? 0 : random_fraction() - 0.5};
    return result;
}

// The largest element of A x - b.
double residual(const complex_matrix& a, std::span<const complex> x, std::vector<complex> b) {
    // b is a copy, and each turn takes x[column] times a column of A from it, which leaves b - A
    // x.
    for (int column = 0; column < a.columns(); ++column)
        subtract_multiple<complex>(b, x[column], a.column(column));
    // The projection finds the element by magnitude but max returns the element itself, so the
    // outer abs is needed. b must not be empty.
    return std::abs(std::ranges::max(b, {}, [](complex z) { return std::abs(z); }));
}

TEST(lu, the_inverse_leaves_a_residual_near_rounding) {
    const complex_matrix a = random_matrix(40, 40);
    const complex_matrix inverted = inverse(a).value();
    for (int column = 0; column < a.columns(); ++column) {
        std::vector<complex> unit(a.rows());
        unit[column] = 1;
        // Column k of the inverse must solve A x = e_k, where e_k is column k of the identity.
        EXPECT_LT(residual(a, inverted.column(column), unit), 1e-12);
    }
    // The determinants of a matrix and its inverse multiply to 1.
    EXPECT_LT(std::abs(determinant(a) * determinant(inverted) - 1.0), 1e-11);
}

// The eigenvalues come from the real matrix, but the vectors from its complex copy, because a real
// matrix can have complex pairs of values.
TEST(eigen, every_value_has_a_vector_and_together_they_make_the_trace) {
    for (const int n : {1, 2, 3, 4, 7, 30}) {
        const complex_matrix a = random_matrix(n, n, true);
        real_matrix real(n, n);
        std::ranges::transform(a.elements(), real.elements().begin(), [](complex z) { return z.real(); });
        const eigen_result found = eigenvalues(real);
        ASSERT_EQ(found.status, outcome::done);
        complex excess;
        for (int index = 0; index < n; ++index) {
            // Gathers the sum of the eigenvalues minus the diagonal. Both sums equal the trace, so
            // what remains is rounding; a value that was missed or found twice would show here
            // even if each vector fits.
            excess += found.values[index] - a(index, index);
            const std::vector<complex> x = inverse_iteration(a, found.values[index], random_fraction).values;
            std::vector<complex> scaled(n);
            // Subtracting -value times x from zeros gives value times x, the right side of A x =
            // value x.
            subtract_multiple<complex>(scaled, -found.values[index], x);
            EXPECT_LT(residual(a, x, scaled), 1e-12) << n;
        }
        EXPECT_LT(std::abs(excess), 1e-12) << n;
    }
}

// The fourth power of this matrix is the identity, so its eigenvalues are 1, -1, i and -i. All
// have magnitude 1, and a plain QR step on such an orthogonal matrix gets no nearer to them.
TEST(eigen, a_cyclic_permutation_needs_the_exceptional_shift) {
    real_matrix cycle(4, 4);
    for (int row = 0; row < 4; ++row)
        cycle(row, (row + 3) % 4) = 1;
    const eigen_result found = eigenvalues(cycle);
    ASSERT_EQ(found.status, outcome::done);
    for (const complex value : found.values)
        EXPECT_LT(std::abs(std::pow(value, 4) - 1.0), 1e-13);
}

// The lengths cover a power of two (128), mixed small factors (360 = 8*9*5), larger primes (77 =
// 7*11), a single prime (101), and two-dimensional and single-row arrays.
TEST(fourier, agrees_with_the_defining_sum_for_every_kind_of_factor) {
    for (const auto& [rows, columns] :
         {std::pair{1, 1}, {2, 1}, {128, 1}, {360, 1}, {77, 1}, {101, 1}, {6, 35}, {1, 12}}) {
        for (const exponent_sign sign : {exponent_sign::positive, exponent_sign::negative}) {
            const complex_matrix signal = random_matrix(rows, columns);
            complex_matrix spectrum = signal;
            ASSERT_TRUE(mixed_radix_fft(spectrum, sign));
            // j and k run through the elements column by column: the remainder by rows is the row,
            // the quotient the column. With 6 rows, k = 8 is row 2, column 1.
            for (int k = 0; k < rows * columns; ++k) {
                complex sum;
                for (int j = 0; j < rows * columns; ++j) {
                    // The angle as a fraction of a full turn. The row product is reduced modulo
                    // rows first: whole turns change nothing, and a smaller angle loses fewer
                    // digits in the reference sum.
                    const double turns =
                        1.0 * (j % rows * (k % rows) % rows) / rows + 1.0 * (j / rows * (k / rows)) / columns;
                    // The sign enters as a factor of the exponent, and the sum is not divided by
                    // the number of elements, so the kernel must leave scaling to its caller.
                    sum += signal.elements()[j] * std::polar(1.0, static_cast<int>(sign) * 2 * pi * turns);
                }
                ASSERT_LT(std::abs(spectrum.elements()[k] - sum), 1e-12) << rows << " x " << columns;
            }
        }
    }
}

// At the middle knot the slopes are 3 and 5, so the equation is s0 + 4 s1 + s2 = 6*(5-3) = 12.
// Zero ends give s1 = 3, and ends equal to their neighbour give 2 throughout. Cubic ends fix s1 =
// 2 but only the sum s0 + s2 = 4, and the choice 4 and 0 is pinned here.
TEST(spline, each_end_condition_gives_its_second_derivatives) {
    const std::vector<double> x{1, 2, 3};
    const std::vector<double> y{1, 4, 9};
    EXPECT_THAT(spline_second_derivatives(x, y, spline_ends::linear), ElementsAre(0, 3, 0));
    EXPECT_THAT(spline_second_derivatives(x, y, spline_ends::parabolic), ElementsAre(2, 2, 2));
    EXPECT_THAT(spline_second_derivatives(x, y, spline_ends::cubic), ElementsAre(4, 2, 0));
}

TEST(spline, cubic_ends_leave_no_kink_on_three_uneven_knots) {
    const std::vector<double> x{0, 1, 3};
    const std::vector<double> y{0, 1, 9};
    const std::vector<double> s = spline_second_derivatives(x, y, spline_ends::cubic);
    // Compares the rise over 1e-6 on either side of the knot (1, 1). A bound of 1e-10 lets the two
    // slopes differ by about 1e-4.
    EXPECT_NEAR(1 - spline_evaluate(s, x, y, 1 - 1e-6), spline_evaluate(s, x, y, 1 + 1e-6) - 1, 1e-10);
}

TEST(derivative, meets_the_tolerance_of_each_order) {
    // Indexed by order, with entry 0 as filler. This table and cubic below end at order 5, so a
    // higher highest_derivative_order needs more entries in both.
    const double tolerances[] = {0, 1e-8, 1e-5, 1e-5, 1e-5, 1e-4};
    for (int order = 1; order <= highest_derivative_order; ++order) {
        // At 0 and 1e-13 a step merely proportional to x would vanish or be far too small.
        for (const double x : {0.0, 1e-13, 1e-6, 0.01, 0.1, 0.5, 1.0, 2.0, 3.3, 5.0}) {
            const double cubic[] = {0, 3 * x * x, 6 * x, 6, 0, 0};
            const std::pair<sampled_function, double> cases[] = {
                {[](complex z) { return std::exp(z); }, std::exp(x)},
                {[](complex z) { return std::sin(z); }, std::sin(x + order * pi / 2)},
                {[](complex z) { return z * z * z; }, cubic[order]}};
            for (const auto& [f, exact] : cases) {
                const estimate found = derivative_extrapolate(f, x, order);
                EXPECT_EQ(found.status, outcome::done) << "order " << order << " at " << x;
                // The tolerance is relative for values above 1 and absolute below, so the zero
                // derivatives of the cubic can be checked as well.
                EXPECT_NEAR(found.value.real(), exact, tolerances[order] * std::max(1.0, std::abs(exact)))
                    << "order " << order << " at " << x;
            }
        }
    }
}

TEST(derivative, retries_with_a_step_that_suits_the_function) {
    // One wave of sin(1000 z) is about 0.006 long, so a step chosen from x = 1 alone can span many
    // waves.
    EXPECT_NEAR(derivative_extrapolate([](complex z) { return std::sin(1000.0 * z); }, 1, 1).value.real(),
                1000 * std::cos(1000.0), 0.01);
    // Here the opposite holds: doubles near 1000 are about 1.1e-13 apart, so a step on the scale
    // of x would be lost in the sum.
    EXPECT_NEAR(derivative_extrapolate([](complex z) { return z + 1000.0; }, 1e-13, 1).value.real(), 1, 1e-5);
}

TEST(integral, smooth_functions_meet_the_tolerance) {
    // The values are GSL's adaptive quadrature to 1e-13.
    const struct {
        complex (*f)(complex);
        double lower, upper, value;
    } cases[] = {
        {[](complex x) { return std::exp(x); }, 0, 1, 1.7182818284590453},
        {[](complex x) { return 1.0 / (1.0 + x * x); }, 0, 1, 0.78539816339744839},
        {[](complex x) { return std::sin(x); }, 0, pi, 2},
        {[](complex x) { return x * x * x; }, 0, 10, 2500},
        {[](complex x) { return std::log(x); }, 1, 2, 0.38629436111989063},
        {[](complex x) { return std::exp(-x * x); }, 0, 2, 0.88208139076242154},
        {[](complex x) { return std::cos(x) * std::cos(x); }, -1, 3, 2.1574704821566888},
        {[](complex x) { return std::sqrt(1.0 + x); }, 0, 5, 9.1312923044660455},
        {[](complex x) { return 1.0 / (2.0 + std::cos(x)); }, 0, 2 * pi, 3.6275987284684352},
    };
    for (const double tolerance : {1e-3, 1e-8}) {
        for (const auto& c : cases) {
            // The sampled function returns an optional, so the plain result is wrapped; none of
            // these cases exercises a failing sample.
            const sampled_function f = [&](complex x) { return std::optional(c.f(x)); };
            // The closed rule takes each limit together with the value there, so the function must
            // be finite at both ends.
            const estimate found = integrate_closed(f, {c.lower, c.f(c.lower)}, {c.upper, c.f(c.upper)}, tolerance);
            ASSERT_EQ(found.status, outcome::done) << c.value;
            EXPECT_NEAR(found.value.real(), c.value, tolerance * std::max(1.0, std::abs(c.value))) << tolerance;
        }
    }
}

// The integral to infinity is sqrt(pi), and the part past 1000 is negligible. The integrand is
// infinite at 0, so the ends must not be sampled, and nearly all of the area lies in the first few
// units of a long interval, where a coarse first pass can miss it.
TEST(integral, the_open_rule_judges_convergence_at_the_scale_of_the_interval) {
    const estimate found = integrate_open([](complex z) { return std::exp(-z) / std::sqrt(z); }, 0, 1000, 0.001);
    EXPECT_NEAR(found.value.real(), std::sqrt(pi), 1e-5);
}

TEST(least_squares, solves_the_classic_hard_problems) {
    using span = std::span<const double>;
    const struct {
        std::vector<double> start;
        std::vector<double> solution;
        std::vector<double> (*residuals)(span);
    } problems[] = {
        {{-1.2, 1},
         {1, 1},
         [](span x) {
             return std::vector{10 * (x[1] - x[0] * x[0]), 1 - x[0]};
         }},
        {{3, -1, 0, 1},
         {0, 0, 0, 0},
         [](span x) {
             // The two squared terms have zero gradient at the solution, so the Jacobian is
             // singular there and the last steps converge slowly.
             return std::vector{x[0] + 10 * x[1], std::sqrt(5) * (x[2] - x[3]), std::pow(x[1] - 2 * x[2], 2),
                                std::sqrt(10) * std::pow(x[0] - x[3], 2)};
         }},
        {{-1, 0, 0},
         {1, 0, 0},
         [](span x) {
             // atan covers half a turn, so points with negative x[0] get the other half added.
             // From the start (-1, 0, 0) this gives 0.5 turns and a first residual of -50.
             const double turns = std::atan(x[1] / x[0]) / (2 * pi) + (x[0] < 0 ? 0.5 : 0);
             return std::vector{10 * (x[2] - 10 * turns), 10 * (std::hypot(x[0], x[1]) - 1), x[2]};
         }},
        {{0},
         {1.5},
         [](span x) {
             // The two residuals cannot both be zero. The best fit lies halfway, at 1.5, with 0.5
             // and -0.5 left over.
             return std::vector{x[0] - 1, x[0] - 2};
         }},
    };
    for (const auto& problem : problems) {
        std::vector<double> x = problem.start;
        const residual_function f = [&](span at, std::span<double> out) {
            std::ranges::copy(problem.residuals(at), out.begin());
            return std::optional<lm_info>();
        };
        // x is improved in place, and the test judges by x alone, so the returned information is
        // dropped. The number of residuals is passed on its own because it can exceed the number
        // of unknowns, as in the last problem.
        static_cast<void>(lm_minimize(f, x, static_cast<int>(problem.residuals(x).size()), {}));
        EXPECT_THAT(x, Pointwise(DoubleNear(1e-6), problem.solution));
    }
}

TEST(number_tables, a_list_takes_separators_in_any_arrangement) {
    // Separators may lead, trail and repeat, and a sign or an exponent still belongs to its
    // number.
    const number_list list = parse_number_list(",1, 2; 3 (4)\r\n+5/6e0:");
    EXPECT_TRUE(list.complete);
    EXPECT_THAT(list.values, ElementsAre(1, 2, 3, 4, 5, 6));
    // A word, a nan and a number too large for a double each make the list incomplete.
    for (const char* text : {"1 x", "1 nan", "1 1e999"})
        EXPECT_FALSE(parse_number_list(text).complete) << text;
}

TEST(number_tables, a_table_passes_over_words_and_stops_at_the_limit) {
    // The line "info,7" gives no row, and the x inside the second line is skipped. The row 5;6
    // would bring the count to six, over the limit of 5, so it is dropped whole and cut is set.
    const number_table table = parse_number_table("info,7\n1 x 2\r\n\n3,4\n5;6", 5).value();
    EXPECT_THAT(table.values, ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(table.columns == 2 && table.cut);
    // No numbers at all, rows of unequal length, and values that are not finite each give no
    // table.
    for (const char* text : {"", "words only", "1 2\n3", "1 inf", "1e999"})
        EXPECT_FALSE(parse_number_table(text, 100)) << text;
}

} // namespace
} // namespace solvane::kernels
