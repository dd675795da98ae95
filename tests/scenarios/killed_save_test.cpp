// A program that is killed in the middle of a save leaves the old file or the new one, whole.

#include "books/edited_sections.h"
#include "core/documents/document.h"
#include "core/files/worksheet_file.h"
#include "platform/files.h"
#include "support/demo_book.h"
#include "support/fixtures.h"

#include <csignal>
#include <set>

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace solvane::test {
namespace {

using testing::Each;
using testing::Not;
using testing::StartsWith;
using testing::UnorderedElementsAre;

enum class outcome { killed, finished, untraceable };

// Files change only in system calls, so stopping a copy of this process before and after each of them tries every
// state in which it can leave the disk.
outcome kill_at_stop(int last_stop, const std::function<void()>& save) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && ::raise(SIGSTOP) == 0)
            save();
        ::_exit(0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFSTOPPED(status))
        return outcome::untraceable;
    for (int stop = 0; stop < last_stop; ++stop) {
        ::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        ::waitpid(child, &status, 0);
        if (!WIFSTOPPED(status))
            return outcome::finished;
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return outcome::killed;
}

class killed_save : public program {
protected:
    void expect_old_or_new(const std::string& name, const std::function<void()>& save) {
        const std::string old_bytes = home().read(name);
        ASSERT_NE(old_bytes, "");
        std::set<std::string> left;
        outcome result = outcome::killed;
        for (int stop = 0; result == outcome::killed; ++stop) {
            home().write(name, old_bytes);
            result = kill_at_stop(stop, save);
            if (result == outcome::killed)
                left.insert(home().read(name));
        }
        if (result == outcome::untraceable)
            GTEST_SKIP() << "processes cannot be traced here";

        // Whatever the killed ones left lying about is no obstacle, and goes.
        save();
        EXPECT_THAT(left, UnorderedElementsAre(old_bytes, home().read(name)));
        EXPECT_THAT(platform::list_directory(platform::directory_of(home().path(name))),
                    Each(Not(StartsWith(".slvn-"))));
    }
};

TEST_F(killed_save, of_a_worksheet) {
    const std::string path = open_worksheet(".SLVN 303020000 1 74 0 0\n");
    for (const bool compressed : {false, true}) {
        type("a:1\n");
        expect_old_or_new("sheet.swd", [&] { EXPECT_TRUE(save_worksheet_file(this_document, path, compressed)); });
    }
}

TEST_F(killed_save, of_an_edited_section) {
    write_demo_book(home());
    drop_files({home().path("demo/waves.swd")});
    click({300, 20});
    type("a:1\n");
    ASSERT_TRUE(save_edited_section(true));
    click({400, 20});
    type("b:2\n");
    expect_old_or_new("demo/waves.swu", [] { EXPECT_TRUE(save_edited_section(true)); });
}

} // namespace
} // namespace solvane::test
