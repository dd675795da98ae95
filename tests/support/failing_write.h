// Makes one step of writing files fail, so that a test can try the failure of every step in turn:
//
//     for (int n = 1;; ++n) {
//         const failing_write failure(n);
//         const bool saved = save();
//         if (!failure.happened())
//             break;
//         EXPECT_FALSE(saved);
//     }
#pragma once

#include "platform/files.h"

namespace solvane::test {

class failing_write {
public:
    // Steps count from 1.
    explicit failing_write(int step) : steps_left_(step) {
        platform::set_write_fault_hook([this] { return --steps_left_ == 0; });
    }
    failing_write(const failing_write&) = delete;
    failing_write& operator=(const failing_write&) = delete;
    ~failing_write() { platform::set_write_fault_hook({}); }

    [[nodiscard]] bool happened() const { return steps_left_ <= 0; }

private:
    int steps_left_;
};

} // namespace solvane::test
