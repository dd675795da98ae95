// The current document's data files: names of file variables bound to paths.
// Slots are numbered from 1; 0 means none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solvane {

class stream;

inline constexpr int data_file_slot_limit = 30;

// Forgets the names and their bindings.
void close_data_files();

[[nodiscard]] int find_data_file_slot(std::string_view name);

// The name's slot, or a new one whose path is the name itself; 0 when the table is full.
[[nodiscard]] int data_file_slot(std::string_view name);

// The path bound to a name, or the name itself.
[[nodiscard]] std::string get_data_file_path(std::string_view name);

// The slot's path, completed with the document's directory and an extension such as ".prn".
[[nodiscard]] std::string data_file_full_path(int slot, std::string_view default_extension);

// Whether the slot's file, found at `path`, may be written. A worksheet writes freely only to a file that the user has
// bound, and to ".dat" and ".prn" files in its own folder; about any other the user is asked, once.
[[nodiscard]] bool may_write_data_file(int slot, const std::string& path);

// A binding that the user made may be written to without a question; one from a file may not.
enum class binding_source { user, file };

void associate_data_file(std::string_view name, std::string_view path, binding_source source);
void remove_data_file_association(std::string_view name);

// The names in the table, in slot order.
[[nodiscard]] std::vector<std::string> data_file_names();

// Writes a ".CMD FILENAME" record for each name that is bound to another path; true on success.
bool write_data_file_records(stream& out);

} // namespace solvane
