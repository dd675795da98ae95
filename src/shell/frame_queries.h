// Questions about the current document for a program that embeds or drives this one. Nothing inside asks them.
#pragma once

#include "core/documents/grid.h"
#include "core/regions/region.h"

#include <optional>
#include <string>

namespace solvane {

// The current region of the current document's list.
struct region_report {
    bool is_last = false;
    std::optional<region_action> action;       // nothing when it is no hyperlink
    region_type edited_as = region_type::none; // `none` while it is not being edited
    int label = 0;
    int error = 0; // the message number on an equation that is being edited
    std::string error_text;
};

struct frame_report {
    sheet_point crosshair;
    sheet_point view_corner;
    int page = 0;
    bool busy = false;
    std::optional<region_report> region; // nothing in an empty document
};

// The book is asked and moved through books/book_contents.h and books/navigation.h.
[[nodiscard]] frame_report query_frame();

} // namespace solvane
