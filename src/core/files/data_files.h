// The current document's data files: names of file variables bound to paths, and the files that
// the evaluation of a region has open. Slots are numbered from 1; 0 means none.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace solvane {

class stream;

inline constexpr int data_file_slot_limit = 30;

// Closes the files and forgets the names.
void close_data_files();

[[nodiscard]] int find_data_file_slot(std::string_view name);

// The name's slot, or a new one whose path is the name itself; 0 when the table is full.
[[nodiscard]] int data_file_slot(std::string_view name);

// The path bound to a name, or the name itself.
[[nodiscard]] std::string get_data_file_path(std::string_view name);

// The slot's path, completed with the document's directory and an extension such as ".prn".
[[nodiscard]] std::string data_file_full_path(int slot, std::string_view default_extension);

enum class data_file_mode { read, write, append };

// Opens the slot's file, closing the one it had open; the table owns the result. Null when that
// fails, or when the user will not let the worksheet write outside its folder.
std::FILE* open_data_file(int slot, std::string_view default_extension, data_file_mode mode);

[[nodiscard]] std::FILE* get_data_file_stream(int slot);

// The stamp of the evaluation that opened the file.
[[nodiscard]] unsigned get_data_file_flag(int slot);
void set_data_file_flag(int slot, unsigned stamp);

// Appends text to the open file, starting a new line rather than reach 256 characters; true on success.
bool addtorec_data_file(int slot, std::string_view text);

// After the evaluation of a region; false when a file could not be written completely.
bool close_open_data_files();

// A binding that the user made may be written to without a question; one from a file may not.
enum class binding_source { user, file };

void associate_data_file(std::string_view name, std::string_view path, binding_source source);
void remove_data_file_association(std::string_view name);

// The names in the table, in slot order.
[[nodiscard]] std::vector<std::string> data_file_names();

// Writes a ".CMD FILENAME" record for each name that is bound to another path; true on success.
bool write_data_file_records(stream& out);

} // namespace solvane
