// The document slots and the current document. Slots 0 to 8 hold documents with windows; slot 10
// is the scratch document, which shows popup contents. Wherever a document is an argument, -1
// (`this_document`) means the current one.
#pragma once

#include "core/base/box.h"
#include "core/documents/grid.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace solvane {

inline constexpr int this_document = -1;
inline constexpr int no_document = -1;
inline constexpr int window_slot_count = 9;
inline constexpr int document_slot_count = 11; // the size of any table indexed by slot

[[nodiscard]] constexpr int scratch_document_index() {
    return 10;
}

// Where the crosshair stands in a new document.
inline constexpr sheet_point home_position{2 * grid_step_y, grid_step_x};

inline constexpr int normal_zoom = 100;
inline constexpr int smallest_zoom = 10;
inline constexpr int largest_zoom = 400;

// The companion is the worksheet that receives regions pasted from the book.
enum class document_kind : int { worksheet = 0, book = 1, companion = 2 };

struct document_slot {
    bool in_use = false;
    bool ready = false; // its window exists and it is set up
    bool unchanged = true;
    bool outlines = false; // every region is framed
    bool show_regions = false;
    bool manual_mode = false; // regions are calculated only on request
    document_kind kind = document_kind::worksheet;
    int zoom = normal_zoom;

    box window_box{};  // the client area, in document units
    box visible_box{}; // the part of the document that it shows
    sheet_point cross; // the insertion point in blank space

    // No region may be started or dropped beyond these.
    int row_limit = 0;
    int column_limit = 0;

    std::string file_name; // empty when untitled
    std::string directory;

    std::uint32_t region_id_counter = 0;
    std::uint32_t author_id_threshold = 0;
};

// The current document's index, or `no_document`.
[[nodiscard]] int current_document();

// Makes no document current, and forgets the state of the one that was.
void abandon_current_document();

// Turns -1 into the current index. With no document current it gives slot 9, which never holds
// one, so that the result can always index a table of `document_slot_count` entries.
[[nodiscard]] int resolve_document(int doc);

[[nodiscard]] document_slot& document_at(int doc = this_document);

// True for the index of a slot that is in use; any number may be asked about.
[[nodiscard]] bool document_in_use(int doc);

// Makes a document (or, with -1, none) current, swapping all per-document state. Returns the one
// that was current before.
int select_document(int doc);

// Makes a document current for a scope; -1 keeps the current one.
class document_scope {
public:
    explicit document_scope(int doc);
    ~document_scope();
    document_scope(const document_scope&) = delete;
    document_scope& operator=(const document_scope&) = delete;

private:
    int previous_;
};

// Takes the scratch slot or the first free one, initialises it and makes it current; -1 when none is free.
int new_document_slot(bool scratch);
void initialise_document_slot(int doc);

[[nodiscard]] int count_free_doc_slots();
[[nodiscard]] bool free_doc_slot_exists();

// The book window's document and its companion; -1 when there is none.
[[nodiscard]] int find_doc_of_kind_1();
[[nodiscard]] int find_doc_of_kind_2();

// Makes a worksheet the companion, in place of the present one.
void make_companion(int doc);

[[nodiscard]] document_kind doc_kind(int doc);
void set_doc_kind(int doc, document_kind kind);
[[nodiscard]] bool in_book_window(); // the current document is the book's

[[nodiscard]] int doc_zoom(int doc);
void set_doc_zoom(int doc, int zoom); // only stores it; ignored for -1
[[nodiscard]] bool doc_show_regions(int doc);
void set_doc_show_regions(int doc, bool show);

// How far the document can be scrolled: nearly without end for the book, else 4 inches.
[[nodiscard]] int doc_row_limit(int doc);
[[nodiscard]] int doc_col_limit(int doc);

[[nodiscard]] bool doc_ready(int doc);
void set_doc_ready(int doc);

[[nodiscard]] bool doc_unchanged(int doc);
void set_doc_unchanged(int doc, bool unchanged);
void clear_doc_unchanged(int doc);

// Notes a change of the current document, which also ends the chance to undo a deletion of regions.
void mark_document_changed();

[[nodiscard]] const std::string& doc_file_name(int doc);
[[nodiscard]] const std::string& doc_directory(int doc);
[[nodiscard]] bool doc_has_file_name(int doc);
[[nodiscard]] std::string doc_full_path(int doc);
void set_doc_path(int doc, std::string_view name, std::string_view directory);

// The box of zero size at the document's crosshair.
[[nodiscard]] box cross_box(int doc);

// Makes the scratch document current, showing a nested region list, until it is left again for
// the given document (-1: the one from which it was entered).
void enter_scratch_document(int list);
void leave_scratch_document(int doc = this_document);

} // namespace solvane
