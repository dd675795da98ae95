// The status bar at the foot of the frame. The frame lays it out; its texts may be set before there is a frame.
#pragma once

#include <string>
#include <string_view>

namespace solvane::platform {

// From left to right. The message takes the room that the others leave.
enum class status_field { page, message, mode, busy };

enum class status_tone { normal, alert };

// Shows the text at once, even in the middle of long work. Calling it very often is cheap.
void set_status_text(status_field field, std::string_view text, status_tone tone = status_tone::normal);

[[nodiscard]] std::string status_text(status_field field);

} // namespace solvane::platform
