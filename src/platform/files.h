// Files and folders. A path is the host's own bytes, of any length. A `bool` result is true for success.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvane::platform {

// Taking paths apart. These look at the text alone.

// An absolute `name` is returned as it is.
[[nodiscard]] std::string join_path(std::string_view directory, std::string_view name);
// "/a/b.c" -> "/a"; "/b.c" -> "/"; "b.c" -> "".
[[nodiscard]] std::string directory_of(std::string_view path);
// What follows the last '/' or '\'.
[[nodiscard]] std::string file_name_of(std::string_view path);
// With its dot; empty when the file name has none.
[[nodiscard]] std::string extension_of(std::string_view path);
// Replaces or adds the extension, given with its dot; an empty one removes it.
[[nodiscard]] std::string with_extension(std::string_view path, std::string_view extension);
[[nodiscard]] bool is_absolute_path(std::string_view path);
// Against the current directory, with "." and ".." worked out.
[[nodiscard]] std::string full_path_of_file(std::string_view path);
// Whether the system would take the text as a path at all. A longer one names no file however it is spelt, so it is
// refused before any time is spent on its parts: those of an outside caller's text may be millions.
[[nodiscard]] bool could_be_path(std::string_view text);

// Looking things up.

// The real path for a name that a document or a user gave, relative to `directory` (or the current one). The name may
// use '\', and each step is tried as it stands, then as Windows-1252, then ignoring case.
[[nodiscard]] std::optional<std::string> find_file(std::string_view name, std::string_view directory = {});
[[nodiscard]] std::optional<std::string> find_directory(std::string_view name, std::string_view directory = {});
// Where to write such a name: the file that it finds, else a new file in the folder that it finds.
[[nodiscard]] std::string path_for_writing(std::string_view name, std::string_view directory = {});

// True only for a regular file.
[[nodiscard]] bool file_exists(std::string_view path);
[[nodiscard]] bool is_directory(std::string_view path);
// Whether the file could be replaced, or created if there is none.
[[nodiscard]] bool is_writable(std::string_view path);
[[nodiscard]] bool is_same_file(std::string_view a, std::string_view b);
[[nodiscard]] std::optional<std::int64_t> file_size(std::string_view path);
// The names of a folder's entries, sorted.
[[nodiscard]] std::vector<std::string> list_directory(std::string_view path);

// Reading and writing.

// The bytes of a regular file, found as by `find_file`.
[[nodiscard]] std::optional<std::string> read_file(std::string_view path);
// Writes beside the file, flushes and renames, so that a failure leaves the old one. Mode and symbolic link are kept.
[[nodiscard]] bool replace_file(std::string_view path, std::string_view bytes);
// Creates the file if need be. A failure leaves it at its old length.
[[nodiscard]] bool append_to_file(std::string_view path, std::string_view bytes);
[[nodiscard]] bool rename_file(std::string_view from, std::string_view to);
bool remove_file(std::string_view path);
// With its parents; true also when it is there already.
bool make_directory(std::string_view path);

// `replace_file` in pieces. Until `commit` succeeds the old file is untouched; dropping the object abandons the new.
class file_replacement {
public:
    explicit file_replacement(std::string_view path);
    file_replacement(const file_replacement&) = delete;
    file_replacement& operator=(const file_replacement&) = delete;
    ~file_replacement();

    // False when the file could not be created, or after a failed write.
    [[nodiscard]] bool good() const { return descriptor_ >= 0; }
    bool write(std::string_view bytes);
    [[nodiscard]] bool commit();

private:
    void abandon();

    std::string target_;
    std::string temporary_;
    int descriptor_ = -1;
};

// Asked before each step of writing a file (create, write, flush, rename); true makes that step fail. For tests.
void set_write_fault_hook(std::function<bool()> should_fail);

// Places.

[[nodiscard]] std::string get_current_directory();
bool change_directory(std::string_view path);
// Where the program is installed: its executable's folder, unless a host that embeds the program has set another.
[[nodiscard]] std::string program_directory();
void set_program_directory(std::string_view path);
// $XDG_CONFIG_HOME/solvane. It need not exist yet.
[[nodiscard]] std::string settings_directory();
// A folder that only this user can enter, for transfer and temporary files; empty when none can be made.
[[nodiscard]] std::string transfer_directory();

[[nodiscard]] std::optional<std::string> environment_variable(std::string_view name);

} // namespace solvane::platform
