// Keeps a failed allocation from unwinding through the toolkit's event loop.
#pragma once

#include "core/base/memory.h"

#include <new>

namespace solvane {

// Wraps an event handler so that running out of memory in it takes the orderly exit.
template <class Handler>
[[nodiscard]] auto guarded(Handler handler) {
    return [handler](auto&&... arguments) {
        try {
            handler(arguments...);
        } catch (const std::bad_alloc&) {
            take_low_memory_exit();
        }
    };
}

} // namespace solvane
