/*
 * Drives the block allocator and the record pool through reuse and through running out. A refusal
 * hook makes new memory unobtainable, so the tests can see the reserves being used up and count
 * the calls of the low-memory handler. The tests that run out report their findings through the
 * exit code of a child process.
 */
#include "core/base/memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace solvane {
namespace {

int low_memory_exits = 0;

void refuse_everything() {
    set_low_memory_handler([] { ++low_memory_exits; });
    set_memory_refusal([](std::size_t) { return true; });
}

struct record {
    long value = 7;
};

// The first round leaves the block full of 'x', so a second round that gets the same memory back
// fails unless it is cleared again.
TEST(memory, a_block_that_is_used_again_is_zeroed_again) {
    for (const std::size_t size : {1, 100, 16384, 16385}) {
        for (int round = 0; round < 2; ++round) {
            auto* block = static_cast<char*>(buy(size));
            EXPECT_EQ(std::count(block, block + size, 0), static_cast<long>(size));
            std::fill_n(block, size, 'x');
            sell(block, size);
        }
    }
}

// Running out cannot be undone, so these run in a process of their own.
TEST(memory, only_a_small_refusal_takes_the_exit_and_only_after_the_spare_block) {
    const auto run_out = [] {
        init_memory_reserves();
        refuse_everything();
        bool sound = buy(100000) == nullptr && !memory_reserves_low();
        while (buy(4096)) {
        }
        // The refused 4096-byte request has used up the spare block but must not have called the
        // handler.
        sound = sound && memory_reserves_low() && low_memory_exits == 0;
        while (buy(8)) {
        }
        // The loop ended on one refused small request and this is another, yet the handler has run
        // only once.
        sound = sound && buy(8) == nullptr && low_memory_exits == 1;
        set_memory_refusal(nullptr);
        _exit(sound && replenish_memory_reserves() && !memory_reserves_low() ? 0 : 1);
    };
    EXPECT_EXIT(run_out(), testing::ExitedWithCode(0), "");
}

TEST(memory, a_pool_falls_back_on_its_reserve) {
    const auto run_out = [] {
        static record_pool<record> pool;
        bool sound = pool.take()->value == 7;
        refuse_everything();
        int taken = 1;
        while (pool.take())
            ++taken;
        // The count of 400 includes the record taken before refusals began. The one failed take
        // that ends the loop accounts for the single handler call.
        _exit(sound && taken == 400 && memory_reserves_low() && low_memory_exits == 1 ? 0 : 1);
    };
    EXPECT_EXIT(run_out(), testing::ExitedWithCode(0), "");
}

#ifdef SOLVANE_SANITIZE
TEST(memory, the_sanitizer_catches_a_use_after_sell) {
    // The volatile pointer keeps the compiler from dropping the write, which has no other visible
    // effect.
    auto* block = static_cast<volatile char*>(buy(64));
    sell(const_cast<char*>(block), 64);
    EXPECT_DEATH(block[20] = 1, "use-after-poison");
}
#endif

} // namespace
} // namespace solvane
