// The running program on a display, driven over DDE by another process: a poke that makes a region recalculate a sum
// of 2,000,000 terms costs the sum and little more, and the sum little more than the same loop in C.

#include "core/base/text.h"
#include "support/native_sum.h"
#include "support/targets.h"
#include "support/temporary_folder.h"

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

namespace solvane {
namespace {

constexpr int terms = 2'000'000;

// The region that is poked defines the count; the region labelled 3 holds the sum.
constexpr const char* sum_sheet = ".SLVN 303020000 1 74 3 0\n.EQN 2 1 1 0\n{0:n}NAME:%d\x11\n.EQN 3 0 2 0\ni:1;n\x11\n"
                                  ".EQN 3 0 3 0\ni$(sin(i)/i+i*i/(i+1))={0}?_n_u_l_l_\x11\n";

// What the region shows of the sum, in the default format.
constexpr const char* sum_shown = "2E+12";

// The program under its own X server and session bus, with a DDE client in front of it that takes one call a line.
class program_over_dde {
public:
    explicit program_over_dde(const test::temporary_folder& home) {
        const std::string command = "xvfb-run -a -s '-screen 0 1280x1024x24' dbus-run-session -- " SOLVANE_SOURCE_DIR
                                    "/bench/support/program_over_dde.sh " SOLVANE_BIN_DIR "/slvn " DDE_CLIENT " " +
                                    home.path() + " 2>/dev/null";
        int to_client[2];
        int from_client[2];
        if (pipe(to_client) != 0 || pipe(from_client) != 0)
            return;
        child_ = fork();
        if (child_ == 0) {
            dup2(to_client[0], STDIN_FILENO);
            dup2(from_client[1], STDOUT_FILENO);
            for (const int end : {to_client[0], to_client[1], from_client[0], from_client[1]})
                close(end);
            execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
            _exit(127);
        }
        close(to_client[0]);
        close(from_client[1]);
        // A client that has gone reads as an empty answer, not as the end of this program.
        std::signal(SIGPIPE, SIG_IGN);
        calls_ = fdopen(to_client[1], "w");
        answers_ = fdopen(from_client[0], "r");
        [[maybe_unused]] const std::string clients_own_name = read_answer();
    }

    program_over_dde(const program_over_dde&) = delete;
    program_over_dde& operator=(const program_over_dde&) = delete;

    ~program_over_dde() {
        if (calls_ != nullptr)
            std::fclose(calls_);
        if (answers_ != nullptr)
            std::fclose(answers_);
        if (child_ > 0)
            waitpid(child_, nullptr, 0);
    }

    // The text returned, "()" for none, or the last word of the error's name; empty when the client has gone.
    std::string call(const std::string& member, const std::string& topic, const std::string& item,
                     const std::string& data = {}) {
        if (calls_ == nullptr)
            return {};
        std::fprintf(calls_, "%s\t%s\t%s%s%s\n", member.c_str(), topic.c_str(), item.c_str(), data.empty() ? "" : "\t",
                     data.c_str());
        std::fflush(calls_);
        return read_answer();
    }

private:
    std::string read_answer() {
        std::string line;
        for (int c = 0; answers_ != nullptr && (c = std::fgetc(answers_)) != EOF && c != '\n';)
            line += static_cast<char>(c);
        return line;
    }

    pid_t child_ = -1;
    std::FILE* calls_ = nullptr;
    std::FILE* answers_ = nullptr;
};

void native_sum(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(::native_sum(terms));
}

// The first poke opens the worksheet, and may find its first calculation under way.
bool poke_until_calculated(program_over_dde& program, const std::string& sheet) {
    constexpr int tries = 300;
    for (int attempt = 0; attempt < tries; ++attempt) {
        const std::string answer = program.call("Poke", sheet, "n", std::to_string(terms));
        if (answer == "()")
            return true;
        if (answer != "Busy")
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

void poke_sum(benchmark::State& state) {
    const test::temporary_folder home;
    const std::string sheet = home.write("sum.swd", format_text(sum_sheet, terms));
    program_over_dde program(home);
    if (!poke_until_calculated(program, sheet))
        return state.SkipWithError("the program took no poke");
    for ([[maybe_unused]] auto round : state) {
        if (program.call("Poke", sheet, "n", std::to_string(terms)) != "()")
            return state.SkipWithError("a poke failed");
    }
    if (program.call("Request", sheet, "<label>3") != sum_shown)
        state.SkipWithError("the sum is not shown");
}

BENCHMARK(native_sum)->Unit(benchmark::kMillisecond);
BENCHMARK(poke_sum)->Unit(benchmark::kMillisecond)->UseRealTime();

const bench::ratio_target near_native{"poke_sum", "native_sum", 6.0};

} // namespace
} // namespace solvane
