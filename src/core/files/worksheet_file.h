// Reading and writing worksheets. Every function tells the user of its failures and returns true
// on success. The format is described in docs/worksheet-format.md.
#pragma once

#include "core/documents/grid.h"

#include <functional>
#include <string_view>

namespace solvane {

class stream;

struct worksheet_reading_state {
    bool reading_file = false;     // nothing is painted meanwhile
    bool loading_document = false; // a document is loaded in place, not inserted into another
    bool read_failed = false;      // the last worksheet was refused or could not be read to its end
};

inline worksheet_reading_state worksheet_reading;

// Read a worksheet into an emptied document. What was read before a failure stays.
bool read_worksheet(int doc, stream& in);
bool open_worksheet_file(int doc, std::string_view path);

// Adds a worksheet's regions, selected, at the end of the current document, the first of them
// `offset` from its stored place. Its settings are skipped.
bool append_worksheet(stream& in, sheet_point offset);

// True when the file starts like a worksheet. Shows no message.
[[nodiscard]] bool is_worksheet_file(std::string_view path);

[[nodiscard]] bool write_worksheet(int doc, stream& out);

// A failure leaves the old file as it was.
[[nodiscard]] bool save_worksheet_file(int doc, std::string_view path, bool compressed);

// The same for any text: the file is replaced only when `write` returns true and all of it arrived.
[[nodiscard]] bool write_file_safely(std::string_view path, bool compressed, const std::function<bool(stream&)>& write);

} // namespace solvane
