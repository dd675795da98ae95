// The editor's side of Insert Function. The index of a function is its id less one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvane {

// The texts of the list, such as "mod(x, y)", in the order of the ids. A name may come twice.
[[nodiscard]] std::vector<std::string> insert_function_entries();
// Empty when there is no such function.
[[nodiscard]] std::string insert_function_entry_text(int index);
// The index of the function with this name as the list shows it; -1 when there is none.
[[nodiscard]] int builtin_id_from_display_name(std::string_view name);
// The index of the function named at the cursor.
[[nodiscard]] std::optional<int> insert_function_preselect();

[[nodiscard]] bool insert_function_allowed();
// The selection becomes the first argument.
void insert_function_at_cursor(int id);

} // namespace solvane
