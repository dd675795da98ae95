// Moving between the sections of the open book, and following the actions of its regions.

#pragma once

#include <string>
#include <string_view>

namespace solvane {

class stream;
struct region_attributes;
struct region_record;
struct sheet_point;

// What the book window is asked to do. The numbers travel in engine commands, and region actions share them.
enum class book_request : int {
    go_to = 1,
    paste_direct = 2,
    paste_file = 3,
    previous = 4,
    next = 5,
    contents = 6,
    back = 7,
    index = 8,
    page_up = 9,
    page_down = 10,
    search_word = 11,
    search_section = 12,
    next_hit = 13,
    previous_hit = 14,
    paste_selection = 15,
    popup = 16,
};

// Carries out a request, or the action of a region. The current document stays what it was.
void book_navigate(book_request request);
void book_navigate(const region_attributes& attributes);

// Goes to a topic or a section file of the open book, as a link to it would.
void go_to_topic(std::string_view name);

// Notes where the reader is in the section being left, and that the current entry, at `path`, comes next.
void push_history(const std::string& path);
void clear_history();

// Pastes the region records of a text into the current document. True on success.
[[nodiscard]] bool paste_regions_from_text(std::string_view text);

// Writes what a region's action shows or pastes into `output`.
void fill_popup_stream(const region_attributes* attributes, stream& output);

// Shows the status text of the list's current region, if it has one.
void show_region_action_message();

// A link's status text says what a double-click on it does, so it goes when the pointer, at a point of the document,
// is no longer on the link, or has left the window, and when the link's note has been shown, so that closing the note
// does not bring it back.
void forget_region_action_message(sheet_point pointer);
void forget_region_action_message(const region_record& link);
void forget_region_action_message_of_current_region();

} // namespace solvane
