// The main() of every benchmark program: runs the benchmarks, then sets each figure beside its target.

#include "support/targets.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <vector>

namespace solvane::bench {
namespace {

// Gathers the goals declared by a benchmark program, keeps the figures its benchmarks produce, and
// prints a verdict on each goal. The constructors of the three target types append to the list
// behind targets() while namespace-scope objects are initialised, before main() starts. During the
// run the reporter stores each figure under benchmark name and unit, and report() looks it up
// there afterwards. A missed goal is only printed: the exit status stays 0.
struct target {
    std::string measured;
    std::string reference; // empty unless it is a ratio
    double most;
    std::string unit = "ms";
};

std::vector<target>& targets() {
    // A local static is made on first use, so a target in another source file can register itself
    // whatever the order in which files are initialised.
    static std::vector<target> all;
    return all;
}

class target_reporter final : public benchmark::ConsoleReporter {
public:
    target_reporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Leaves out aggregates such as means, and failed runs. A benchmark that failed is
            // thus reported as not run.
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string& arguments = run.run_name.args;
            // "load" with the argument "60" becomes "load/60". Suffixes such as the one for manual
            // time are not part of either field, so targets are written without them.
            const std::string name = run.run_name.function_name + (arguments.empty() ? "" : "/" + arguments);
            // The accumulated time is in seconds over all iterations: 0.5 s over 100 iterations
            // gives 5 ms. The display unit of the benchmark plays no part.
            figures_[{name, "ms"}] = 1000 * run.real_accumulated_time / static_cast<double>(run.iterations);
            for (const auto& [unit, counter] : run.counters)
                figures_[{name, unit}] = counter.value;
        }
    }

    void report(const target& goal) const {
        const auto measured = figures_.find({goal.measured, goal.unit});
        const auto reference = figures_.find({goal.reference, goal.unit});
        // A ratio needs both figures, so neither iterator is dereferenced below unless it was
        // found.
        if (measured == figures_.end() || (!goal.reference.empty() && reference == figures_.end())) {
            std::printf("target  not run  %s\n", goal.measured.c_str());
        } else if (goal.reference.empty()) {
            std::printf("target  %s  %-32s %9.3f %s (at most %g)\n", verdict(measured->second, goal),
                        goal.measured.c_str(), measured->second, goal.unit.c_str(), goal.most);
        } else {
            const double ratio = measured->second / reference->second;
            std::printf("target  %s  %-32s %9.3f ms = %.2f x %s, %.3f ms (at most %g x)\n", verdict(ratio, goal),
                        goal.measured.c_str(), measured->second, ratio, goal.reference.c_str(), reference->second,
                        goal.most);
        }
    }

private:
    static const char* verdict(double figure, const target& goal) {
        // A figure equal to the limit meets it. Both texts have the same width, to keep the
        // columns aligned.
        return figure <= goal.most ? "met    " : "MISSED ";
    }

    std::map<std::pair<std::string, std::string>, double> figures_; // by benchmark and unit
};

} // namespace

ratio_target::ratio_target(std::string measured, std::string reference, double most) {
    targets().push_back({std::move(measured), std::move(reference), most});
}

time_target::time_target(std::string measured, double milliseconds) {
    targets().push_back({std::move(measured), "", milliseconds});
}

counter_target::counter_target(std::string measured, std::string unit, double most) {
    targets().push_back({std::move(measured), "", most, std::move(unit)});
}

} // namespace solvane::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    solvane::bench::target_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& goal : solvane::bench::targets())
        reporter.report(goal);
    return 0;
}
