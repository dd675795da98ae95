// The part of files.h that takes paths apart, looks names up and knows the program's places.
#include "platform/encoding.h"
#include "platform/files.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace solvane::platform {

namespace {

namespace fs = std::filesystem;

// A backslash parts a path as well as a slash does, but only a slash makes a path absolute or
// joins two parts.
constexpr std::string_view separators = "/\\";

// Built on first use, so it is ready even for a call made while other static objects are being set
// up. Empty means that no directory was set.
std::string& installation_override() {
    static std::string directory;
    return directory;
}

// The system would stop reading a path at a zero byte, and so see another file's name.
std::optional<struct stat> status_of(std::string_view path) {
    struct stat status {};
    // The view need not end in a zero byte, so the system gets a copy. `stat` follows links: a
    // link whose target is gone counts as missing.
    if (path.find('\0') != std::string_view::npos || ::stat(std::string(path).c_str(), &status) != 0)
        return std::nullopt;
    return status;
}

// Looks up a single step of a path. The exact spelling wins, then the recoded one, then the first
// entry that differs only in case. As the list is sorted by bytes, "readme" finds "README" before
// "Readme".
std::optional<std::string> find_entry(const std::string& directory, std::string_view name) {
    const std::string recoded = to_utf8(name);
    for (const std::string_view spelling : {name, std::string_view(recoded)}) {
        if (std::string path = join_path(directory, spelling); status_of(path))
            return path;
    }
    // An empty directory is listed as ".", but the result is joined to the empty one, so a
    // relative path stays relative.
    for (const std::string& entry : list_directory(directory.empty() ? "." : directory)) {
        if (same_name_ignoring_case(entry, name) || same_name_ignoring_case(entry, recoded))
            return join_path(directory, entry);
    }
    return std::nullopt;
}

std::optional<std::string> find_path(std::string_view name, std::string_view directory) {
    if (name.empty())
        return std::nullopt;
    // Taken literally first: this spares the walk, and finds a file whose name really holds a
    // backslash.
    if (std::string exact = join_path(directory, name); status_of(exact))
        return exact;
    // `join_path` knows only "/" as a root, so a name that begins with a backslash is kept away
    // from it, or it would land inside `directory`.
    const std::string whole = name.front() == '\\' ? std::string(name) : join_path(directory, name);
    std::string_view rest = whole;
    std::optional<std::string> found = separators.find(rest.front()) == std::string_view::npos ? "" : "/";
    // With "/home/u" and "BOOKS\a.txt" the steps are "", "home", "u", "BOOKS" and "a.txt". Each is
    // looked up in what the steps before it found, so every folder may differ in case; the first
    // step that is not found ends the walk.
    while (found && !rest.empty()) {
        const std::string_view step = rest.substr(0, rest.find_first_of(separators));
        // The last step has no separator after it, hence the limit.
        rest.remove_prefix(std::min(rest.size(), step.size() + 1));
        // A leading or doubled separator gives an empty step, which stays in the same folder.
        if (!step.empty())
            found = find_entry(*found, step);
    }
    return found;
}

// The result of `mkdir` is ignored, since the directory may be there from an earlier run; the
// checks below decide. It must belong to this user with a mode of exactly 0700, so 0755 is
// refused.
bool is_private_directory(const std::string& path) {
    ::mkdir(path.c_str(), S_IRWXU);
    // `lstat` does not follow a link, so a link to a directory is refused too.
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & ACCESSPERMS) == S_IRWXU;
}

// A relative value counts as unset, as it would mean another place after each change of directory.
std::optional<std::string> directory_from_environment(std::string_view variable) {
    std::optional<std::string> value = environment_variable(variable);
    return value && is_absolute_path(*value) ? value : std::nullopt;
}

} // namespace

std::string join_path(std::string_view directory, std::string_view name) {
    if (directory.empty() || is_absolute_path(name))
        return std::string(name);
    return std::string(directory).append(directory.ends_with('/') ? "" : "/").append(name);
}

// Keeps the root's own separator: "/a" gives "/", "a/b" gives "a", and "a" gives an empty string.
std::string directory_of(std::string_view path) {
    const std::size_t last = path.find_last_of(separators);
    return last == std::string_view::npos ? "" : std::string(path.substr(0, std::max<std::size_t>(last, 1)));
}

std::string file_name_of(std::string_view path) {
    // Without a separator, `npos + 1` wraps to 0 and the whole path is the name.
    return std::string(path.substr(path.find_last_of(separators) + 1));
}

