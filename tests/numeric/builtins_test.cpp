// The numeric functions and operators as a worksheet sees them.

#include "support/sheet_cases.h"

namespace solvane::test {
namespace {

// max treats the parts separately: the largest real part is 5 and the largest imaginary part 4,
// giving 5+4i. With ORIGIN 1, last is the index 3 and not the element 6, so adding the length 3
// makes 6. total takes a single row as well as a column.
TEST(builtins, arrays) {
    // csort orders whole rows by one column, rsort whole columns by one row: sorting {3,1,2}
    // carries {4,5,6} along to {5,6,4}. Their index counts from ORIGIN, so column 0 is out of
    // bounds once ORIGIN is 1.
    expect_results({
        {"max({1+4i;5;3+2i})=", "5+4i"},
        {"min({1,-5;3,2})=", "-5"},
        {"ORIGIN:1|last({4;5;6})+length({4;5;6})=", "6"},
        {"tr({1,2;3,4i})=", "1+4i"},
        {"tr({1,2,3;4,5,6})=", "must be square"},
        {"total({1,2;3,4})=", "must be vector"},
        {"j:0;3|r[0,j]:j+1|total(r)=", "10"},
        {"augment({1;2},{3i;4})=", "{1,3i;2,4}"},
        {"augment({1,2;3,4},{1;2;3})=", "array size mismatch"},
        {"augment(identity(80),identity(80))=", "subscript too large"},
        {"sort({3+1i;1;2})=", "{1;2;3+1i}"},
        {"sort({1e300;-1;0;-1e-300;1.5;-1e300;1;-1.5})=", "{-1e+300;-1.5;-1;-1e-300;0;1;1.5;1e+300}"},
        {"csort({1,9;2,7;3,8},1)=", "{2,7;3,8;1,9}"},
        {"rsort({3,1,2;4,5,6},0)=", "{1,2,3;5,6,4}"},
        {"csort({1,9;2,7},2)=", "index out of bounds"},
        {"ORIGIN:1|csort({1,9;2,7},0)=", "index out of bounds"},
        {"reverse({1,2;3,4})=", "{3,4;1,2}"},
    });
}

// Each failure has its own message: Yn at 0 is a singularity, a negative argument a domain error,
// and a result too large for Kn an overflow. The poles of Gamma, as at -3, count as overflow too.
TEST(builtins, special_functions) {
    // An odd order makes Jn an odd function, so the first sum cancels. Gamma at 0.2+300i is near
    // 1e-205, and the factor 1e205 brings its digits into view.
    expect_results({
        {"Jn(3,-1.5)+Jn(3,1.5)=", "0"},
        {"J0(2)+Y1(2)=", "0.116858"},
        {"Jn(5,1e-60)=", "0"},
        {"Jn(2.5,1)=", "must be integer"},
        {"Jn(101,1)=", "domain error"},
        {"Yn(2,1e-200)=", "domain error"},
        {"Yn(0,0)=", "singularity"},
        {"Y0(-1)=", "domain error"},
        {"I0(701)=", "overflow"},
        {"In(2,-701)=", "overflow"},
        {"K0(-1)=", "domain error"},
        {"Kn(100,1e-5)=", "overflow"},
        {"\\G(5)=", "24"},
        {"\\G(0.2+300i)*1e205=", "-0.994951-0.0881744i"},
        {"\\G(-3)=", "overflow"},
        {"\\G(200)=", "overflow"},
        {"(0!)+(5!)=", "121"},
        {"(171!)=", "overflow"},
        {"(2.5!)=", "domain error"},
    });
}

// Every digit counts: at whole numbers Gamma is the factorial, and past 2^1021 it overflows as the exponential does.
TEST(builtins, gamma_is_exact_at_whole_numbers_and_overflows_past_the_largest_number) {
    // The third value of a case is the number of significant digits shown. Gamma(171) is 170!, the
    // largest factorial a double holds. Gamma(1e-308) is about 1e308, which lies past 2^1021 and
    // so overflows.
    expect_results({
        {"\\G(3)=", "2", 17},
        {"\\G(5)=", "24", 17},
        {"\\G(11)=", "3628800", 17},
        {"\\G(29)-(28!)=", "0", 17},
        {"\\G(171)=", "7.257415615307999e+306", 17},
        {"\\G(0.5)=", "1.772453850905516", 16},
        {"\\G(-2.5)=", "-0.945308720482942", 15},
        {"c:\\G(171.5)", "overflow"},
        {"\\G(171.5+0.1i)=", "overflow"},
        {"\\G(1e-308)=", "overflow"},
        {"\\G(-170.5)=", "0"},
    });
}

// Variance divides by the count: for 1 to 4 the squared deviations add up to 5, and 5/4 is 1.25.
// Complex deviations count by magnitude, so 1+1i and 1-1i have a deviation of 1.
TEST(builtins, statistics) {
    // Adding 1e8 makes the squares about 1e16, where doubles are 2 apart, so a formula that
    // subtracts sums of squares would fail these cases. Three times .1 does not add up to exactly
    // .3, yet the spread must come out as zero. hist leaves out values on the last edge: 0 and .5
    // fall in the first bin, 1 in the second, and 2 and -1 in none.
    expect_results({
        {"v:{1;2;3;4}|mean(v)+var(v)*1i=", "2.5+1.25i"},
        {"stdev({1+1i;1-1i})=", "1"},
        {"var({1;2;3}+1e8)=", "0.666667"},
        {"var({.1;.1;.1})=", "0"},
        {"mean({1e200;1})=", "overflow"},
        {"slope({1;2;3}+1e8,{2;4;6})=", "2"},
        {"stdev({1;2;3}+1e8)+corr({1;2;3}+1e8,{2;4;7})*1i=", "0.81649658092773+0.99339926779878i", 14},
        {"intercept({1;2;3},{3;5;7})=", "1"},
        {"corr({1;2;3},{6;4;2})=", "-1", 17},
        {"corr({1;2;3},{5;5;5})=", "0"},
        {"slope({.1;.1;.1},{1;2;3})=", "overflow"},
        {"slope({1;2},{1;2;3})=", "domain error"},
        {"hist({0;1;2},{0;.5;1;2;-1})=", "{2;1}"},
    });
}

// Beyond the last point linterp extends the last segment: from 20 and 30 it reaches 40 at 4. Cubic
// ends reproduce a cubic exactly, even outside the knots, so 5 gives 125. The x values must
// strictly increase.
TEST(builtins, interpolation) {
    expect_results({
        {"linterp({1;2;3},{10;20;30},4)=", "40"},
        {"linterp({1;2;3},{10i;20;30},1.5)=", "10+5i"},
        {"v[0]:1|linterp(v,v,4)=", "too few elements"},
        {"x:{0;1;2;3;4}|y:{0;1;8;27;64}|interp(cspline(x,y),x,y,5)=", "125"},
        {"lspline({1;1;2},{1;2;3})=", "domain error"},
        {"pspline({1;2},{1;2})=", "too few elements"},
        {"interp({0;0},{1;2;3},{1;2;3},2)=", "array size mismatch"},
        {"interp({0;0;0},{1;3;2},{1;2;3},2)=", "domain error"},
    });
}

// A one at index 1 of eight shows sign and scale at once: fft turns by +45 degrees and divides by
// sqrt(8), giving 0.25+0.25i, while FFT turns by -45 and divides by 8. fft keeps 8/2+1 = 5 rows.
TEST(builtins, transforms_keep_their_signs_and_scalings) {
    // Each round trip returns its input, so the sum of two gives it doubled. Six elements are the
    // wrong size for fft; four are a power of two but too few.
    expect_results({
        {"v[7]:0|v[1]:1|w:fft(v)|w[1]+rows(w)=", "5.25+0.25i"},
        {"v[7]:0|v[1]:1|w:FFT(v)|w[1]=", "0.0883883-0.0883883i"},
        {"i:0;7|v[i]:i+1|transpose(ifft(fft(v))+IFFT(FFT(v)))=", "{2,4,6,8,10,12,14,16}"},
        {"CFFT({1,2;3,4})=", "{2.5,-0.5;-1,0}"},
        {"v:{1;2;4}|Re(icfft(cfft(v))+ICFFT(CFFT(v)))=", "{2;4;8}"},
        {"v[5]:1|fft(v)=", "wrong size vector"},
        {"v[3]:1|fft(v)=", "too few elements"},
    });
}

// abs of a square matrix is its determinant: 1*4-2*3 = -2. The powers of {1,1;1,0} hold Fibonacci
// numbers, so 5000 overflows, while 20000 is refused for the exponent itself. The tiny matrix
// checks that eigenvec does not depend on scale, and the final rnd fixes where the random sequence
// stands after it.
TEST(builtins, linear_algebra) {
    expect_results({
        {"abs({1,2;3,4})=", "-2"},
        {"abs({1,2;2,4})=", "0"},
        {"{1,2;2,4}^-1=", "singularity"},
        {"{1i,0;0,2}^-1=", "{-1i,0;0,0.5}"},
        {"{1,1;1,0}^10=", "{89,55;55,34}"},
        {"{1,1;1,0}^0=", "{1,0;0,1}"},
        {"{1,1;1,0}^20000=", "domain error"},
        {"{1,1;1,0}^5000=", "overflow"},
        {"eigenvals({0,1;1,0})=", "{-1;1}"},
        {"eigenvals({0,-1;1,0})=", "{-1i;1i}"},
        {"eigenvals({1i,0;0,1})=", "must be real"},
        {"v:eigenvec({2,1;1,2}*1e-13,3e-13)|v[0]*v[1]=", "0.5"},
        {"eigenvec({1,0;0,1},0.5)=", "not converging"},
        {"v:eigenvec({2,1;1,2},3)|rnd(1)=", "0.563568"},
    });
}

// Reversed limits change the sign. An integrand may be infinite at an end if the integral is
// finite, as 1/sqrt(x) is at 0; 1/x at the same end does not converge, and inside the interval it
// is a singularity.
TEST(builtins, integrals) {
    expect_results({
        {"integral(x,1,0,x^2)=", "-0.333333"},
        {"integral(x,0,1,1/sqrt(x))=", "2", 4},
        {"f(x):ln(1-x)|integral(t,0,1,f(t))=", "-1", 3},
        {"integral(x,0,1,integral(y,0,x,x*y*1i))=", "0.125i"},
        {"integral(x,-1,1,1/x)=", "singularity"},
        {"integral(x,0,1,1/x)=", "not converging"},
        {"integral(x,0,1i,x)=", "must be real"},
        {"TOL:0|integral(x,0,1,x)=", "illegal TOL"},
    });
}

// The variable keeps its value afterwards: 12 from the derivative plus the old x of 2 is 14. This
// holds after a failure too: in the last case the expression becomes an array once x falls below
// 1.9, and x must still be 2.
TEST(builtins, derivatives_and_roots_leave_their_variable_alone) {
    expect_results({
        {"x:2|diff(x,x^3)+x=", "14"},
        {"x:0.1|diff(x,4,exp(x))=", "1.1052", 5},
        {"x:2|diff(x,0,x^3)=", "8"},
        {"x:2|diff(x,6,x^3)=", "Invalid order"},
        {"x:1;3|diff(x,x^2)=", "2, 4, 6"},
        {"f(x):diff(x,x^2)|f(4)=", "8"},
        {"x:1|root(x^2-2,x)+x=", "2.41422"},
        {"x:0.1+1i|Im(root(x^2+1,x))=", "1", 3},
        {"x:1|root(x^2+1,x)=", "not converging"},
        {"x:1|root(5,x)=", "not converging"},
        {"x:2|root(if(x<1.9,{1;2},x),x)=|x=", "2"},
    });
}

} // namespace
} // namespace solvane::test
