// From the start of a process to the first paint of the frame.

#include "support/bare_window.h"
#include "support/driver.h"
#include "support/targets.h"

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>

namespace solvane {
namespace {

using seconds = std::chrono::duration<double>;
using stop_clock = std::function<void()>;

// Caches would flatter a second start, so each runs in a process of its own. It stops the clock before it cleans up.
void time_in_child(benchmark::State& state, void (*start)(const stop_clock&)) {
    for ([[maybe_unused]] auto iteration : state) {
        int ends[2];
        if (pipe(ends) != 0)
            return state.SkipWithError("no pipe");
        const auto began = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            start([&] { close(ends[1]); });
            _exit(0);
        }
        close(ends[1]);
        char unused = 0;
        benchmark::DoNotOptimize(read(ends[0], &unused, 1));
        state.SetIterationTime(seconds(std::chrono::steady_clock::now() - began).count());
        close(ends[0]);
        waitpid(child, nullptr, 0);
    }
}

void bare_window(benchmark::State& state) {
    time_in_child(state, [](const stop_clock& stop) {
        test::paint_bare_main_window();
        stop();
    });
}

void first_paint(benchmark::State& state) {
    time_in_child(state, [](const stop_clock& stop) {
        const test::driver program;
        stop();
    });
}

BENCHMARK(bare_window)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(first_paint)->UseManualTime()->Unit(benchmark::kMillisecond);

const bench::ratio_target prompt_start{"first_paint", "bare_window", 2.0};

} // namespace
} // namespace solvane
