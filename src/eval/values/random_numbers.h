// The current document's random number generator. A worksheet gives the same numbers on every machine.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace solvane {

// Seed 1, as a new document has it.
void reset_random_seed();
void seed_random(std::uint32_t seed);
[[nodiscard]] std::uint32_t get_random_seed();

// The state alone, for a routine that draws numbers without disturbing the worksheet's.
[[nodiscard]] std::uint32_t get_random_state();
void set_random_state(std::uint32_t state);

// Fifteen random bits.
int random_draw15();

// In [0, 1).
double random_uniform();

// A seed as the user types it: a decimal number of 32 bits, with nothing but blanks round it.
[[nodiscard]] std::optional<std::uint32_t> parse_unsigned_long(std::string_view text);

} // namespace solvane
