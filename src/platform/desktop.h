// Changes on the desktop that concern the whole program.
#pragma once

#include <functional>
#include <memory>

namespace solvane::platform {

// They may be called in the middle of anything that lets events through.
struct desktop_handlers {
    std::function<void()> settings_changed; // "win.ini" or the installed fonts
    std::function<bool()> may_end_session;  // the user is logging out; false holds that up
};

// Reports for as long as it lives.
class desktop_watch {
public:
    virtual ~desktop_watch() = default;
};

[[nodiscard]] std::unique_ptr<desktop_watch> watch_desktop(desktop_handlers handlers);

} // namespace solvane::platform
