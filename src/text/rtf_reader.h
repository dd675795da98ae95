// Reads RTF, from a worksheet file or from another program, into coded text. Characters, paragraph ends, faces, sizes,
// bold, italic, underline and raised or lowered text are kept, also where a character style gives them, a table's row
// on a line of its own, a field's result and a text box's words; hidden text, tracked deletions and all else are
// passed over. A group is kept only where it
// changes the state. Letters come in the nearest form that the text holds (see rtf_letters.h). No input is an
// error.
//
// What the writer leaves to its reader is made here: the numbers of list paragraphs whose writer gives none as text,
// the marks of notes, and the base text of an EQ field without a result (see rtf_numbering.h, rtf_equations.h). A text
// box's words are a paragraph of their own.

#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace solvane {

struct rtf_contents {
    std::string text;           // normalised coded text
    bool wrong_version = false; // the header names a version other than 1
    bool too_deep = false;      // groups that change the state were nested beyond the state stack, which the
                                // text carries by codes instead
};

// Gives the index under which coded text refers to a face.
using face_indexer = std::function<int(std::string_view face)>;

// What follows `\binN`. Other programs put N bytes of binary data there, which may hold braces. A worksheet holds
// none: its records are lines of text, so that a count there could only carry the text past the record's end.
enum class rtf_binary_data { follows, none };

// What does not begin with a brace reads as empty.
[[nodiscard]] rtf_contents read_rtf_text(std::string_view rtf, const face_indexer& index_of_face,
                                         rtf_binary_data binary);

// How many more groups are open after a line of a worksheet's RTF than before it.
[[nodiscard]] int rtf_depth_change(std::string_view line);

// How much of the bytes the RTF's first group takes, through its closing brace; all of them when it is cut short.
[[nodiscard]] std::size_t rtf_document_length(std::string_view rtf);

// Plain text in UTF-8, as the desktop gives it, as coded text: each letter in its nearest form, as in RTF, a line
// end a paragraph's end, a tab a blank, and the other control characters as they are. Raised and lowered forms follow
// the size of the text they go into.
[[nodiscard]] std::string unicode_text_to_lines(std::string_view utf8, const face_indexer& index_of_face, int points);

} // namespace solvane
