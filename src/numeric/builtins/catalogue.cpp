// The table of built-in functions, in the order of function_id.
#include "numeric/builtins/catalogue.h"

namespace solvane {
namespace {

// Answers questions about a built-in function from one constant table whose row number is the
// numeric value of function_id. row_of turns an id into a row, and the accessors below each hand
// out one part of it: the record, the name, the argument count or one of the two texts. The texts
// of extension functions come from elsewhere, so those two accessors ask is_extension_function
// before they turn to the table. Nothing here changes at run time, so the accessors need no set-up
// and may be called in any order.
struct catalogue_row {
    // The name, the argument count and one type code for each counted argument, in the order of
    // the arguments. For Jn that is 2 with integer and real. The count and the list are written
    // separately, so a change to one needs the same change in the other. The row for root has one
    // more field set to true, which no other row sets.
    function_record record;
    // The argument names as one text, separated by commas. It is for reading and does not set the
    // count: find and minerr show "x1, x2, ..." while their records say one argument, and given
    // has a single space here.
    std::string_view parameters;
    // One or more sentences about the function. Long ones are written as several adjacent
    // literals, which the compiler joins without adding anything, so the space between two words
    // must stand inside one of the pieces.
    std::string_view description;
};

using enum arg_type_code;

// The position of a row is its meaning: a row put in, taken out or moved without the same change
// in function_id gives every id between the two places the data of another function. The rows are
// therefore not in alphabetical order throughout, and sort, for one, comes after minerr. Names
// that differ only in case are separate functions with rows of their own, such as fft and FFT. In
// a name like "\\G" the source needs two backslashes for one, so the name has two characters, a
// backslash and a letter.
constexpr catalogue_row builtin_function_table[] = {
    {{}, "", ""}, // function_id::user_defined
    {{"APPEND", 1, {output_file}}, "file", "Appends a single value to \"file.dat\" on your disk."},
    {{"APPENDPRN", 1, {output_file}}, "file", "Appends a matrix to \"file.prn\" on your disk."},
    {{"Im", 1, {scalar}}, "z", "Imaginary part of complex number z. Also works on vector and matrix arguments."},
    {{"J0", 1, {real}}, "x", "Zeroth order Bessel function of the first kind. x must be real."},
    {{"J1", 1, {real}}, "x", "First order Bessel function of the first kind. x must be real."},
    {{"Jn", 2, {integer, real}},
     "m, x",
     "The mth order Bessel function of the first kind. x must be real. m must be between 0 and 100 inclusive."},
    {{"READ", 1, {input_file}}, "file", "A single value taken from \"file.dat\" on your disk."},
    {{"READPRN", 1, {input_file}}, "file", "A matrix taken from the structured data file \"file.prn\" on your disk."},
    {{"Re", 1, {scalar}}, "z", "Real part of complex number z."},
    {{"WRITE", 1, {output_file}}, "file", "Writes a single value to \"file.dat\" on your disk."},
    {{"WRITEPRN", 1, {output_file}}, "file", "Writes an array into \"file.prn\" on your disk."},
    {{"Y0", 1, {nonzero_real}}, "x", "Zeroth order Bessel function of the second kind. x must be real and positive."},
    {{"Y1", 1, {nonzero_real}}, "x", "First order Bessel function of the second kind. x must be real and positive."},
    {{"Yn", 2, {integer, real}},
     "m, x",
     "The mth order Bessel function of the second kind. x must be real and positive. m must be between 0 and 100 "
     "inclusive."},
    {{"acos", 1, {scalar}}, "z", "The angle (in radians) whose cosine is z. Principal value for complex z."},
    {{"acosh", 1, {scalar}}, "z", "Inverse hyperbolic cosine. Principal value for complex z."},
    {{"angle", 2, {real, real}},
     "x, y",
     "Angle (in radians) between the x-axis and the point (x, y). x and y must be real."},
    {{"asin", 1, {scalar}}, "z", "The angle (in radians) whose sine is z. Principal value for complex z."},
    {{"asinh", 1, {scalar}}, "z", "Inverse hyperbolic sine. Principal value for complex z."},
    {{"atan", 1, {scalar}}, "z", "The angle (in radians) whose tangent is z. Principal value for complex z."},
    {{"atanh", 1, {scalar}}, "z", "Inverse hyperbolic tangent. Principal value for complex z."},
    {{"augment", 2, {array, array}},
     "A, B",
     "A matrix formed by putting the two argument matrices side by side. A and B must have the same number of rows. "
     "Either or both arguments may be vectors."},
    {{"ceil", 1, {real}}, "x", "Smallest integer greater than or equal to x. x must be real."},
    {{"cfft", 1, {array}},
     "A",
     "Fast Fourier transform of complex data. Returns an array of the same size as its argument."},
    {{"cnorm", 1, {real}},
     "x",
     "The integral from -infinity to x of the standard normal distribution. x must be real."},
    {{"cols", 1, {array}}, "A", "Number of columns in the array A."},
    {{"corr", 2, {vector, vector}},
     "vx, vy",
     "Correlation (Pearson's r) of two vectors vx and vy. vx and vy must have the same number of elements. Returns a "
     "scalar."},
    {{"cos", 1, {scalar}}, "z", "Cosine of z. z must be in radians."},
    {{"cosh", 1, {scalar}}, "z", "Hyperbolic cosine of z."},
    {{"cspline", 2, {vector, vector}},
     "vx, vy",
     "Coefficients of cubic spline with cubic ends. vx and vy must have the same number of elements. Elements of vx "
     "must be in ascending order. Returns a vector of the same size as its arguments."},
    {{"erf", 1, {real}}, "x", "Error function."},
    {{"exp", 1, {scalar}}, "z", "Exponential: e raised to the power z."},
    {{"fft", 1, {real_vector}},
     "v",
     "Fast Fourier transform of real data. v must be a real vector with 2^n elements, where n is an integer. Returns a "
     "vector of size 2^n-1 +1."},
    {{"floor", 1, {real}}, "x", "Greatest integer less than or equal to x. x must be real."},
    {{"hist", 2, {increasing_vector, vector}},
     "intervals, data",
     "Histogram. intervals is a vector of interval limits, in ascending order. data is a vector of data. Returns a "
     "vector of size one less than the size of intervals, showing how many points of data fall in each interval."},
    {{"icfft", 1, {array}},
     "A",
     "Inverse Fourier transform corresponding to cfft. Returns an array of the same size as its argument."},
    {{"identity", 1, {integer}}, "n", "Identity matrix of size n. n must be a positive integer."},
    {{"if", 3, {any, any, any}},
     "cond, x, y",
     "Either x or y depending on the value of cond. If cond is true (non-zero), the function returns x. If cond is "
     "false (zero), it returns y."},
    {{"ifft", 1, {vector}},
     "v",
     "Inverse Fourier transform corresponding to fft. Takes a vector of size 1+2^n-1, where n is an integer. Returns a "
     "real vector of size 2^n."},
    {{"intercept", 2, {vector, vector}},
     "vx, vy",
     "Intercept of regression line. Takes two vector arguments vx and vy of same size. The elements of vx must be in "
     "ascending order. Returns a scalar: the y-intercept of the regression line."},
    {{"interp", 4, {vector, vector, vector, real}},
     "vs, vx, vy, x",
     "Interpolated value from spline coefficients. Takes three vector arguments vs, vx, and vy of same size and a "
     "scalar x at which to interpolate, returns a scalar. The elements of vx should be in ascending order. vs should "
     "be a vector computed with cspline, lspline, or pspline."},
    {{"last", 1, {vector}}, "v", "Index of last element in vector v. Returns a scalar."},
    {{"length", 1, {vector}}, "v", "Number of elements in vector v. Returns a scalar."},
    {{"linterp", 3, {increasing_vector, vector, real}},
     "vx, vy, x",
     "Linearly interpolated value. Takes two vector arguments vx and vy of same size and a scalar x at which to "
     "interpolate, returns a scalar. The elements of vx should be in ascending order."},
    {{"ln", 1, {scalar}},
     "z",
     "Natural logarithm (base e) of z. Returns principal value (imaginary part between pi and -pi for complex z)."},
    {{"log", 1, {scalar}}, "z", "Common logarithm (base 10) of z."},
    {{"lspline", 2, {vector, vector}},
     "vx, vy",
     "Coefficients of cubic spline with linear ends. vx and vy must have the same number of elements. Elements of vx "
     "must be in ascending order. Returns a vector of the same size as its arguments."},
    {{"max", 1, {array}}, "A", "Largest element in A. If A is complex, returns max(Re(A)) + i*max(Im(A))."},
    {{"mean", 1, {vector}}, "v", "Mean of elements of v. Returns a scalar."},
    {{"min", 1, {array}}, "A", "Smallest element in A. If is A complex, returns min(Re(A)) + i*min(Im(A))."},
    {{"mod", 2, {real, nonzero_real}},
     "x, modulus",
     "Remainder on dividing x by modulus. Arguments must be real. Result has same sign as x."},
    {{"pspline", 2, {vector, vector}},
     "vx, vy",
     "Coefficients of cubic spline with parabolic ends. vx and vy must have the same number of elements. Elements of "
     "vx must be in ascending order. Returns a vector of the same size as its arguments."},
    {{"rnd", 1, {real}}, "x", "Uniformly distributed random number between 0 and x. x is real."},
    {{"root", 2, {scalar, scalar}, true},
     "expr, var",
     "Value of var at which expr is zero. This function must be preceded by a guess value for var."},
    {{"rows", 1, {array}}, "A", "Number of rows in the array A."},
    {{"sin", 1, {scalar}}, "z", "Sine of z. Argument in radians."},
    {{"sinh", 1, {scalar}}, "z", "Hyperbolic sine of z."},
    {{"slope", 2, {vector, vector}},
     "vx, vy",
     "Slope of regression line. vx and vy are vectors having the same number of elements. The elements of vx must be "
     "in ascending order."},
    {{"stdev", 1, {vector}}, "v", "Standard deviation of the elements in v. Returns a scalar."},
    {{"tan", 1, {scalar}}, "z", "Tangent of z. Argument in radians."},
    {{"tanh", 1, {scalar}}, "z", "Hyperbolic tangent of z."},
    {{"until", 2, {real, any}}, "x, y", "Returns y until x is negative."},
    {{"var", 1, {vector}}, "v", "Variance of the elements in v. Returns a scalar."},
    {{"\\G", 1, {scalar}}, "z", "Euler's gamma function. To type Gamma, press G+Ctrl+G."},
    {{"\\F", 1, {real}},
     "x",
     "Heaviside step function: 1 if x is greater than or equal to 0 and 0 otherwise. To type Phi, press F+Ctrl+G."},
    {{"\\d", 2, {integer, integer}},
     "x, y",
     "Kronecker delta function. Returns 1 if x = y, otherwise, returns 0. x and y must be integers. To type Delta, "
     "press d+Ctrl+G."},
    {{"\\e", 3, {integer, integer, integer}},
     "i, j, k",
     "Completely antisymmetric tensor of rank three. i, j, and k must be integers between 0 and 2. Result is 0 if any "
     "two arguments are the same, 1 if the arguments are an even permutation of (0  1  2), and -1 if the arguments are "
     "an odd permutation of (0  1  2). To type Epsilon, press e+Ctrl+G."},
    {{"arg", 1, {nonzero}}, "z", "Angle (in radians) from the real axis to the complex number z."},
    {{"tr", 1, {array}}, "M", "Trace of the square matrix M: sum of diagonal elements."},
    {{"given", 1, {any}},
     " ",
     "Keyword used to begin a solve block. Must precede any use of the Find or Minerr functions."},
    {{"find", 1, {any}},
     "x1, x2, ...",
     "Values of x1, x2, ... that solve a system of equations. Returns a scalar if only one argument otherwise, returns "
     "a vector of answers. This function must be preceded by guess values for each argument and the keyword "
     "\"Given\"."},
    {{"minerr", 1, {any}},
     "x1, x2, ...",
     "Values of x1, x2, ... that come closes to solving a system of equations. Returns a scalar if only one argument, "
     "otherwise, returns a vector of answers. This function must be preceded by guess values for each argument as well "
     "as the keyword \"Given\"."},
    {{"sort", 1, {vector}}, "v", "The input vector, v, but with its elements sorted in ascending order."},
    {{"csort", 2, {array, integer}},
     "A, n",
     "The input array, A, but with rows sorted so as to put column n in ascending order."},
    {{"rsort", 2, {array, integer}},
     "A, n",
     "The input array, A, but with columns sorted so as to put row n in ascending order."},
    {{"reverse", 1, {array}}, "A", "The input array, A, but with the order of the elements in each column reversed."},
    {{"eigenvals", 1, {array}}, "M", "Vector of eigenvalues for the square matrix M."},
    {{"eigenvec", 2, {array, scalar}}, "M, z", "Eigenvector associated with eigenvalue z of the square matrix M."},
    {{"I0", 1, {real}}, "x", "Zeroth order modified Bessel function of the first kind. x must be real."},
    {{"I1", 1, {real}}, "x", "First order modified Bessel function of the first kind. x must be real."},
    {{"In", 2, {integer, real}},
     "m, x",
     "The mth order modified Bessel function of the first kind. x must be real. m must be between 0 and 100 "
     "inclusive."},
    {{"K0", 1, {nonzero_real}},
     "x",
     "Zeroth order modified Bessel function of the second kind. x must be real and positive."},
    {{"K1", 1, {nonzero_real}},
     "x",
     "First order modified Bessel function of the second kind. x must be real and positive."},
    {{"Kn", 2, {integer, real}},
     "m, x",
     "The mth order modified Bessel function of the second kind. x must be real and positive. m must be between 0 and "
     "100 inclusive."},
    {{"sec", 1, {scalar}}, "z", "Secant of z. Argument in radians."},
    {{"csc", 1, {scalar}}, "z", "Cosecant of z. Argument in radians."},
    {{"cot", 1, {scalar}}, "z", "Cotangent of z. Argument in radians."},
    {{"sech", 1, {scalar}}, "z", "Hyperbolic secant of z."},
    {{"csch", 1, {scalar}}, "z", "Hyperbolic cosecant of z."},
    {{"coth", 1, {scalar}}, "z", "Hyperbolic cotangent of z."},
    {{"FFT", 1, {real_vector}},
     "v",
     "Fast Fourier transform of real data. v must be a real vector with 2^n elements, where n is an integer. Returns a "
     "vector of size 2^n-1 +1. Identical to fft(v), except uses a different normalizing factor and sign convention."},
    {{"IFFT", 1, {vector}},
     "v",
     "Inverse transform corresponding to FFT. Takes a vector of size 1+2^n-1, where n is an integer. Returns a real "
     "vector of size 2^n."},
    {{"CFFT", 1, {array}},
     "A",
     "Fast Fourier transform of complex data. Returns an array of the same size as its argument. Identical to cfft(A), "
     "except uses a different normalizing factor and sign convention."},
    {{"ICFFT", 1, {array}},
     "A",
     "Inverse transform corresponding to CFFT. Returns an array of the same size as its argument."},
};

// The extra one is row 0, the blank row of user_defined, which is not counted as a built-in
// function. The check stops the build when a row is missing or left over. It compares sizes only,
// so two rows that have changed places still pass, and their order must be checked by eye against
// function_id.
static_assert(std::size(builtin_function_table) == builtin_function_count + 1);

// Gives a row for whatever id it gets, so its callers need no test of their own. The reference
// leads into the constant table and stays good for the whole run of the program.
const catalogue_row& row_of(function_id id) {
    // The conversion to an unsigned type lets one comparison cover both ends of the range: a
    // negative value would become a very large index and fail the test below in the same way as an
    // id past the end.
    const auto index = static_cast<std::size_t>(id);
    // An id outside the table gets row 0, the blank one, instead of a read beyond the array. With
    // builtin_function_count + 1 rows, the id equal to builtin_function_count still finds the last
    // row, ICFFT, and the next one up falls back to row 0.
    return builtin_function_table[index < std::size(builtin_function_table) ? index : 0];
}

} // namespace

// The caller gets a reference to the table's own record, not a copy, and may keep it. An id that
// has no row yields the blank record of row 0, so getting a record back does not prove that the id
// names a built-in function.
const function_record& builtin_function_record(function_id id) {
    return row_of(id).record;
}

// Reads the table alone and does not ask the extensions, unlike the two text functions below. For
// the Greek names it returns the stored form, with the backslash in front, and not the letter as
// it is shown to the user.
std::string_view builtin_name(function_id id) {
    return row_of(id).record.name;
}

// This is the count in the record, not the number of names in the parameter text: interp gives 4
// by both measures, but find gives 1 although its text shows a list that may go on. Like the name,
// it comes from the table alone.
int builtin_arg_count(function_id id) {
    return row_of(id).record.arg_count;
}

// Returns a string of its own, which the caller may keep or change without touching the table. The
// blank row yields an empty text, and given yields a single space.
std::string builtin_parameter_text(function_id id) {
    // The extension test must come first, because row_of never fails: an id without a row would
    // quietly get the blank text. The conversion is written out because a string_view does not
    // turn into a std::string by itself.
    return is_extension_function(id) ? extension_parameters(id) : std::string(row_of(id).parameters);
}

// Works in the same way as builtin_parameter_text and must keep the same split between extensions
// and table, or a function could show the parameters of one source beside the description of the
// other.
std::string builtin_description_text(function_id id) {
    // Only the chosen side is evaluated, so extension_description is not called for an id that is
    // no extension, and the table is not consulted for one that is.
    return is_extension_function(id) ? extension_description(id) : std::string(row_of(id).description);
}

} // namespace solvane
