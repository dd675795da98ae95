// Calculates and edits a worksheet whose formulas are chosen by the input, from every operator and built-in function.
// No result may be infinite or NaN, and nothing may stay on the value stack.
#include "eval/values/function_registry.h"
#include "eval/values/value_stack.h"
#include "support/sheet.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

namespace solvane {
namespace {

// Builds a sheet from a fixed prelude, then makes up to 12 edits with statements grown from the
// input, looking at all results and at the value stack after each one. formula_source holds the
// grammar: it spends one byte on a choice, fills each "?" of a pattern, and calls itself for the
// formulas inside. The same bytes give the same statements, so a find can be repeated.
constexpr int deepest_formula = 3;
constexpr int most_edits = 12;

// Everything that a formula may name. The ranges and limits are short, so that every input is quick.
constexpr std::string_view prelude =
    "x:1.5 | y:2-3i | i:0;3 | j:1,0.5;0 | v:{1;2;4;8} | w:{1i;-2;0;1e300} | M:{2,1;1,3}"
    "| N[2,1]:1 | f(x):x*x-2 | h(f,x):f(x)";

constexpr std::string_view operands[] = {
    "0",
    "1",
    "2",
    "3",
    "0.5",
    "(-1)",
    "(-2.5)",
    "1i",
    "(1+0i)",
    "171",
    "700",
    "1e-300",
    "1e300",
    "(-1e300)",
    "\\\xA5",
    "x",
    "y",
    "i",
    "j",
    "v",
    "w",
    "M",
    "N",
    "f",
    "cos",
    "m",
    "ERR",
    "_",
    "{0;0;0}",
    "{1,2,3}",
    "{1,1i;0,1e200}",
};

// Each "?" stands for a formula.
constexpr std::string_view operators[] = {
    "(?+?)",     "(?-?)",        "(?*?)",         "(?/?)",     "(?^?)",       "(-?)",
    "(?!)",      "(?<?)",        "(?>=?)",        "(?==?)",    "(?!=?)",      "(?)[?]",
    "(?)[?,?]",  "(i$?)",        "(j#?)",         "{?;?}",     "{?,?;?,?}",   "sqrt(?)",
    "abs(?)",    "conj(?)",      "transpose(?)",  "total(?)",  "vec(?)",      "cross(?,?)",
    "col(?,?)",  "sum(x,1,3,?)", "prod(y,2,0,?)", "diff(x,?)", "diff(x,?,?)", "integral(x,?,?,y*x)",
    "root(?,x)", "f(?)",         "h(?,?)",
};

// An entry that stands more than once is chosen more often: "?=" holds three of the 22 places.
constexpr std::string_view statements[] = {
    "?=",           "?=",       "?=",       "?=?",      "x:?",        "y~?",        "v:?",
    "M:?",          "v[?]:?",   "w[i]:?,?", "N[?,?]:?", "col(M,?):?", "{x;v[i]}:?", "f(x):?",
    "h(f,x):?",     "ORIGIN:?", "given",    "?==?",     "?<?",        "find(x)=",   "{x;y}:minerr(x,y)",
    "f(y):find(x)",
};

class formula_source {
public:
    explicit formula_source(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    [[nodiscard]] bool at_end() const { return bytes_.empty(); }

    // Gives 0 to count - 1 and uses up one byte; count must be above zero. Once the bytes have run
    // out it gives 0, which formula() takes as an operand, so a half-built statement still comes
    // to an end.
    int choose(int count) {
        if (at_end()) {
            return 0;
        }
        const int choice = bytes_.front() % count;
        bytes_ = bytes_.subspan(1);
        return choice;
    }

    std::string statement() { return fill(one_of(statements), 0); }

private:
    std::string_view one_of(std::span<const std::string_view> texts) {
        return texts[static_cast<std::size_t>(choose(static_cast<int>(texts.size())))];
    }

    // Copies the pattern and puts a formula one level deeper for each "?": "(?+?)" with the
    // operands 2 and x becomes "(2+x)".
    std::string fill(std::string_view pattern, int depth) {
        std::string text;
        for (const char c : pattern) {
            text += c == '?' ? formula(depth + 1) : std::string(1, c);
        }
        return text;
    }

    std::string formula(int depth) {
        // Sorts 0 and 1 are operands, 2 is an operator and 3 a function call. A statement's own
        // formulas have depth 1; at depth 4 an operand is forced without spending a byte on the
        // sort, which bounds the recursion.
        const int sort = depth > deepest_formula ? 0 : choose(4);
        if (sort < 2) {
            return std::string(one_of(operands));
        }
        return fill(sort == 2 ? std::string(one_of(operators)) : call_pattern(), depth);
    }

    std::string call_pattern() {
        // Ids are taken from 1 up to builtin_function_count, so the choice is moved up by one.
        const function_record& function =
            get_function_record(static_cast<function_id>(1 + choose(builtin_function_count)));
        // One argument is written in any case, and the loop adds the rest: an arg_count of 3 gives
        // "(?,?,?)" after the name.
        std::string pattern = std::string(function.name) + "(?";
        for (int i = 1; i < function.arg_count; ++i) {
            pattern += ",?";
        }
        return pattern + ")";
    }

    std::span<const std::uint8_t> bytes_;
};

void edit(test::sheet& page, formula_source& source) {
    const int action = source.choose(8);
    // Regions count from 1. This byte is spent even when the action turns out to be an append.
    const int region = 1 + source.choose(page.size());
    // The last region is not removed, since choose() would then divide by a size of zero; action 0
    // appends instead.
    if (action == 0 && page.size() > 1) {
        page.remove(region);
    } else if (action == 1) {
        page.replace(region, source.statement());
    } else {
        page.append(source.statement());
    }
}

void check_results(const test::sheet& page) {
    // Goes over the whole page and not just the edited region, because other formulas may use the
    // name that was changed.
    for (int region = 1; region <= page.size(); ++region) {
        for (const complex_number value : page.values(region)) {
            if (!std::isfinite(value.re) || !std::isfinite(value.im)) {
                std::abort();
            }
        }
    }
    if (value_stack.depth() != 0) {
        std::abort();
    }
}

} // namespace
} // namespace solvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    solvane::formula_source source({data, size});
    solvane::test::sheet page(solvane::prelude);
    // Stops early when the bytes run out, so an empty input makes no edit and checks nothing.
    for (int edits = 0; edits < solvane::most_edits && !source.at_end(); ++edits) {
        solvane::edit(page, source);
        solvane::check_results(page);
    }
    return 0;
}
