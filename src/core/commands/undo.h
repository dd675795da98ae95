// Undo. The editors keep their own copies; what is kept here is the last deletion of whole regions.
#pragma once

#include "core/documents/grid.h"

#include <string>

namespace solvane {

struct undo_state {
    std::string deleted_regions; // a region buffer; empty when the equation editor holds the copy
    bool available = false;
    sheet_point position; // where the first of the regions goes back
};

// The current document's; `select_document` swaps it.
inline undo_state region_undo;

[[nodiscard]] bool undo_available();

// Set by the equation editor when it removed a whole equation that its own copy can bring back.
void set_undo_available(bool available);

void discard_undo_buffer();

// Pastes the deleted regions back at their old place; false when there are none.
bool restore_deleted_regions();

// The `undo` command.
void undo_last_edit();

} // namespace solvane
