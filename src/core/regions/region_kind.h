// The table through which the worksheet reaches the equation and text editors.
#pragma once

#include "core/commands/command_code.h"
#include "core/documents/grid.h"
#include "core/regions/region.h"

#include <string_view>

namespace solvane {

class stream;

// In a region buffer, unlike a worksheet file, names are stored without translation.
enum class body_form { worksheet, buffer };

// The operations are null for the kinds that are only keywords.
struct region_kind {
    std::string_view keyword;
    region_data (*read)(stream& in, region_record& region, body_form form);
    void (*write)(stream& out, region_data data, body_form form);
    void (*command)(region_data data, command_code code, std::string_view text, sheet_point offset);
    void (*free)(region_data data);
    void (*draw)(region_data data, bool only_if_stale);
};

[[nodiscard]] const region_kind& region_kind_descriptor(region_type type);

// `none` for anything but "EQN", "TXT", "TBL" and "ATT".
[[nodiscard]] region_type region_kind_from_keyword(std::string_view word);

// How the body readers and writers report trouble; the worksheet clears these before each body.
struct region_io_state {
    bool region_read_failed = false; // a body could not be read
    bool out_of_memory = false;      // ... for lack of memory, so reading must stop
    bool region_write_failed = false;
};

inline region_io_state region_io;

// What the worksheet asks of a region of either kind.
[[nodiscard]] bool is_hard_page_break(const region_record& region);
[[nodiscard]] bool spans_page(const region_record& region); // a paragraph or a hard page break

// After a region arrived at a new place: an equation and its dependants are calculated and laid
// out again, a text is wrapped again.
void invalidate_placed_region(region_record& region);

} // namespace solvane
