// The whole program: how soon it shows its frame and a book, and what it takes while it runs.

#include "resources/menu_id.h"
#include "support/bare_window.h"
#include "support/driver.h"
#include "support/targets.h"

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <functional>

namespace solvane {
namespace {

using seconds = std::chrono::duration<double>;
using stop_clock = std::function<void()>;

// Caches would flatter a second start, so each runs in a process of its own. It stops the clock before it cleans up.
void time_in_child(benchmark::State& state, void (*start)(const stop_clock&)) {
    for ([[maybe_unused]] auto iteration : state) {
        // The pipe carries no data. Its closing is the signal that stops the clock.
        int ends[2];
        if (pipe(ends) != 0)
            return state.SkipWithError("no pipe");
        // Taken before the fork, so the cost of making the process counts in every benchmark that
        // uses this function, the bare window included.
        const auto began = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            // Closing the child's write end is what wakes the parent. It happens when `start`
            // calls back, before the objects local to `start` are destroyed.
            start([&] { close(ends[1]); });
            // Leaves without running the exit handlers and static destructors inherited from the
            // parent, and without flushing its buffered output a second time.
            _exit(0);
        }
        // The parent must drop its own copy of the write end, or the read below would never see
        // the end of the pipe.
        close(ends[1]);
        char unused = 0;
        // Blocks until the last write end is closed, then returns 0 without filling `unused`.
        benchmark::DoNotOptimize(read(ends[0], &unused, 1));
        state.SetIterationTime(seconds(std::chrono::steady_clock::now() - began).count());
        close(ends[0]);
        // Waiting comes after the time is set, so the child's cleaning up is not counted. It also
        // keeps that cleaning up from overlapping the next start.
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
        // The constructor is what gets timed; the destructor runs after stop().
        const test::driver program;
        stop();
    });
}

const test::driver_options on_the_book{.arguments = {SOLVANE_BIN_DIR "/handbook/start.hbk"}};

void first_page(benchmark::State& state) {
    time_in_child(state, [](const stop_clock& stop) {
        const test::driver program(on_the_book);
        stop();
    });
}

double resident_megabytes() {
    long size = 0;
    long resident = 0;
    // The first two fields are the total and the resident size, both in pages. The total is read
    // only to get to the second: 25600 pages of 4096 bytes make 100 MB. If the file can't be read,
    // the result is 0.
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void turn_sections(test::driver& program, int count) {
    constexpr int run_length = 10;
    for (int turn = 0; turn < count; ++turn)
        program.command(turn / run_length % 2 == 0 ? menu_id::next_section : menu_id::previous_section);
}

// This one starts the toolkit in the process itself, so it comes after those that fork.
void reading(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        test::driver program(on_the_book);
        state.counters["MB at the first page"] = resident_megabytes();

        program.wait(200);
        // std::clock() counts processor time, not elapsed time, so the wait itself adds nothing.
        // With a million ticks to the second, 4000 ticks come out as 4 ms.
        const std::clock_t before_idling = std::clock();
        program.wait(2000);
        state.counters["ms of processor in 2 s idle"] =
            1000.0 * static_cast<double>(std::clock() - before_idling) / CLOCKS_PER_SEC;

        turn_sections(program, 100);
        // The first 100 turns let caches fill, so that the difference taken after the next 1000
        // shows lasting growth.
        const double warmed_up = resident_megabytes();
        turn_sections(program, 1000);
        state.counters["MB more after 1000 turns"] = resident_megabytes() - warmed_up;
    }
}

// Manual time makes the library use what time_in_child() sets; its own clock would also count the
// wait for the child to finish.
BENCHMARK(bare_window)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(first_paint)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(first_page)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(reading)->Iterations(1);

const bench::ratio_target prompt_start{"first_paint", "bare_window", 2.0};
const bench::ratio_target prompt_book{"first_page", "bare_window", 2.0};
// The second argument must match the counter's name in reading() letter for letter, or the target
// is reported as not run.
const bench::counter_target small{"reading", "MB at the first page", 120};
const bench::counter_target idle{"reading", "ms of processor in 2 s idle", 2};
const bench::counter_target steady{"reading", "MB more after 1000 turns", 1};

} // namespace
} // namespace solvane
