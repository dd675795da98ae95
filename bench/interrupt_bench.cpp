// How soon Esc reaches the user in the middle of a long calculation: from the key to the question.
#include "platform/message_box.h"
#include "resources/menu_id.h"
#include "support/driver.h"
#include "support/targets.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

namespace solvane {
namespace {

using seconds = std::chrono::duration<double>;
using clock = std::chrono::steady_clock;

constexpr int key_delay_ms = 200;

// Each round starts a sum of a billion terms in a new worksheet, presses Esc while it runs, confirms, and closes
// the worksheet unsaved.
void escape_to_question(benchmark::State& state) {
    test::driver program;
    std::optional<clock::time_point> asked;
    platform::set_message_box_responder([&](const platform::message_box& box) {
        if (box.buttons != platform::message_buttons::ok_cancel) {
            return platform::answer::no;
        }
        asked = clock::now();
        return platform::answer::ok;
    });
    for ([[maybe_unused]] auto round : state) {
        asked.reset();
        program.command(menu_id::scratchpad);
        program.type("i:1;1000000000\n");
        const clock::time_point pressed = clock::now() + std::chrono::milliseconds(key_delay_ms);
        program.press_after(key_delay_ms, "Esc");
        program.type("i$i=\n");
        program.command(menu_id::close);
        if (!asked) {
            return state.SkipWithError("the calculation was not interrupted");
        }
        state.SetIterationTime(seconds(*asked - pressed).count());
    }
}

BENCHMARK(escape_to_question)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

const bench::time_target prompt{"escape_to_question", 100.0};

} // namespace
} // namespace solvane
