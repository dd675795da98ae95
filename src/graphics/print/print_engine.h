// Prints the current document: page by page down, and strip by strip across.
#pragma once

namespace solvane {

enum class print_job_result {
    nothing_printed, // the user was told why, or declined
    cancelled,
    failed,
    done,
};

// Pages count from 1; `from` 0 means all of them. `document` is the current document's slot.
print_job_result print_document(int document, int from, int to, bool to_right_margin, bool selected_only);

} // namespace solvane
