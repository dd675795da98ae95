// Typing in a large sheet, and reading a long sum.
#include "support/driver.h"
#include "support/equation_text.h"
#include "support/targets.h"
#include "support/worksheet_view.h"

#include <benchmark/benchmark.h>

namespace solvane {
namespace {

// Times a keystroke in a sheet of 2000 definitions, and the reading of one equation body at two
// lengths. key_to_pixels clicks into the free space at the top and leaves an equation open there
// before its timed loop starts. read_sum builds its body beforehand, so the loop holds nothing but
// the reading.
constexpr std::string_view sheet_header = ".SLVN 303020000 0 0 0 0\n";

// The first rows are left free for the equation that is typed.
std::string sheet_of_definitions(int regions) {
    std::string text(sheet_header);
    for (int serial = 1; serial <= regions; ++serial) {
        const std::string number = std::to_string(serial);
        text += std::string(serial == 1 ? ".EQN 12 1 " : ".EQN 3 0 ") + number + " 0\n";
        text += "{0:a" + number + "}NAME:" + number + "\x11\n";
    }
    return text;
}

void key_to_pixels(benchmark::State& state) {
    test::driver program;
    test::open_worksheet(program, sheet_of_definitions(2000));
    program.click({24, 24});
    program.type("y:sin(x)/x+b");
    bool erase = false;
    for (auto _ : state) {
        // The letter and its backspace take turns, so the equation never grows by more than one
        // letter, however many rounds run.
        program.type(erase ? "\b" : "c");
        erase = !erase;
    }
}

void read_sum(benchmark::State& state) {
    test::driver program;
    test::open_worksheet(program, sheet_header);
    std::string body = "1";
    // The leading 1 is the first term, so an argument of 1000 adds 999 names.
    for (int term = 1; term < state.range(0); ++term)
        body += "+{0:x}NAME\n";
    body += '\x11';
    for (auto _ : state)
        benchmark::DoNotOptimize(test::read_body(body));
}

BENCHMARK(key_to_pixels)->Unit(benchmark::kMillisecond);
BENCHMARK(read_sum)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

const bench::time_target prompt{"key_to_pixels", 8.0};
const bench::ratio_target linear{"read_sum/4000", "read_sum/1000", 5.0};

} // namespace
} // namespace solvane
