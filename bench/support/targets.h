// Speed targets. A benchmark program declares them beside its benchmarks, and main() reports on them at the end:
//
//     const bench::ratio_target linear{"open/2000", "open/500", 5.0};
//     const bench::time_target prompt{"key_to_pixels", 8.0};

#pragma once

#include <string>

namespace solvane::bench {

// The benchmark `measured` takes at most `most` times as long as the benchmark `reference`.
struct ratio_target {
    ratio_target(std::string measured, std::string reference, double most);
};

// One iteration of the benchmark `measured` takes at most `milliseconds`.
struct time_target {
    time_target(std::string measured, double milliseconds);
};

// The benchmark `measured` sets the counter named `unit` to at most `most`.
struct counter_target {
    counter_target(std::string measured, std::string unit, double most);
};

} // namespace solvane::bench
