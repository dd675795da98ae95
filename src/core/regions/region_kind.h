// The table through which the worksheet reaches the equation and text editors.
#pragma once

#include "core/commands/command_code.h"
#include "core/documents/grid.h"
#include "core/regions/region.h"

#include <string_view>

namespace solvane {

class stream;

// The operations are null for the kinds that are only keywords. `read` gives no data and `write`
// false when they fail.
struct region_kind {
    std::string_view keyword;
    region_data (*read)(stream& in, region_record& region);
    bool (*write)(stream& out, region_data data);
    void (*command)(region_data data, command_code code, std::string_view text, sheet_point offset);
    void (*free)(region_data data);
    void (*draw)(region_data data, bool only_if_stale);
};

[[nodiscard]] const region_kind& region_kind_descriptor(region_type type);

// `none` for anything but "EQN", "TXT", "TBL" and "ATT".
[[nodiscard]] region_type region_kind_from_keyword(std::string_view word);

// What the worksheet asks of a region of either kind.
[[nodiscard]] bool is_hard_page_break(const region_record& region);
[[nodiscard]] bool spans_page(const region_record& region); // a paragraph or a hard page break

// Sends a command to a region's editor, with the region current and the draw origin set for it.
void send_region_command(region_record& region, command_code code, std::string_view text, sheet_point offset);

// After a region arrived at a new place: an equation and its dependants are calculated and laid
// out again, a text is wrapped again.
void invalidate_placed_region(region_record& region);

} // namespace solvane
