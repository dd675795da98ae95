// Filling, emptying and closing document slots.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solvane {

class stream;

// What `open_document` reads and where it puts the view.
struct open_request {
    std::string path{};           // names the document, and is read unless there is a stream; may be empty
    stream* source = nullptr;     // a worksheet in memory
    std::optional<int> top_row{}; // the row to show at the top of the window,
    int author_region = 0;        // else the n-th of the author's regions (from 1), else the top
};

// Fills an emptied slot, places the view, marks the document unchanged and paints it. With neither
// a path nor a stream only the last three happen. False, and the slot is cleared, when the file
// cannot be read; the user has then been told why.
bool open_document(int doc, const open_request& request);
bool open_document_file(int doc, std::string_view path);

// Names the document after a path, whose directory defaults to the working directory.
void name_document(int doc, std::string_view path);

// Frees the regions and the file name, and resets the view.
void clear_document(int doc);

// Makes the slot as new but for its kind and its window's size, and makes it current.
void reinit_document_slot(int doc);

void free_document_contents(int doc);
void close_document(int doc);

// Inserts a worksheet file's regions below the crosshair, moving down what was there. False when
// the file cannot be opened.
bool insert_file_at_cross(int doc, std::string_view path);

} // namespace solvane
