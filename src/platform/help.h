// The help viewer: one window that shows linked Markdown pages, with Back, Forward and Contents.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace solvane::platform {

struct help_book {
    std::string title;
    std::string contents_page;
    // A page's Markdown (UTF-8) by name. A link's target is such a name, and nothing else is ever opened.
    std::function<std::optional<std::string>(const std::string& page)> read_page;
};

// Brings the viewer forward on that page. False, with nothing shown, when there is no such page.
bool show_help(help_book book, const std::string& page);

void close_help();

// The name of the page on show; empty when the viewer is closed.
[[nodiscard]] std::string shown_help_page();

} // namespace solvane::platform
