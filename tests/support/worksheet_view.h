// What the worksheet in the active window shows and holds, for scenarios. Like the driver it needs no test framework.
#pragma once

#include <string>
#include <string_view>

namespace solvane {
struct region_record;
}

namespace solvane::test {

class driver;

// Regions count from 1, in the order in which they are calculated.
[[nodiscard]] int region_count();
[[nodiscard]] region_record& region(int number);
// The result that an evaluation shows in its line: "10", "1.235*10^5", "2.5*m*sec^-1", "[1 2; 3 4]". Empty when it has
// none, or shows it as a table.
[[nodiscard]] std::string shown_result(int region);
// A scalar result in full precision, as the status bar gives it.
[[nodiscard]] std::string exact_result(int region);
// The text of the error on an equation; empty when it has none.
[[nodiscard]] std::string shown_error(int region);

// Saves the worksheet in the home, and returns the file's text with its lines ended by '\n'.
[[nodiscard]] std::string saved_text(driver& program);
// Writes a worksheet file in the home and opens it in a window of its own. Returns its path.
std::string open_worksheet(driver& program, std::string_view file_text, std::string_view name = "sheet.swd");

} // namespace solvane::test
