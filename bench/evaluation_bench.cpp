// The evaluator beside the same loop in C++, and the growth of recalculation with the size of a worksheet.
#include "core/base/text.h"
#include "core/tree/eqn_region.h"
#include "eval/recalc/recalculation.h"
#include "support/sheet.h"
#include "support/targets.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace solvane {
namespace {

// Times whole recalculations of small generated worksheets. Each sheet benchmark writes its
// regions as one string, parted by bars, and hands the sheet to recalculate_all, which holds the
// timed loop. native_sum runs the sum of range_sum in plain C++ as the reference for it.
constexpr int terms = 2'000'000;

void recalculate_all(benchmark::State& state, const test::sheet& page) {
    for ([[maybe_unused]] auto round : state) {
        // Regions are numbered from 1. All are marked again in each round, so that a round does
        // not rest on the results of the last.
        for (int region = 1; region <= page.size(); ++region) {
            mark_as_new(page.equation(region));
        }
        page.calculate(page.size());
    }
    if (page.values().empty()) {
        state.SkipWithError("the worksheet has no result");
    }
}

void native_sum(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        double sum = 0;
        for (int term = 1; term <= terms; ++term) {
            // The term is a double before it is squared: 2,000,000 squared is 4E+12, too large for
            // an int.
            const double i = term;
            sum += std::sin(i) / i + i * i / (i + 1);
        }
        benchmark::DoNotOptimize(sum);
    }
}

void range_sum(benchmark::State& state) {
    recalculate_all(state, test::sheet(format_text("i:1;%d | i$(sin(i)/i+i*i/(i+1))=", terms)));
}

void element_definitions(benchmark::State& state) {
    // The elements start at 0, so the arguments 1999 and 7999 give 2000 and 8000 elements, exactly
    // four times as many.
    recalculate_all(state, test::sheet(format_text("v[0]:0 | i:1;%d | v[i]:v[i-1]+i | rows(v)=",
                                                   static_cast<int>(state.range(0)))));
}

// Each definition uses the one before it, and one at the very top.
void chain(benchmark::State& state) {
    std::string regions = "x0:1";
    const int count = static_cast<int>(state.range(0));
    for (int i = 1; i < count; ++i) {
        // A count of 3 gives x0:1, x1:x0+x0, x2:x1+x0 and then x2= as the result.
        regions += format_text("| x%d:x%d+x0", i, i - 1);
    }
    recalculate_all(state, test::sheet(regions + format_text("| x%d=", count - 1)));
}

void redefinitions(benchmark::State& state) {
    std::string regions = "x:1";
    for (int i = 1; i < state.range(0); ++i) {
        regions += "| x:x+1";
    }
    recalculate_all(state, test::sheet(regions + "| x="));
}

BENCHMARK(native_sum)->Unit(benchmark::kMillisecond);
BENCHMARK(range_sum)->Unit(benchmark::kMillisecond);
BENCHMARK(element_definitions)->Arg(1999)->Arg(7999)->Unit(benchmark::kMillisecond);
BENCHMARK(chain)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(redefinitions)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

const bench::ratio_target near_native{"range_sum", "native_sum", 6.0};
// Four times the size may take five times as long; quadratic growth would take about sixteen.
const bench::ratio_target storing_copies_nothing{"element_definitions/7999", "element_definitions/1999", 5.0};
const bench::ratio_target linear_chain{"chain/2000", "chain/500", 5.0};
const bench::ratio_target linear_redefinitions{"redefinitions/2000", "redefinitions/500", 5.0};

} // namespace
} // namespace solvane
