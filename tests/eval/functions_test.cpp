// The elementary and small built-in functions, the checks of arguments, and the registry of extensions.
#include "eval/values/function_registry.h"

#include "eval/values/builtin_variables.h"
#include "eval/values/eval_errors.h"
#include "eval/values/random_numbers.h"
#include "support/sheet_cases.h"

#include <cmath>

namespace solvane::test {
namespace {

// Checks the built-in functions through worksheets, mostly by the text shown and, where accuracy
// matters, by the numbers themselves. Rows of ordinary values stand beside the points where a
// function overflows, loses significance or has no value. The last two tests call the function
// registry and the settings directly; they change state that outlives a worksheet, so the registry
// test removes its modules before it ends.
TEST(elementary_functions, values_and_limits) {
    expect_results({
        {"exp(1+1i)=", "1.46869+2.28736i"},
        {"exp(800)=", "overflow"},
        {"exp(-800)=", "0"},
        {"ln(-1)=", "3.14159i"},
        {"ln(0)=", "domain error"},
        {"floor(log(1000))=", "3"},
        {"log(-100)=", "2+1.36438i"},
        {"sin(1+2i)=", "3.16578+1.9596i"},
        {"cos(2i)=", "3.7622"},
        {"tan(30i)=", "1i"},
        {"sin(1e10)=", "significance lost"},
        {"{sec(1), csc(1), cot(1)}=", "{1.85082,1.1884,0.642093}"},
        {"csc(1000i)=", "0"},
        {"cot(0)=", "singularity"},
        {"{sinh(1), cosh(1), tanh(1)}=", "{1.1752,1.54308,0.761594}"},
        {"{sech(1), csch(1), coth(1)}=", "{0.648054,0.850918,1.31304}"},
        {"cosh(800)=", "overflow"},
        {"sinh(800+1i)=", "overflow"},
        {"sech(800)=", "0"},
        {"tanh(-30+1i)=", "-1"},
    });
}

// On a cut the two sides differ in sign, so each odd function is tested at a point and its
// negative: asin(-2) must be exactly minus asin(2). For acosh the real part stays positive and the
// imaginary part takes the sign of the argument's, as acosh(-1-1i) shows.
TEST(elementary_functions, inverses_take_the_proper_side_of_their_cuts) {
    expect_results({
        {"{asin(2), asin(-2)}=", "{1.5708-1.31696i,-1.5708+1.31696i}"},
        {"{acos(2), acos(-2)}=", "{1.31696i,3.14159-1.31696i}"},
        {"{acosh(-2), acosh(-0.5)}=", "{1.31696+3.14159i,2.0944i}"},
        {"{asinh(2i), asinh(-2i)}=", "{1.31696+1.5708i,-1.31696-1.5708i}"},
        {"{atan(2i), atan(-2i)}=", "{1.5708+0.549306i,-1.5708-0.549306i}"},
        {"{atanh(2), atanh(-2)}=", "{0.549306-1.5708i,-0.549306+1.5708i}"},
        {"acos(0.5)=", "1.0472"},
        {"asin(1e-20)=", "1e-20"},
        {"acosh(-1-1i)=", "1.06128-2.23704i"},
        {"atanh(1)=", "singularity"},
        {"atan(1i)=", "domain error"},
    });
}

// The expected values are mpmath's.
TEST(elementary_functions, inverses_keep_twelve_digits) {
    // Very small, very large and nearly real arguments are chosen because there a direct logarithm
    // formula cancels its leading digits.
    const std::pair<std::string_view, complex_number> cases[] = {
        {"asin(0.3)=", {0.3046926540153975, 0}},
        {"asin(1e-7+2e-7*1i)=", {9.999999999999816e-08, 1.9999999999999965e-07}},
        {"acos(0.999)=", {0.044725087168733454, 0}},
        {"acos(3-4i)=", {0.9368124611557199, 2.305509031243477}},
        {"atan(-0.5+0.25i)=", {-0.4842544903299662, 0.20058661813123432}},
        {"atan(1e5+1i)=", {1.570786326794898, 9.999999998e-11}},
        {"asinh(-1e12)=", {-28.324168296488494, 0}},
        {"asinh(1e-5-1e-5*1i)=", {1.0000000000333334e-05, -9.999999999666668e-06}},
        {"acosh(1.01)=", {0.14130376948564863, 0}},
        {"acosh(-2+0.5i)=", {1.3618009008578458, 2.863838397032079}},
        {"atanh(1e-9)=", {1e-9, 0}},
        {"atanh(7+3i)=", {0.12094923784451785, 1.5183578574297796}},
    };
    for (const auto& [formula, expected] : cases) {
        // The formulas have no equals sign, so the unrounded value is taken from the sheet and not
        // from its shown text.
        const complex_number found = sheet(formula).values().at(0);
        // The tolerance is relative to the expected part. Where that part is zero the tolerance is
        // zero too, so a real result must have an imaginary part of exactly 0.
        EXPECT_NEAR(found.re, expected.re, 1e-12 * std::abs(expected.re)) << formula;
        EXPECT_NEAR(found.im, expected.im, 1e-12 * std::abs(expected.im)) << formula;
    }
}

// The remainder takes the sign of its first argument, so mod(-7,3) is -1 and mod(7,-3) is 1. A
// quotient that rounding leaves just off a whole number counts as whole, which makes mod(1,0.1) 0
// and not nearly 0.1. The angle runs from 0 up to a full turn, so straight down is three quarters
// of it. The three indices of \e follow ORIGIN, and a repeated index gives 0.
TEST(small_functions, values_and_limits) {
    expect_results({
        {"{mod(-7,3), mod(7,-3), mod(0,5), mod(1.7,0.1), mod(1,0.1)}=", "{-1,1,0,0,0}"},
        {"mod(1e20,3)=", "significance lost"},
        {"{ceil(-0.5), floor(-0.5), \\F(0), \\F(-1)}=", "{0,-1,1,0}"},
        {"angle(0,-1)=", "4.71238898038469", 15},
        {"angle(0,0)=", "domain error"},
        {"arg(conj(-1))=", "3.14159"},
        {"M:{1,2,3;4,5,6} | {rows(M), cols(M)}=", "{2,3}"},
        {"{\\d(0.3/0.1,3), \\d(2,3)}=", "{1,0}"},
        {"{\\e(0,1,2), \\e(2,0,1), \\e(1,0,2), \\e(0,0,1)}=", "{1,1,-1,0}"},
        {"ORIGIN:1 | \\e(3,2,1)=", "-1"},
        {"\\e(0,0.3/0.1-1,1)=", "-1"},
        {"\\e(0,1,3)=", "domain error"},
    });
}

// The check looks at the kind of argument before the function runs: a row such as {1,2} is an
// array but not a vector, and equal neighbours in {1;2;2} do not count as increasing.
TEST(function_arguments, are_checked_against_their_types) {
    expect_results({
        {"Jn(2.5,1)=", "must be integer"},
        {"Jn(1i,1)=", "must be integer"},
        {"floor(1i)=", "must be real"},
        {"mod(1,0)=", "must be nonzero"},
        {"arg(0)=", "must be nonzero"},
        {"mean(1)=", "must be vector"},
        {"mean({1,2})=", "must be vector"},
        {"rows(1)=", "must be array"},
        {"hist({1;2;2},{1;2})=", "must be increasing"},
        {"fft({1i;2})=", "must be real"},
        {"sin(cos)=", "illegal context"},
        {"vec(csort({2,1;1,2},{0;1;1}))=", "non-scalar value"},
    });
}

TEST(function_registry, numbers_the_modules_after_the_program) {
    // The handles serve just as two distinct addresses that tell the modules apart.
    int first_handle = 0;
    int second_handle = 0;
    // An empty description for an index makes the registry fall back to its general text, which
    // the function other shows.
    const auto describe = [](int index) { return index == 0 ? "Own text" : ""; };
    add_extension_dll({"first", &first_handle, {{"sin", 1}}, {"one", "two"}, {}, {}});
    add_extension_dll({"second", &second_handle, {{"extra", 2}, {"other", 1}}, {"three"}, describe, {}});

    // The module's sin now takes the place of the built-in one, but only for names in the
    // variables font.
    EXPECT_EQ(find_builtin_function("sin", font_tag::variables), function_id::first_extension);
    EXPECT_EQ(find_builtin_function("sin", font_tag::greek_variables), std::nullopt);
    EXPECT_EQ(extension_description(*find_builtin_function("extra", font_tag::variables)), "Own text");
    EXPECT_EQ(extension_description(*find_builtin_function("other", font_tag::variables)), "EFI function");
    // The count is one past the last valid number, so this asks about a function that does not
    // exist.
    EXPECT_EQ(get_function_arg_count(static_cast<function_id>(function_count())), 0);

    const sheet page("extra(1,m)= | 1");
    EXPECT_EQ(page.shown(1), "must be dimensionless");
    // Error 0 is counted within the module whose handle is given, so it means three, although the
    // first module registered two messages before it.
    extension_error_to_node(page.equation(2), nullptr, 0, &second_handle);
    EXPECT_EQ(get_dll_message(region_error_number(page.equation(2))), "three");
    // The modules refer to local variables, and their sin would replace the built-in one in later
    // tests.
    forget_extension_modules();
}

TEST(settings, names_and_values_from_outside_are_read_with_care) {
    const sheet page;
    EXPECT_EQ(find_builtin_variable_name("prnp", false), builtin_variable::prnprecision);
    EXPECT_EQ(find_builtin_variable_name("PRN", false), std::nullopt);
    // The value is far outside the range of an int and must be held at the largest one, since
    // converting it directly would be undefined.
    set_builtin_variable(builtin_variable::origin, 1e300);
    EXPECT_EQ(builtin_origin_value(), std::numeric_limits<int>::max());

    EXPECT_EQ(parse_unsigned_long(" 12 "), 12U);
    // Spaces around a number are accepted, but a sign, trailing letters or no digits are not, and
    // 4294967296 is one more than 32 bits can hold.
    for (const std::string_view text : {"-12", "12a", "", "4294967296"}) {
        EXPECT_EQ(parse_unsigned_long(text), std::nullopt) << text;
    }
}

} // namespace
} // namespace solvane::test
