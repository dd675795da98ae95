// Reads a book's contents file (".hbk"). The format is described in docs/book-format.md.

#pragma once

#include "books/topic_table.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvane {

class stream;

inline constexpr std::string_view contents_extension = ".hbk";

struct book_entry {
    std::string file;
    std::string title; // with the blank that follows the colon
    bool skip = false; // Previous and Next pass over it
};

struct book_contents {
    std::string title;
    std::vector<std::string> path_list; // further folders in which sections are looked for
    std::vector<book_entry> entries;    // in reading order
    topic_table topics;
};

// Nothing when the version line is missing or too old.
[[nodiscard]] std::optional<book_contents> read_book_contents(stream& input);

// The first ".title" of the file at `path`; empty when there is none.
[[nodiscard]] std::string read_book_title(const std::string& path);

} // namespace solvane
