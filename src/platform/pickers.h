// The desktop's own dialogs for choosing a file, a colour or a font. Each gives nothing when it is cancelled, as it is
// at once where there is no display.
#pragma once

#include "platform/geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace solvane::platform {

enum class file_purpose {
    open, // The file must exist.
    save, // The user is asked before a file is replaced.
    name, // Any name in an existing folder.
};

struct file_filter {
    std::string description; // "Book Files"
    std::string pattern;     // "*.hbk", matched without regard to case.
};

struct file_request {
    file_purpose purpose = file_purpose::open;
    std::string title;
    std::vector<file_filter> filters;
    std::string directory; // Empty for the current one, which the picker never changes.
    std::string name;
    std::string default_extension; // Without its dot; added to a name that has none.
    // Sees the chosen path; on false the picker stays open.
    std::function<bool(const std::string& path)> accept;
    // An extra line that tells something of the file under the cursor.
    std::string detail_label;
    std::function<std::string(const std::string& path)> detail;
};

// Gives an absolute path.
[[nodiscard]] std::optional<std::string> pick_file(const file_request& request);

struct color_choice {
    color value;
    bool reverted = false; // The user pressed Revert; `value` is the initial colour.
};

[[nodiscard]] std::optional<color_choice> pick_color(const std::string& title, color initial);

struct font_choice {
    std::string face;
    int points = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const font_choice&) const = default;
};

// A size above `largest_points`, unless that is 0, is lowered to it.
[[nodiscard]] std::optional<font_choice> pick_font(const std::string& title, const font_choice& initial,
                                                   int largest_points = 0);

// Lets a script choose in the user's place. The file responder is asked again when its path is not accepted.
struct picker_responders {
    std::function<std::optional<std::string>(const file_request&)> file;
    std::function<std::optional<color_choice>(const std::string& title)> color;
    std::function<std::optional<font_choice>(const std::string& title)> font;
};

void set_picker_responders(picker_responders responders);

} // namespace solvane::platform
