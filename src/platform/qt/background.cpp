// The second thread.
#include "platform/qt/background.h"

#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <iterator>
#include <mutex>
#include <thread>

namespace solvane::platform::qt {

namespace {

struct background_state {
    std::mutex lock;
    std::condition_variable more;
    std::deque<std::function<void()>> soon;
    std::deque<std::function<void()>> later;
    std::thread worker;
    bool enabled = false;
    bool finishing = false;
};

// Never destroyed, so that nothing is destroyed under a thread that a program leaves waiting when it ends.
background_state& background() {
    static auto& state = *new background_state;
    return state;
}

// A new thread starts on the processor of the thread that made it, and shares it with that one until the kernel moves
// either, which can take as long as the work itself. So the second thread keeps off the main thread's processor.
void keep_off(int processor) {
    cpu_set_t allowed;
    if (processor < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0 || !CPU_ISSET(processor, &allowed))
        return;
    CPU_CLR(processor, &allowed);
    if (CPU_COUNT(&allowed) > 0)
        sched_setaffinity(0, sizeof allowed, &allowed);
}

void serve(background_state& state, int main_processor) {
    keep_off(main_processor);
    std::unique_lock held(state.lock);
    for (;;) {
        state.more.wait(held, [&state] { return !state.soon.empty() || !state.later.empty() || state.finishing; });
        std::deque<std::function<void()>>& queue = state.soon.empty() ? state.later : state.soon;
        if (queue.empty())
            return;
        const std::function<void()> task = std::move(queue.front());
        queue.pop_front();
        held.unlock();
        task();
        held.lock();
    }
}

} // namespace

void enable_background_work() {
    const std::scoped_lock held(background().lock);
    background().enabled = true;
}

bool background_work_enabled() {
    const std::scoped_lock held(background().lock);
    return background().enabled;
}

void run_in_background(std::function<void()> task, order when) {
    background_state& state = background();
    std::unique_lock held(state.lock);
    if (!state.enabled) {
        held.unlock();
        task();
        return;
    }
    (when == order::later ? state.later : state.soon).push_back(std::move(task));
    if (!state.worker.joinable())
        state.worker = std::thread(serve, std::ref(state), sched_getcpu());
    state.more.notify_one();
}

void map_in_background(const void* start, std::size_t length) {
#ifdef MADV_POPULATE_WRITE
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(start) / page * page;
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(start) + length + page - 1) / page * page;
    // In pieces, so that the kernel need not keep the main thread from changing the program's memory meanwhile. An
    // older kernel refuses, and the memory is mapped as it is written, as it would have been.
    run_in_background(
        [first, end, piece = page * 64] {
            for (std::uintptr_t from = first; from < end; from += piece) {
                if (madvise(reinterpret_cast<void*>(from), std::min(piece, end - from), MADV_POPULATE_WRITE) != 0)
                    return;
            }
        },
        order::later);
#else
    static_cast<void>(start);
    static_cast<void>(length);
#endif
}

void stop_background_work() {
    background_state& state = background();
    {
        std::unique_lock held(state.lock);
        state.enabled = false;
        std::deque<std::function<void()>> dropped = std::move(state.soon);
        state.soon.clear();
        std::ranges::move(state.later, std::back_inserter(dropped));
        state.later.clear();
        held.unlock();
    }
    finish_background_work();
}

void finish_background_work() {
    background_state& state = background();
    std::unique_lock held(state.lock);
    if (!state.worker.joinable())
        return;
    state.finishing = true;
    state.more.notify_one();
    std::thread worker = std::move(state.worker);
    held.unlock();
    worker.join();
    held.lock();
    state.finishing = false;
}

} // namespace solvane::platform::qt
