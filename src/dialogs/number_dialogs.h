// The small modal dialogs that ask for a number or a few.
#pragma once

#include <optional>
#include <string>

namespace solvane {

enum class builtin_control { tol = 901, origin, prnprecision, prncolwidth };
enum class randomize_control { seed = 2002 };
enum class zoom_control { twice = 5008, full, three_quarters, half, quarter, custom, percentage };
enum class goto_control { first = 5616, last, numbered, number, page_count, current_page };
enum class blank_lines_control { count = 2901, insert, remove };

// The arguments of `set` and of `randomize`.
[[nodiscard]] std::optional<std::string> run_builtin_variables_dialog();
[[nodiscard]] std::optional<std::string> run_randomize_dialog();

// The percentage, and the page.
[[nodiscard]] std::optional<int> run_zoom_dialog();
[[nodiscard]] std::optional<int> run_goto_page_dialog();

struct blank_lines {
    bool insert = false; // else delete
    int count = 0;
};

[[nodiscard]] std::optional<blank_lines> run_insert_delete_lines_dialog(int most_inserted, int most_deleted);

} // namespace solvane
