// The second thread of start-up: the order of its work, its results, and its end.
#include "platform/qt/background.h"

#include <gmock/gmock.h>

#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace solvane::platform::qt {
namespace {

using ::testing::ElementsAre;

// Tasks in these tests capture the fixture and call note, so the fixture must outlive them.
class background : public ::testing::Test {
protected:
    background() { enable_background_work(); }
    // The body of a destructor runs before the members are destroyed, so tasks still waiting are
    // dealt with while lock and done exist.
    ~background() override { finish_background_work(); }

    // Runs on the background thread. The tests read done without the lock, but only after
    // finishing or joining.
    void note(char task) {
        const std::scoped_lock held(lock);
        done.push_back(task);
    }

    std::mutex lock;
    std::vector<char> done;
};

TEST_F(background, does_the_soon_work_first_each_in_the_order_given) {
    std::promise<void> go;
    // Holds the background thread until go is set, so that the four tasks below are all queued
    // before any can run. A shared future keeps the lambda copyable.
    run_in_background([waits = go.get_future().share()] { waits.wait(); });
    run_in_background([this] { note('a'); }, order::later);
    run_in_background([this] { note('b'); });
    run_in_background([this] { note('c'); }, order::later);
    run_in_background([this] { note('d'); });
    go.set_value();
    finish_background_work();
    // Given as a, b, c, d, with a and c marked later: b and d come first, then a and c.
    EXPECT_THAT(done, ElementsAre('b', 'd', 'a', 'c'));
}

TEST_F(background, hands_over_results_and_starts_again_after_finishing) {
    const std::thread::id main = std::this_thread::get_id();
    EXPECT_EQ(in_background([] { return 6 * 7; }).get(), 42);
    finish_background_work();
    EXPECT_NE(in_background([] { return std::this_thread::get_id(); }).get(), main);
}

TEST_F(background, mapping_memory_keeps_what_it_holds) {
    // 3 MB, which is 768 steps of 4096 bytes. Each step's first byte holds its number modulo 256.
    std::vector<unsigned char> memory(3 << 20);
    for (std::size_t i = 0; i < memory.size(); i += 4096)
        memory[i] = static_cast<unsigned char>(i >> 12);
    // Starts and ends off any page boundary, as a caller's memory may.
    map_in_background(memory.data() + 5, memory.size() - 10);
    finish_background_work();
    for (std::size_t i = 0; i < memory.size(); i += 4096)
        ASSERT_EQ(memory[i], static_cast<unsigned char>(i >> 12)) << i;
}

// What the program's end does, before anything that the tasks use is destroyed.
TEST_F(background, stopping_finishes_the_task_under_way_drops_the_rest_and_then_works_in_place) {
    // Tells when the task that holds it is dropped unrun.
    struct signal_when_dropped {
        std::shared_ptr<std::promise<void>> dropped = std::make_shared<std::promise<void>>();
        signal_when_dropped() = default;
        // Declaring this leaves the type without a move constructor, so a closure that is moved
        // copies the pointer and the count stays true.
        signal_when_dropped(const signal_when_dropped&) = default;
        ~signal_when_dropped() {
            // Only the last owner signals. An object whose pointer was reset counts 0 and does
            // nothing.
            if (dropped.use_count() == 1)
                dropped->set_value();
        }
    };
    std::promise<void> begun;
    std::promise<void> go;
    run_in_background([this, &begun, waits = go.get_future().share()] {
        begun.set_value();
        waits.wait();
        note('a');
    });
    // Makes sure that the first task is under way, not merely queued, when the stop comes.
    begun.get_future().wait();
    signal_when_dropped watch;
    const std::future<void> dropped = watch.dropped->get_future();
    run_in_background([this, watch] { note('b'); });
    // Leaves the queued task as the only owner. Otherwise the wait below would never end.
    watch.dropped.reset();

    // Needs a thread of its own: the stop waits for the first task, which waits for go, which this
    // thread sets only later.
    std::thread stopping(stop_background_work);
    dropped.wait();
    go.set_value();
    stopping.join();
    EXPECT_THAT(done, ElementsAre('a'));
    // The task writes to a local by reference, which is sound only because it runs before the call
    // returns.
    std::thread::id ran;
    run_in_background([&ran] { ran = std::this_thread::get_id(); });
    EXPECT_EQ(ran, std::this_thread::get_id());
}

// A test, or any program that starts Qt only when it first needs it.
TEST(background_not_enabled, does_the_work_in_place) {
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id ran;
    run_in_background([&ran] { ran = std::this_thread::get_id(); });
    EXPECT_EQ(ran, main);
}

} // namespace
} // namespace solvane::platform::qt
