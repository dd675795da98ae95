// Any data file gives finite numbers, in whole rows, or nothing.

#include "numeric/kernels/number_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

// Parses the same text twice, as a plain list of numbers and as a table of at most 20 values, and
// aborts if a result breaks its promise.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t limit = 20;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto is_finite = [](double value) { return std::isfinite(value); };
    if (!std::ranges::all_of(solvane::kernels::parse_number_list(text).values, is_finite))
        std::abort();
    if (const auto table = solvane::kernels::parse_number_table(text, limit)) {
        // The limit counts values, not rows: with 3 columns, 18 is the most.
        if (!std::ranges::all_of(table->values, is_finite) || table->values.size() % table->columns != 0 ||
            table->values.size() > limit)
            std::abort();
    }
    return 0;
}
