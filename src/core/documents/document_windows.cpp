// Which window shows which document.

#include "core/documents/document_windows.h"

#include "core/base/messages.h"
#include "core/documents/document.h"

#include <algorithm>
#include <array>

namespace solvane {
namespace {

std::array<platform::window*, document_slot_count> document_window_table{};

platform::window*& table_entry(int doc) {
    return document_window_table[static_cast<std::size_t>(resolve_document(doc))];
}

} // namespace

void set_document_window(platform::window* window) {
    if (current_document() != no_document)
        table_entry(this_document) = window;
}

void forget_document_window(const platform::window* window) {
    const int doc = find_document_slot(window);
    if (doc == no_document)
        report_internal_error("Unknown window is being closed");
    else
        table_entry(doc) = nullptr;
}

int find_document_slot(const platform::window* window) {
    const auto found = std::ranges::find(document_window_table, window);
    if (window == nullptr || found == document_window_table.end())
        return no_document;
    return static_cast<int>(found - document_window_table.begin());
}

platform::window* document_window(int doc) {
    return table_entry(doc);
}

} // namespace solvane
