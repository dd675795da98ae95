// Reading files, and writing them so that no failure loses what was there.
#include "platform/files.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <tuple>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace solvane::platform {

namespace {

std::function<bool()> write_fault_hook;

bool fault_injected() {
    return write_fault_hook && write_fault_hook();
}

class open_file {
public:
    // Without O_NONBLOCK, opening a pipe would wait for ever.
    open_file(const std::string& path, int flags)
        : descriptor_(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, DEFFILEMODE)) {}
    open_file(const open_file&) = delete;
    open_file& operator=(const open_file&) = delete;
    ~open_file() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }

    [[nodiscard]] int descriptor() const { return descriptor_; }

    // Nothing unless it is an open, regular file.
    [[nodiscard]] std::optional<off_t> size() const {
        struct stat status {};
        if (descriptor_ < 0 || ::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode))
            return std::nullopt;
        return status.st_size;
    }

private:
    int descriptor_;
};

bool write_all(int descriptor, std::string_view bytes) {
    if (fault_injected())
        return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return true;
}

// Follows symbolic links, also to a file that does not exist yet.
std::string link_target(std::string path) {
    constexpr int most_links = 40;
    for (int i = 0; i < most_links; ++i) {
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error)
            return path;
        path = join_path(directory_of(path), target.string());
    }
    return {};
}

// A new file is written under the name ".slvn-<pid>-<n>.tmp" beside the one that it replaces.
constexpr std::string_view temporary_prefix = ".slvn-";
constexpr std::string_view temporary_suffix = ".tmp";

std::string temporary_name(pid_t writer, int count) {
    return std::string(temporary_prefix) + std::to_string(writer) + "-" + std::to_string(count) +
           std::string(temporary_suffix);
}

std::string unused_name() {
    static int count = 0;
    return temporary_name(::getpid(), ++count);
}

// The process that named a temporary file, when the name is one that `unused_name` gives: no other, such as one with
// a leading zero, is ever written, so none is removed.
std::optional<pid_t> writer_of(std::string_view name) {
    if (!name.starts_with(temporary_prefix) || !name.ends_with(temporary_suffix))
        return std::nullopt;
    const char* const end = name.data() + name.size() - temporary_suffix.size();
    pid_t writer = 0;
    const auto [dash, writer_error] = std::from_chars(name.data() + temporary_prefix.size(), end, writer);
    if (writer_error != std::errc() || writer <= 0 || dash == end || *dash != '-')
        return std::nullopt;
    int count = 0;
    const auto [rest, count_error] = std::from_chars(dash + 1, end, count);
    if (count_error != std::errc() || rest != end || count <= 0 || name != temporary_name(writer, count))
        return std::nullopt;
    return writer;
}

// Also for another user's process, which we may not signal.
bool is_running(pid_t process) {
    return ::kill(process, 0) == 0 || errno != ESRCH;
}

// A writer holds this lock on its temporary file until it is done. The process id in the name says nothing of a
// writer in another pid namespace, or on another machine that shares the folder: the lock covers those, and the id
// the moment between creating the file and locking it.
bool claim_temporary(int descriptor) {
    return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
}

// Only a regular file of this user's, reached by no symbolic link, that nobody writes.
void remove_if_unclaimed(const std::string& path) {
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_uid != ::geteuid())
        return;
    const open_file file(path, O_WRONLY | O_NOFOLLOW | O_NOCTTY);
    struct stat opened {};
    if (::fstat(file.descriptor(), &opened) != 0 || opened.st_dev != named.st_dev || opened.st_ino != named.st_ino ||
        !claim_temporary(file.descriptor()))
        return;
    ::unlink(path.c_str());
}

// A save that was killed leaves its temporary file, which nothing else would ever remove.
void remove_abandoned_temporaries(const std::string& folder) {
    for (const std::string& name : list_directory(folder)) {
        const std::optional<pid_t> writer = writer_of(name);
        if (writer && !is_running(*writer))
            remove_if_unclaimed(join_path(folder, name));
    }
}

} // namespace

std::optional<std::string> read_file(std::string_view path) {
    const std::optional<std::string> found = find_file(path);
    if (!found)
        return std::nullopt;
    const open_file file(*found, O_RDONLY);
    const std::optional<off_t> size = file.size();
    if (!size)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(*size), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(file.descriptor(), bytes.data() + filled, bytes.size() - filled);
        if (count >= 0)
            filled += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            return std::nullopt;
        if (count == 0)
            bytes.resize(filled);
    }
    return bytes;
}

bool replace_file(std::string_view path, std::string_view bytes) {
    file_replacement file(path);
    return file.write(bytes) && file.commit();
}

bool append_to_file(std::string_view path, std::string_view bytes) {
    if (!file_exists(path))
        return replace_file(path, bytes);
    const open_file file(std::string(path), O_WRONLY | O_APPEND);
    const std::optional<off_t> old_size = file.size();
    if (!old_size)
        return false;
    if (write_all(file.descriptor(), bytes))
        return true;
    std::ignore = ::ftruncate(file.descriptor(), *old_size);
    return false;
}

bool rename_file(std::string_view from, std::string_view to) {
    return !fault_injected() && std::rename(std::string(from).c_str(), std::string(to).c_str()) == 0;
}

bool remove_file(std::string_view path) {
    return file_exists(path) && ::unlink(std::string(path).c_str()) == 0;
}

file_replacement::file_replacement(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos)
        return;
    // The path is fixed now, since the current directory may change before the commit.
    target_ = link_target(join_path(get_current_directory(), path));
    if (target_.empty() || !is_writable(target_) || fault_injected())
        return;
    // Before writing, since what was left behind may be the room that this file needs.
    remove_abandoned_temporaries(directory_of(target_));
    do {
        temporary_ = join_path(directory_of(target_), unused_name());
        descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DEFFILEMODE);
    } while (descriptor_ < 0 && errno == EEXIST);
    if (descriptor_ < 0) {
        temporary_.clear();
        return;
    }
    std::ignore = claim_temporary(descriptor_);
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0)
        ::fchmod(descriptor_, old.st_mode & ACCESSPERMS);
}

file_replacement::~file_replacement() {
    abandon();
}

bool file_replacement::write(std::string_view bytes) {
    if (good() && !write_all(descriptor_, bytes))
        abandon();
    return good();
}

// The file stays open, and so locked, until it has its name: a copy that cleans the folder meanwhile, perhaps in
// another pid namespace, would take it for one that a killed save left as soon as nobody held the lock.
bool file_replacement::commit() {
    const bool flushed = good() && !fault_injected() && ::fsync(descriptor_) == 0;
    const bool replaced = flushed && rename_file(temporary_, target_);
    if (replaced)
        temporary_.clear();
    abandon();
    return replaced;
}

// Removed before it is closed, for the same reason.
void file_replacement::abandon() {
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    temporary_.clear();
    if (good())
        ::close(std::exchange(descriptor_, -1));
}

void set_write_fault_hook(std::function<bool()> should_fail) {
    write_fault_hook = std::move(should_fail);
}

} // namespace solvane::platform
