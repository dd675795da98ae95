// What a call across the bridge costs, beside one of a built-in function.

#include "eval/extensions/extension_host.h"
#include "support/extensions.h"
#include "support/sheet.h"
#include "support/targets.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace solvane {
namespace {

// Times a sheet that sums one function over 200,000 terms, with the function's name as the only
// difference between the two runs. The library is installed and named in the environment before
// load_bridge_dll is called. Both runs load the bridge, sin included.
void range_sum_of(benchmark::State& state, const std::string& function) {
    const test::temporary_folder folder;
    test::install_extensions(folder, "library", {"twice"});
    setenv("VOROZEDA", folder.path("library").c_str(), 1);
    load_bridge_dll();
    for (auto _ : state) {
        if (test::sheet("i:1;200000|i$" + function + "(i)=").values().empty())
            state.SkipWithError("no result");
    }
    unload_extension_dlls();
}

BENCHMARK_CAPTURE(range_sum_of, twice, "twice");
BENCHMARK_CAPTURE(range_sum_of, sin, "sin");

const bench::ratio_target call_cost{"range_sum_of/twice", "range_sum_of/sin", 20};

} // namespace
} // namespace solvane
