// The table through which the worksheet reaches the equation and text editors.
#pragma once

#include "core/commands/command_code.h"
#include "core/documents/grid.h"
#include "core/regions/region.h"

#include <string_view>

namespace solvane {

class stream;

enum class drag_phase { down, move, up };

// Which borders of a region the mouse may drag.
struct region_resizing {
    bool width = false;
    bool height = false;
    bool keeps_aspect = false; // both borders move together
};

// Each editor defines its kind's row. The operations are null for the kinds that are only keywords, and where an
// editor has nothing to do. `read` gives no data and `write` false when they fail.
struct region_kind {
    std::string_view keyword;
    region_data (*read)(stream& in, region_record& region);
    bool (*write)(stream& out, region_data data);
    void (*command)(region_data data, command_code code, std::string_view text, sheet_point offset);
    void (*free)(region_data data);
    void (*draw)(region_data data, bool only_if_stale);
    void (*placed)(region_data data); // see `invalidate_placed_region`
    bool (*is_page_break)(region_data data);
    bool (*spans_page)(region_data data);
    // A drag of the mouse that began in the active region, with the draw origin set for it. The point is
    // `selection_drag.current`; `previous` is where the last step left it.
    void (*drag)(region_record& region, drag_phase phase, sheet_point previous);
    region_resizing (*resizing)(region_record& region);
    void (*resize)(region_record& region, const box& bounds);

    // What the editor does for all regions of its kind.
    bool (*editing)();         // the editor has a cursor in the active region
    void (*crosshair_moved)(); // before the region at the crosshair is entered
    void (*forget_cursor)();
    void (*clear_cursor)(); // after the active region was deleted
    void (*begin_changes)();
    void (*end_changes)();
    void (*order_changed)();
};

extern const region_kind equation_region_kind;
extern const region_kind text_region_kind;

[[nodiscard]] const region_kind& region_kind_descriptor(region_type type);

// `none` for anything but "EQN", "TXT", "TBL" and "ATT".
[[nodiscard]] region_type region_kind_from_keyword(std::string_view word);

// What the worksheet asks of a region of either kind.
[[nodiscard]] bool is_hard_page_break(const region_record& region);
[[nodiscard]] bool spans_page(const region_record& region); // a paragraph or a hard page break

// The crosshair moved, and the region under it is about to be entered.
void crosshair_moved_in_editors();
// The editors that have a cursor drop it: regions arrived.
void forget_region_cursors();
// The active region has been deleted.
void clear_region_cursors();
// Regions were added, removed or moved in the list.
void region_order_changed();

// While one lives, the editors gather what placing regions makes stale, and deal with it once at the end.
class region_change_batch {
public:
    region_change_batch();
    ~region_change_batch();
    region_change_batch(const region_change_batch&) = delete;
    region_change_batch& operator=(const region_change_batch&) = delete;
};

// Sends a command to a region's editor, with the region current and the draw origin set for it.
void send_region_command(region_record& region, command_code code, std::string_view text, sheet_point offset);

// After a region arrived at a new place: an equation and its dependants are calculated and laid
// out again, a text is wrapped again.
void invalidate_placed_region(region_record& region);

} // namespace solvane
