// Shared libraries, through the dynamic linker.
#include "platform/library.h"

#include "platform/files.h"

#include <cfenv>

#include <dlfcn.h>

namespace solvane::platform {

std::optional<library> library::load(const std::string& path) {
    if (!is_absolute_path(path) || !file_exists(path))
        return std::nullopt;
    std::fenv_t environment;
    std::fegetenv(&environment);
    // RTLD_NOW makes unresolved functions fail here, not at their first call; RTLD_LOCAL keeps the
    // symbols from libraries loaded later.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    std::fesetenv(&environment);
    if (handle == nullptr)
        return std::nullopt;
    return library(handle);
}

// Unloading runs the library's destructors, which may also change the floating-point environment.
void library::unloader::operator()(void* handle) const {
    std::fenv_t environment;
    std::fegetenv(&environment);
    ::dlclose(handle);
    std::fesetenv(&environment);
}

// What this finds is valid only until the handle is closed.
void* library::address_of(const char* name) const {
    return ::dlsym(handle_.get(), name);
}

} // namespace solvane::platform
