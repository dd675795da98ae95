// Literals, operators, arrays and units, from a formula to what it shows.
#include "eval/units/unit_systems.h"
#include "support/sheet_cases.h"

#include <cmath>

namespace solvane::test {
namespace {

// Feeds formulas to a worksheet as text and compares what they show, from literals such as 12H,
// which is hexadecimal 18, to arrays and units. Most tests are tables of formulas and expected
// texts, where an error message is an expected result like a number. The tests of limits generate
// long or deep formulas on either side of a bound. The last unit tests also set the unit system
// and read the unit tables and dimension names directly, since these lie outside a single formula.
TEST(expressions, literals_and_constants) {
    expect_results({
        {"12H=", "18"},
        {"0FFh=", "255"},
        {"17O=", "15"},
        {".5=", "0.5"},
        {"2j=", "2i"},
        {"3.5L=", "3.5 m"},
        {"3m=", "3 kg"},
        {"3Z=", "error in constant"},
        {"18O=", "error in constant"},
        {"1E5=", "error in constant"},
        {"1.2.3=", "error in constant"},
        {"100000000H=", "error in constant"},
        {"e=", "2.71828"},
        {"\\p=", "3.14159"},
        {"50*%=", "0.5"},
        {"\\\xA5=", "1e+307"},
        {"TOL=", "0.001"},
        {"tol=", "undefined"},
    });
}

// Results are bounded below the limit of a double: 2^1020+2^1020 is about 2.2e307, which a double
// could hold, and still counts as overflow. Underflow quietly gives 0. Complex division may not
// square its parts naively, since 1e200 squared would overflow although the quotient is just 1i. A
// negative base with a fractional power takes the principal root, so (-8)^(1/3) is not -2.
TEST(expressions, arithmetic_is_checked) {
    expect_results({
        {"1+2*3-4/8=", "6.5"},
        {"(1+2i)*(1-2i)=", "5"},
        {"(3+4i)/(3+4i)=", "1"},
        {"1/2i=", "-0.5i"},
        {"(1e200+1e200*1i)/(1e200-1e200*1i)=", "1i"},
        {"1/0=", "singularity"},
        {"1/(0+0i)=", "singularity"},
        {"1e200*1e200=", "overflow"},
        {"1e-200*1e-200=", "0"},
        {"2^1020+2^1020=", "overflow"},
        {"2^1020-2^1020=", "0"},
        {"10^400=", "overflow"},
        {"tiny:1.0000000001*10^-306-10^-306 | 1e-5/tiny=", "overflow"},
        {"10^-400=", "0"},
        {"0^0=", "1"},
        {"0^-1=", "singularity"},
        {"(0+0i)^-1=", "singularity"},
        {"(-2)^3=", "-8"},
        {"(-8)^(1/3)=", "1+1.73205i"},
        {"sqrt(-4)=", "2i"},
        {"sqrt(2i)=", "1+1i"},
        {"abs(3-4i)=", "5"},
        {"conj(1+2i)=", "1-2i"},
    });
}

// A zero on the left of a product or quotient settles it before the right side is looked at, which
// is why 0/0 is 0 and z*(1/z) does not fail. With a variable condition, if evaluates just the
// chosen branch.
TEST(expressions, what_is_not_needed_is_not_evaluated) {
    expect_results({
        {"0/0=", "0"},
        {"z:0 | z*(1/z)=", "0"},
        {"z:0 | if(z,1/z,7)=", "7"},
        {"z:0 | if(z,7,1/z)=", "singularity"},
        {"if(1,2,1/0)=", "singularity"}, // constants are worked out before anything is chosen
        {"if({1;2},1,2)=", "non-scalar value"},
    });
}

// Equality has a tolerance: a difference of 1e-11 from 1 counts as equal, one of 1e-9 does not.
// Complex values can be tested for equality but have no order.
TEST(expressions, comparisons) {
    expect_results({
        {"{3>3, 3>=3, 2<3, 4<=3}=", "{0,1,1,0}"},
        {"{1==1+1e-11, 1==1+1e-9, 1i!=1}=", "{1,0,1}"},
        {"1i<2=", "must be real"},
        {"{1;2}>1=", "non-scalar value"},
    });
}

// The same sign can be right in one place and wrong in another: a comma separates arguments but
// not operands, and a function name needs its arguments unless it is itself passed to a function
// that takes one. The underscore stands for an empty operand and is reported as missing.
TEST(expressions, misplaced_parts_are_refused) {
    expect_results({
        {"1+_=", "missing operand"},
        {"sin(_)=", "missing operand"},
        {"(1,2)=", "misplaced comma"},
        {"x:1,2", "misplaced comma"},
        {"x:2*(1;3)", "illegal context"},
        {"(x:1)=", "illegal context"},
        {"sin+1=", "illegal context"},
        {"sin=", "illegal context"},
        {"x:1 | x(2)=", "illegal function name"},
        {"sin(1,2)=", "too many arguments"},
        {"mod(1)=", "too few arguments"},
        {"2:1", "not a name"},
        {"x+1:1", "cannot be defined"},
        {"WRITE(f)=", "illegal context"},
    });
}

// Length and depth have separate limits. A flat sum adds as it goes and may have 1901 terms, while
// 60 levels of x+( leave 60 left operands waiting and overflow the stack.
TEST(expressions, size_and_depth_are_limited_with_a_message) {
    const auto repeated = [](std::string_view piece, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) {
            text += piece;
        }
        return text;
    };
    EXPECT_EQ(evaluate("x:1 | x" + repeated("+x", 1900) + "="), "1901");
    EXPECT_EQ(evaluate("x:1 | x" + repeated("+x", 2100) + "="), "equation too large");
    EXPECT_EQ(evaluate("x:1 | " + repeated("x+(", 60) + "x" + repeated(")", 60) + "="), "stack overflow");
    EXPECT_EQ(evaluate("rows({1" + repeated(";1", 2999) + "})="), "3000");
}

// A real name or constant is read where it is, not pushed, where nothing else would differ: a zero, a complex value, an
// array, a result out of the ordinary or a full stack still take the whole way.
TEST(expressions, names_read_in_place_give_what_pushed_ones_give) {
    // The rows pair ordinary results with the exceptions. 1e200*x must overflow just as two
    // literals would, z:2i must turn 3/z into -1.5i, and the range i must be read afresh at each
    // step, giving sin(1)+1, sin(2)+1 and sin(3)+1.
    expect_results({
        {"x:3 | y:0 | x/y=", "singularity"},
        {"x:3 | z:2i | x/z=", "-1.5i"},
        {"x:1e200 | 1e200*x=", "overflow"},
        {"x:1e-200 | x/1e200=", "0"},
        {"x:0 | x*(1/x)=", "0"},
        {"x:2 | sin(x)=", "0.909297"},
        {"x:0 | cos(x)=", "1"},
        {"z:1+2i | sin(z)=", "3.16578+1.9596i"},
        {"x:-2 | ln(x)=", "0.693147+3.14159i"},
        {"x:1e10 | sin(x)=", "significance lost"},
        {"x:1000 | exp(x)=", "overflow"},
        {"x:3 | sin(x,2)=", "too many arguments"},
        {"v:{1;2} | sin(v)=", "non-scalar value"},
        {"x:3 | f(y):y*2 | f(x)/x=", "2"},
        {"i:1;3 | sin(i)+i/i=", "1.84147, 1.9093, 1.14112"},
    });
}

TEST(expressions, names_read_in_place_overflow_the_stack_where_pushed_ones_would) {
    // With x at 1, the result is the depth plus the innermost value, so a correct number also
    // proves that no level was lost.
    const auto nested = [](int depth, std::string_view innermost) {
        std::string text = "x:1 | ";
        for (int i = 0; i < depth; ++i) {
            text += "x+(";
        }
        return text + std::string(innermost) + std::string(static_cast<std::size_t>(depth), ')') + "=";
    };
    // Here 54 waiting operands and the innermost x fill the stack, and the sum is 55. One more
    // level does not fit.
    EXPECT_EQ(evaluate(nested(54, "x")), "55");
    EXPECT_EQ(evaluate(nested(55, "x")), "stack overflow");
    // The argument of sin needs no more room than a bare x, so the limit is the same, and the
    // value is 54+0.8415.
    EXPECT_EQ(evaluate(nested(54, "sin(x)")), "54.8415");
    EXPECT_EQ(evaluate(nested(55, "sin(x)")), "stack overflow");
    // A product needs places for two operands at once, so it fits one level less deep than x
    // alone.
    EXPECT_EQ(evaluate(nested(53, "x*x")), "54");
    EXPECT_EQ(evaluate(nested(54, "x*x")), "stack overflow");
}

// The shapes decide what a product means: {1;2}*{3;4} is the scalar product 3+8, and {1;2}*{3,4}
// is a matrix. The scalar product does not conjugate, so 1i, 2i and 3i give -1-4-9, or -14. The
// bars of abs give the length of a vector but the determinant of a square matrix, here 4-6. The
// quotient 0.3/0.1 falls just short of 3 in binary and must still pass as a whole power or size.
TEST(arrays, arithmetic) {
    expect_results({
        {"{1;2}*{3;4}=", "11"},
        {"{1i;2i;3i}*{1i;2i;3i}=", "-14"},
        {"{1;2}*{3,4}=", "{3,4;6,8}"},
        {"{1,2;3,4}*{1;1i}=", "{1+2i;3+4i}"},
        {"10-{1;2}/2=", "{9.5;9}"},
        {"-{1,2i}=", "{-1,-2i}"},
        {"{1,2;3,4}^2=", "{7,10;15,22}"},
        {"{1,2;3,4}^-1=", "{-2,1;1.5,-0.5}"},
        {"{2,0;0,2}^(0.3/0.1)=", "{8,0;0,8}"},
        {"abs({3;4i})=", "5"},
        {"abs({1,2;3,4})=", "-2"},
        {"cross({1;0;0},{0;1;0})=", "{0;0;1}"},
        {"transpose({1,2,3;4,5,6})=", "{1,4;2,5;3,6}"},
        {"identity(0.3/0.1)=", "{1,0,0;0,1,0;0,0,1}"},
        // An array that was grown by subscripts has spare rows between its columns.
        {"i:0;1 | j:0;2 | M[i,j]:i+j | M*transpose(M)+1=", "{6,9;9,15}"},
    });
}

// Size and magnitude are both checked on the way to a result. identity(90) would need 8100
// elements, as would the product of a 90-element vector with its transpose. The square of 2^510 is
// 2^1020 and fits, but a hundred of them do not, so v*v overflows in the adding.
TEST(arrays, refusals) {
    expect_results({
        {"1/{1;2}=", "illegal array operation"},
        {"{1,2;3,4}^2.5=", "illegal array operation"},
        {"{1,2}^2=", "illegal array operation"},
        {"{1,2}+{1,2,3}=", "array size mismatch"},
        {"{1,2}*{1,2}=", "array size mismatch"},
        {"{1;2}/0=", "singularity"},
        {"abs({1,2})=", "must be square"},
        {"cross({1;2},{1;2})=", "must be 3-vector"},
        {"transpose(1)=", "must be array"},
        {"identity(90)=", "Matrix too large"},
        {"identity(0)=", "domain error"},
        {"v[89]:1 | v*transpose(v)=", "too large to compute"},
        {"v:{1;2} | {v;1}=", "non-scalar value"},
        {"i:0;99 | v[i]:2^510 | v*v=", "overflow"},
        {"i:0;99 | v[i]:2^510 | abs(v)=", "overflow"},
    });
}

// Inside vec the product pairs elements, giving {3;8} where the plain one gives 11. A scalar
// argument is used with each element, as 3 is in mod({5,7},3), but two arrays must match in shape.
// Functions that need a whole array, such as rows, still get it, and an element may not itself
// turn into an array.
TEST(arrays, vectorize_works_element_by_element) {
    expect_results({
        {"vec({1;2}*{3;4})=", "{3;8}"},
        {"vec(1/{1;2})=", "{1;0.5}"},
        {"vec(2^{1,2})=", "{2,4}"},
        {"vec(sqrt({4;-4}))=", "{2;2i}"},
        {"vec(abs({-1,2}))=", "{1,2}"},
        {"vec({1;5}>2)=", "{0;1}"},
        {"vec(mod({5,7},3))=", "{2,1}"},
        {"Im({1+2i,3})=", "{2,0}"},
        {"cos({0;0})=", "non-scalar value"},
        {"vec(rows({1;2}))=", "2"},
        {"f(x,y):if(x>y,x,y) | vec(f({1;5},3))=", "{3;5}"},
        {"vec(mod({5,7},{1;2}))=", "array size mismatch"},
        {"vec({1;2}<{1;2;3})=", "array size mismatch"},
        {"f(x):{x;x} | vec(f({1;2}))=", "non-scalar value"},
    });
}

// The expression after the equals sign divides the result: in cm a metre shows 100, and with sec
// the units that are left over stay visible. The 2 in diff(x,2,x^3) is the order, so the result is
// 6x, or 12 m. A name can be both unit and function: min({2;3})*min is two minutes, or 120 sec.
TEST(units, follow_the_arithmetic) {
    expect_results({
        {"2*kg*g=", "19.6133 kg m sec^-2"},
        {"sqrt(4*m^2)=", "2 m"},
        {"m/cm=", "100"},
        {"1*m=cm", "100"},
        {"1*m=sec", "1 m sec^-1"},
        {"n:3 | (2*m)^n=", "8 m^3"},
        {"M:{1,2;3,4}*m | abs(M)=", "-2 m^2"},
        {"i:1;2 | i*m=", "1, 2 m"},
        {"sum(i,1,3,i*m)=", "6 m"},
        {"var({1;3}*m)=", "1 m^2"},
        {"slope({0;1}*sec,{0;2}*m)=", "2 m sec^-1"},
        {"x:2*m | diff(x,2,x^3)=", "12 m"},
        {"integral(x,0*m,2*m,x)=", "2 m^2"},
        {"min({2;3})*min=", "120 sec"},
        {"m:5 | m=", "5"},
    });
}

// The dimension of a result must be the same for each step of a range, so m^n with n stepping from
// 1 to 2 is refused, although a fixed n:3 is accepted in the test above. What follows the equals
// sign must be a single nonzero value, since the result is divided by it.
TEST(units, are_checked) {
    expect_results({
        {"m+sec=", "incompatible units"},
        {"{m;sec}=", "incompatible units"},
        {"m>1=", "incompatible units"},
        {"if(1,m,sec)=", "incompatible units"},
        {"i:0*m;3", "incompatible units"},
        {"v[0]:m | v[1]:sec", "incompatible units"},
        {"sin(m)=", "must be dimensionless"},
        {"2^m=", "must be dimensionless"},
        {"TOL:m", "must be dimensionless"},
        {"m^1i=", "dimension to nonreal power"},
        {"n:1;2 | m^n=", "indeterminate dimension"},
        {"abs({1,2;3,4}*m)=", "indeterminate dimension"},
        {"1=0", "illegal factor"},
        {"1={1;2}", "illegal factor"},
        {"i:1;2 | 1=i", "illegal factor"},
        {"1=nothing", "undefined"},
    });
}

TEST(units, each_system_has_its_own_sizes) {
    struct system_case {
        unit_system system;
        sheet_case expected;
    };
    const system_case cases[] = {
        {unit_system::us, {"kg/lb=", "2.2046226218", 11}},
        {unit_system::mks, {"ton/lb=", "2000", 12}},
        {unit_system::cgs, {"volt=", "0.00333564 gm^0.5 cm^0.5 sec^-1"}},
        {unit_system::cgs, {"statweber/(statvolt*sec)=", "1"}},
        {unit_system::cgs, {"tesla=", "undefined"}},
        {unit_system::none, {"kg=", "undefined"}},
        {unit_system::none, {"2L=", "2 length"}},
        {static_cast<unit_system>(9), {"km=", "1000 m"}},
    };
    for (const system_case& one : cases) {
        const sheet page(one.expected.regions);
        // The system is set after the sheet is built and before its result is read, so the result
        // has to follow the system in force at that moment.
        set_unit_system(one.system);
        EXPECT_EQ(page.shown(0, one.expected.digits), one.expected.shown) << one.expected.regions;
    }
}

// Takes each unit of one table to the base units of the other and compares the sizes, which
// catches a wrong entry in either.
TEST(units, the_us_table_agrees_with_the_metric_one) {
    const auto metric = units_of_system(unit_system::mks);
    const auto us = units_of_system(unit_system::us);
    // The tables are compared by position, so unequal lengths would pair different units or read
    // past the end.
    ASSERT_EQ(metric.size(), us.size());
    for (std::size_t i = 0; i < us.size(); ++i) {
        const auto& exponents = us[i].dimensions.exponents;
        // Exponent 0 counts pounds and exponent 1 counts feet, so each power brings in 0.45359237
        // kg or 0.3048 m. A unit of pounds times feet is thus scaled by both factors; the other
        // dimensions need none here.
        const double in_metric = us[i].scale * std::pow(0.45359237, exponents[0]) * std::pow(0.3048, exponents[1]);
        // Dividing by the metric size makes the tolerance relative, so large and small units are
        // held to the same accuracy.
        EXPECT_NEAR(in_metric / metric[i].scale, 1, 3e-6) << us[i].name;
    }
}

// The text is parsed, written out and parsed again, so a loss in either direction shows. An empty
// name, as for L=, must stay empty and not fall back to a default, and dimension 4, which the text
// does not mention, stays temperature.
TEST(units, dimension_names_survive_their_text_form) {
    const sheet page;
    parse_dimension_names(" M=weight L= T=duration Q=amount", false);
    parse_dimension_names(format_dimension_names(), true);
    const std::vector<std::string> names{dimension_name(0), dimension_name(1), dimension_name(2), dimension_name(4)};
    EXPECT_EQ(names, (std::vector<std::string>{"weight", "", "duration", "temperature"}));
}

} // namespace
} // namespace solvane::test
