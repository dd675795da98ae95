// Shared libraries, loaded while the program runs.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace solvane::platform {

// Unloaded when the object goes.
class library {
public:
    // Takes an absolute path only, so that no search can find another's code. The library's constructors run, and the
    // floating-point environment is put back after them. A library loaded later finds this one by its soname.
    [[nodiscard]] static std::optional<library> load(const std::string& path);

    // Null when there is no such entry.
    template <typename Function>
    [[nodiscard]] Function* find(const char* name) const {
        return reinterpret_cast<Function*>(address_of(name));
    }

private:
    struct unloader {
        void operator()(void* handle) const;
    };

    explicit library(void* handle) : handle_(handle) {}
    [[nodiscard]] void* address_of(const char* name) const;

    std::unique_ptr<void, unloader> handle_;
};

} // namespace solvane::platform
