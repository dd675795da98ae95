// A DDE poke with its request, and tables at two sizes: four times the cells may take five times as long.

#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "exchange/clipboard.h"
#include "exchange/dde_items.h"
#include "support/running_program.h"
#include "support/targets.h"

#include <benchmark/benchmark.h>

namespace solvane {
namespace {

// Times DDE calls and pastes against a small worksheet, in which one region defines a and the next
// shows it. Every benchmark loads that sheet first, so that it becomes the current document that
// the pokes and pastes act on. The path is returned for paste_table, which loads the sheet again
// after each paste.
std::string load_sheet() {
    const std::string path =
        test::running_program().home().write("sheet.swd", ".SLVN 303020000 1 74 2 0\n.EQN 8 1 1 0\n{0:a}NAME:3\x11\n"
                                                          ".EQN 3 0 2 0\n{0:a}NAME={0}?_n_u_l_l_\x11\n");
    post_command(command_code::load, path);
    return path;
}

std::string table_of(const benchmark::State& state) {
    constexpr int columns = 10;
    std::string text;
    // Every tenth cell ends its line, so 250 cells make 25 full lines. A count that is no multiple
    // of ten would leave a tab at the end.
    for (int cell = 1; cell <= state.range(0); ++cell)
        text += cell % columns == 0 ? "7\n" : "7\t";
    return text;
}

void poke_and_request(benchmark::State& state) {
    load_sheet();
    int value = 0;
    for (auto _ : state) {
        // The value rises with every round, so no poke repeats the number that the region already
        // holds.
        benchmark::DoNotOptimize(dde_poke_region(current_document(), "a", std::to_string(++value)));
        benchmark::DoNotOptimize(dde_request_region(current_document(), "a"));
    }
}

void poke_table(benchmark::State& state) {
    load_sheet();
    const std::string table = table_of(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(dde_poke_region(current_document(), "a", table));
}

void paste_table(benchmark::State& state) {
    const std::string path = load_sheet();
    clipboard_clear();
    clipboard_put_text(table_of(state));
    for (auto _ : state) {
        post_command(command_code::paste);
        // Loading the sheet again drops what was pasted, so each round pastes into the same sheet
        // and the sheet does not grow. The clock stands still meanwhile.
        state.PauseTiming();
        post_command(command_code::load, path);
        state.ResumeTiming();
    }
}

BENCHMARK(poke_and_request)->Unit(benchmark::kMillisecond);
BENCHMARK(poke_table)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(paste_table)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

const bench::time_target prompt_transaction{"poke_and_request", 2.0};
const bench::ratio_target linear_poke{"poke_table/1000", "poke_table/250", 5.0};
const bench::ratio_target linear_paste{"paste_table/400", "paste_table/100", 5.0};

} // namespace
} // namespace solvane
