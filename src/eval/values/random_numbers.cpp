// A linear congruential generator of 32 bits, one for each document.
#include "eval/values/random_numbers.h"

#include "core/base/text.h"
#include "eval/values/document_settings.h"

#include <charconv>

namespace solvane {
namespace {

// Each draw replaces the state by state * multiplier + increment, modulo 2^32, and returns bits 16
// to 30 of the result. Seed and state live in the document's evaluation settings: seed_random()
// sets both, while draws and set_random_state() touch the state alone, so the seed can still be
// read back after any number of draws.
constexpr std::uint32_t multiplier = 214013;
constexpr std::uint32_t increment = 2531011;
constexpr int discarded_bits = 16;
constexpr std::uint32_t draw_mask = 0x7FFF;

} // namespace

void reset_random_seed() {
    seed_random(1);
}

void seed_random(std::uint32_t seed) {
    evaluation_settings_of().random_seed = seed;
    set_random_state(seed);
}

std::uint32_t get_random_seed() {
    return evaluation_settings_of().random_seed;
}

std::uint32_t get_random_state() {
    return evaluation_settings_of().random_state;
}

void set_random_state(std::uint32_t state) {
    evaluation_settings_of().random_state = state;
}

int random_draw15() {
    std::uint32_t& state = evaluation_settings_of().random_state;
    // Unsigned arithmetic wraps as the generator needs. From state 1 the new state is 2745024, and
    // shifting out 16 bits gives 41.
    state = state * multiplier + increment;
    return static_cast<int>((state >> discarded_bits) & draw_mask);
}

double random_uniform() {
    // The first draw supplies the low bits. Separate statements fix that order; swapping them
    // would change the numbers that a seed yields. The largest result is 1 - 2^-30.
    const int low_bits = random_draw15();
    const int high_bits = random_draw15();
    return high_bits * 0x1p-15 + low_bits * 0x1p-30;
}

std::optional<std::uint32_t> parse_unsigned_long(std::string_view text) {
    std::string_view digits = trim_blanks(text);
    // from_chars() takes no plus sign, so one is removed here. A lone "+" leaves nothing to read
    // and fails.
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
    }
    std::uint32_t value = 0;
    const char* last = digits.data() + digits.size();
    const std::from_chars_result read = std::from_chars(digits.data(), last, value);
    // Rejects a value above 4294967295 and anything left after the digits, as in "12x". A minus
    // sign fails too, since the type is unsigned.
    if (read.ec != std::errc{} || read.ptr != last) {
        return std::nullopt;
    }
    return value;
}

} // namespace solvane
