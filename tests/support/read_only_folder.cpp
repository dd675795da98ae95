// Read-only folders, by mode or, for root, by the file system's immutable flag.

#include "support/read_only_folder.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace solvane::test {

read_only_folder::read_only_folder(std::string path) : path_(std::move(path)) {
    // On failure both flags stay false, so held() tells the test to skip.
    if (::chmod(path_.c_str(), S_IRUSR | S_IXUSR) != 0)
        return;
    // If writing is still allowed after the mode was taken away, modes do not bind this user and
    // the flag is needed.
    immutable_ = ::access(path_.c_str(), W_OK) == 0;
    held_ = !immutable_ || set_immutable(true);
}

read_only_folder::~read_only_folder() {
    // Must come before the chmod, which the system refuses on an immutable folder.
    if (immutable_ && held_)
        set_immutable(false);
    ::chmod(path_.c_str(), S_IRWXU);
}

bool read_only_folder::set_immutable(bool on) const {
    const int folder = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY);
    if (folder < 0)
        return false;
    int flags = 0;
    // The present flags are read first so that the others survive; if that fails, nothing is
    // written back.
    bool done = ::ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(folder, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(folder);
    return done;
}

} // namespace solvane::test