std::string extension_of(std::string_view path) {
    // Only the last part is searched, so the dot in "v1.2/readme" is no extension. The result
    // keeps its dot: "a.tar.gz" gives ".gz".
    const std::string name = file_name_of(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? "" : name.substr(dot);
}

std::string with_extension(std::string_view path, std::string_view extension) {
    path.remove_suffix(extension_of(path).size());
    return std::string(path).append(extension);
}

bool is_absolute_path(std::string_view path) {
    return path.starts_with('/');
}

// Works on the text alone: the file need not exist, and ".." removes the step before it even where
// that is a link.
std::string full_path_of_file(std::string_view path) {
    return fs::path(join_path(get_current_directory(), path)).lexically_normal().string();
}

bool could_be_path(std::string_view text) {
    // The limit counts the zero byte that ends the path.
    return text.size() < PATH_MAX;
}

std::optional<std::string> find_file(std::string_view name, std::string_view directory) {
    std::optional<std::string> path = find_path(name, directory);
    return path && file_exists(*path) ? path : std::nullopt;
}

std::optional<std::string> find_directory(std::string_view name, std::string_view directory) {
    std::optional<std::string> path = find_path(name, directory);
    return path && is_directory(*path) ? path : std::nullopt;
}

// An existing file keeps its own spelling, so that writing "NOTES.TXT" does not make a second file
// beside "notes.txt". Otherwise an existing folder keeps its spelling and only the last part is
// new.
std::string path_for_writing(std::string_view name, std::string_view directory) {
    if (std::optional<std::string> existing = find_file(name, directory))
        return *existing;
    if (const std::optional<std::string> folder = find_directory(directory_of(name), directory))
        return join_path(*folder, file_name_of(name));
    // Also reached by a bare new name, whose empty folder part is never found. The folder in the
    // result may not exist yet.
    std::string path(name);
    std::ranges::replace(path, '\\', '/');
    return join_path(directory, path);
}

bool file_exists(std::string_view path) {
    const auto status = status_of(path);
    return status && S_ISREG(status->st_mode);
}

bool is_directory(std::string_view path) {
    const auto status = status_of(path);
    return status && S_ISDIR(status->st_mode);
}

bool is_writable(std::string_view path) {
    if (status_of(path) && (!file_exists(path) || ::access(std::string(path).c_str(), W_OK) != 0))
        return false;
    // A new file needs write and search permission in its folder, and the same is asked for an
    // existing one. The full path gives a bare name a folder to ask about.
    const std::string folder = directory_of(full_path_of_file(path));
    return is_directory(folder) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool is_same_file(std::string_view a, std::string_view b) {
    const auto first = status_of(a);
    const auto second = status_of(b);
    // Device and inode together identify a file, so two spellings or hard links of one file
    // compare equal.
    return first && second && first->st_dev == second->st_dev && first->st_ino == second->st_ino;
}

std::optional<std::int64_t> file_size(std::string_view path) {
    const auto status = status_of(path);
    if (!status || !S_ISREG(status->st_mode))
        return std::nullopt;
    return status->st_size;
}

std::vector<std::string> list_directory(std::string_view path) {
    std::vector<std::string> names;
    std::error_code error;
    // The overloads with an error code do not throw: a folder that cannot be read gives an empty
    // list, and a failure midway ends it early.
    for (fs::directory_iterator entry(path, error); !error && entry != fs::directory_iterator(); entry.increment(error))
        names.push_back(entry->path().filename().string());
    std::ranges::sort(names);
    return names;
}

bool make_directory(std::string_view path) {
    std::error_code error;
    fs::create_directories(path, error);
    // `create_directories` also returns false when the directory was there already, so its result
    // cannot serve as the answer.
    return is_directory(path);
}

std::string get_current_directory() {
    std::error_code error;
    return fs::current_path(error).string();
}

bool change_directory(std::string_view path) {
    const std::optional<std::string> folder = find_directory(path);
    return folder && ::chdir(folder->c_str()) == 0;
}

std::string program_directory() {
    if (!installation_override().empty())
        return installation_override();
    std::error_code error;
    // Linux links this name to the running executable. If the link cannot be read, the result is
    // empty.
    return fs::read_symlink("/proc/self/exe", error).parent_path().string();
}

void set_program_directory(std::string_view path) {
    installation_override() = path;
}

// Only names the place, without creating it. With neither variable usable it is
// "/.config/solvane".
std::string settings_directory() {
    const std::string home = directory_from_environment("HOME").value_or("/");
    return join_path(directory_from_environment("XDG_CONFIG_HOME").value_or(join_path(home, ".config")), "solvane");
}

// The user's number keeps users apart in a shared "/tmp": user 1000 gets "solvane-1000". The first
// parent where that directory is, or can be made, private is taken; empty when none will do.
std::string transfer_directory() {
    const std::string name = "solvane-" + std::to_string(::geteuid());
    for (const auto& parent : {directory_from_environment("XDG_RUNTIME_DIR"), directory_from_environment("TMPDIR"),
                               std::optional<std::string>("/tmp")}) {
        if (parent && is_private_directory(join_path(*parent, name)))
            return join_path(*parent, name);
    }
    return {};
}

// A variable that is set but empty gives an empty string, not nothing. The value is copied, as a
// later change of the environment may invalidate the pointer.
std::optional<std::string> environment_variable(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr)
        return std::nullopt;
    return value;
}

} // namespace solvane::platform
