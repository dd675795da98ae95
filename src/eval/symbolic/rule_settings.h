// A document's switches for the Ovelin rule engine and its packs of rules. No engine comes with the program, so the
// switches stay off; files that hold them are still read.

#pragma once

#include <string_view>

namespace solvane {

class stream;

[[nodiscard]] bool ovelin_enabled();
void ovelin_set_enabled(bool on);

void ovelin_set_pack(int index, bool on);
// The name has '^' for a blank. A pack that is not installed is reported.
void ovelin_set_pack_by_name(std::string_view name, bool on);

// Keeps the engine in step with the calculation mode: it runs only in automatic mode.
void ovelin_follow_calculation_mode(bool automatic);

void ovelin_reset_document();
void ovelin_close_document();

void ovelin_write_records(stream& output, std::string_view prefix);

} // namespace solvane
