// A second thread for the slow preparations of start-up, such as reading the font configuration and outlining the
// lettering of icons, which the main thread would otherwise wait for while it builds the frame and reads a book.
//
// A task may use only what Qt allows off its GUI thread: the font database, fonts, paths and painting on images. It
// touches no widget, pixmap or state of the program, and hands its result over through its future.
#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <type_traits>

namespace solvane::platform::qt {

// The real program starts the thread with Qt; one that starts Qt only when it first needs it, such as a test, does
// the work in place.
void enable_background_work();
[[nodiscard]] bool background_work_enabled();

// Work that uses fonts comes soon, since the main thread wants the fonts too. Work that does not can come later.
enum class order { soon, later };

// Runs `task` on the second thread, after those given before it in its order, and after all of the first; where the
// thread is not enabled, at once.
void run_in_background(std::function<void()> task, order when = order::soon);

template <typename Task>
[[nodiscard]] std::shared_future<std::invoke_result_t<Task&>> in_background(Task task, order when = order::soon) {
    using result = std::invoke_result_t<Task&>;
    auto work = std::make_shared<std::packaged_task<result()>>(std::move(task));
    std::shared_future<result> done = work->get_future().share();
    run_in_background([work] { (*work)(); }, when);
    return done;
}

// Has the kernel map a range of fresh memory on the second thread, so that whoever writes it first need not wait while
// it is mapped a page at a time: a few milliseconds for a window's backing store. The contents stay as they are.
void map_in_background(const void* start, std::size_t length);

// Waits for what has been given, and ends the thread until more is given. The tasks use Qt, so this comes before Qt
// stops.
void finish_background_work();

// Drops what has not begun, waits for what has, and does later work in place: for the end of the program.
void stop_background_work();

} // namespace solvane::platform::qt
