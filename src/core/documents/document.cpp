// The document slots and what may be asked of them.

#include "core/documents/document.h"

#include "core/base/paths.h"
#include "core/commands/undo.h"

#include <algorithm>
#include <array>

namespace solvane {
namespace {

constexpr int idle_slot = 9; // stands in when no document is current
constexpr int book_row_limit = 1 << 20;
constexpr int book_column_limit = 32000;
constexpr int worksheet_inches = 4;

std::array<document_slot, document_slot_count> slots;

int find_document_of_kind(document_kind kind) {
    const auto found = std::ranges::find_if(slots, [&](const auto& slot) { return slot.in_use && slot.kind == kind; });
    return found != slots.end() ? static_cast<int>(found - slots.begin()) : no_document;
}

bool is_slot_number(int doc) {
    return doc >= 0 && doc < document_slot_count;
}

} // namespace

int resolve_document(int doc) {
    if (doc == this_document)
        doc = current_document();
    return is_slot_number(doc) ? doc : idle_slot;
}

document_slot& document_at(int doc) {
    return slots[static_cast<std::size_t>(resolve_document(doc))];
}

bool document_in_use(int doc) {
    return is_slot_number(doc) && document_at(doc).in_use;
}

int count_free_doc_slots() {
    return static_cast<int>(std::count_if(slots.begin(), slots.begin() + window_slot_count,
                                          [](const document_slot& slot) { return !slot.in_use; }));
}

bool free_doc_slot_exists() {
    return count_free_doc_slots() > 0;
}

int find_doc_of_kind_1() {
    return find_document_of_kind(document_kind::book);
}

int find_doc_of_kind_2() {
    return find_document_of_kind(document_kind::companion);
}

void make_companion(int doc) {
    if (const int previous = find_doc_of_kind_2(); previous != no_document)
        set_doc_kind(previous, document_kind::worksheet);
    set_doc_kind(doc, document_kind::companion);
}

document_kind doc_kind(int doc) {
    return document_at(doc).kind;
}

void set_doc_kind(int doc, document_kind kind) {
    document_at(doc).kind = kind;
}

bool in_book_window() {
    return doc_kind(this_document) == document_kind::book;
}

int doc_zoom(int doc) {
    return document_at(doc).zoom;
}

void set_doc_zoom(int doc, int zoom) {
    if (doc != no_document)
        document_at(doc).zoom = std::clamp(zoom, smallest_zoom, largest_zoom);
}

bool doc_show_regions(int doc) {
    return document_at(doc).show_regions;
}

void set_doc_show_regions(int doc, bool show) {
    document_at(doc).show_regions = show;
}

int doc_row_limit(int doc) {
    return doc_kind(doc) == document_kind::book ? book_row_limit : worksheet_inches * units_per_inch_y;
}

int doc_col_limit(int doc) {
    return doc_kind(doc) == document_kind::book ? book_column_limit : worksheet_inches * units_per_inch_x;
}

bool doc_ready(int doc) {
    const document_slot& slot = document_at(doc);
    return slot.in_use && slot.ready;
}

void set_doc_ready(int doc) {
    document_at(doc).ready = true;
}

bool doc_unchanged(int doc) {
    return document_at(doc).unchanged;
}

void set_doc_unchanged(int doc, bool unchanged) {
    document_at(doc).unchanged = unchanged;
}

void clear_doc_unchanged(int doc) {
    set_doc_unchanged(doc, false);
}

void mark_document_changed() {
    clear_doc_unchanged(this_document);
    if (undo_available())
        discard_undo_buffer();
}

const std::string& doc_file_name(int doc) {
    return document_at(doc).file_name;
}

const std::string& doc_directory(int doc) {
    return document_at(doc).directory;
}

bool doc_has_file_name(int doc) {
    return !doc_file_name(doc).empty();
}

std::string doc_full_path(int doc) {
    return join_path(doc_directory(doc), doc_file_name(doc));
}

void set_doc_path(int doc, std::string_view name, std::string_view directory) {
    document_slot& slot = document_at(doc);
    slot.file_name = std::string(name);
    slot.directory = std::string(directory);
}

box cross_box(int doc) {
    return box_at(document_at(doc).cross);
}

} // namespace solvane
