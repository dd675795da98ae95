// Every built-in function, and the numeric operators, on any scalars and arrays: no infinity or NaN comes out.

#include "numeric/builtins/catalogue.h"
#include "support/sheet.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

using namespace solvane;

namespace {

// Turns the input bytes into a small worksheet, evaluates it and aborts if a value is infinite or
// NaN. One draw picks a built-in function or an operator expression, and further draws make the
// values of A to D that it works on.
constexpr std::array awkward_numbers{"0",   "1",    "2",     "3",     "0.5",   "7.25",   "100",    "170",
                                     "700", "1e15", "1e100", "1e155", "1e-15", "1e-160", "1e-307", "1e307"};
constexpr std::array operators{"(A!)",          "abs(A)",       "A^-1", "A^B", "total(A)", "integral(x,A,B,x^C)",
                               "diff(A,B,A^C)", "root(A*A-B,A)"};

class choices {
public:
    explicit choices(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Each choice uses up one byte. Once the bytes run out every choice is 0, so even an empty
    // input makes a complete sheet.
    int below(int count) { return next_ < bytes_.size() ? bytes_[next_++] % count : 0; }

    std::string real() {
        return std::string(below(3) == 1 ? "-" : "") + awkward_numbers[below(awkward_numbers.size())];
    }

    std::string scalar(bool is_complex) {
        std::string text = real();
        return is_complex ? text + "+" + real() + "*1i" : text;
    }

    std::string value() {
        const bool is_complex = below(4) == 1;
        const int shape = below(4);
        const int rows = shape == 0 ? 1 : 1 + below(9);
        // Shape 0 is a scalar, 1 a column of up to 9, 2 a square matrix and 3 a matrix of up to 9
        // by 4.
        const int columns = shape <= 1 ? 1 : shape == 2 ? rows : 1 + below(4);
        if (rows * columns == 1)
            return scalar(is_complex);
        std::string text = "{";
        // Commas part the columns and semicolons the rows: two by two gives {a,b;c,d}.
        for (int index = 1; index <= rows * columns; ++index)
            text += scalar(is_complex) + (index == rows * columns ? "}" : index % columns == 0 ? ";" : ",");
        return text;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t next_ = 0;
};

std::string call_of(function_id id) {
    const std::string_view arguments = "A,B,C,D";
    // Each argument takes a letter and a comma, less the last comma: two arguments keep 3
    // characters, "A,B".
    return std::string(builtin_name(id)) + "(" + std::string(arguments.substr(0, 2 * builtin_arg_count(id) - 1)) + ")";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    choices choose({data, size});
    const int pick = choose.below(builtin_function_count + operators.size());
    // Function ids start at 1, so pick 0 is id 1. Picks past the functions index the operators.
    std::string expression = pick < builtin_function_count ? call_of(static_cast<function_id>(pick + 1))
                                                           : operators[pick - builtin_function_count];
    if (choose.below(8) == 1)
        expression = "vec(" + expression + ")";
    std::string regions;
    for (const char* name : {"A:", "B:", "C:", "D:"})
        regions += name + choose.value() + "|";
    // An expression that yields no values passes.
    for (const complex_number& z : test::sheet(regions + expression + "=").values()) {
        if (!std::isfinite(z.re) || !std::isfinite(z.im))
            std::abort();
    }
    return 0;
}
