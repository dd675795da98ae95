// The requests of the book window, and the history that Back follows.

#include "books/navigation.h"

#include "books/book_contents.h"
#include "books/book_window.h"
#include "books/edited_sections.h"
#include "books/section_view.h"
#include "core/base/messages.h"
#include "core/base/status_bar.h"
#include "core/base/stream.h"
#include "core/commands/editing_commands.h"
#include "core/documents/document.h"
#include "core/documents/grid.h"
#include "core/documents/scrolling.h"
#include "core/documents/view.h"
#include "core/files/header_records.h"
#include "core/files/region_buffer.h"
#include "core/regions/active_region.h"
#include "core/regions/region_list.h"
#include "core/regions/region_paste.h"

#include <functional>

namespace solvane {
namespace {

// Carries out what the reader asks of the book window: turning to sections, going back, scrolling,
// pasting into the companion worksheet and showing the texts of links. Moves to a new section pass
// through go_to_section, which adds to the history before turn_to shows the section. go_back takes
// nodes off and calls turn_to itself, so going back adds none. Pastes pass through
// paste_into_companion, which makes the companion current for the paste and reports how it went.
struct history_node {
    std::string path;
    // Kept beside the path so that after Back, Previous and Next start from this entry again.
    int entry = 0;
    int top_row = 0; // of the view, when the reader left
};

// The last node is the section being read.
std::vector<history_node> history;

// ---- Turning to a section

void turn_to(const std::string& path, section_place place) {
    if (path != current_section_path()) {
        // The edits are put away first, because show_section replaces the section they belong to.
        cache_current_section();
        show_section(path, place);
    } else if (place.top_row) {
        // Turning to the section already shown loads nothing; the view moves only when a row was
        // given.
        move_section_view(place);
    }
}

// `path` is that of the entry that has just become current. An entry whose file is missing shows nothing, but stays
// current, so that the next step leads past it.
void go_to_section(const std::optional<std::string>& path) {
    if (!path)
        return;
    // Must come before turn_to: push_history notes the top row of the section being left, which is
    // gone once another is shown.
    push_history(*path);
    turn_to(*path, {});
}

void pop_history() {
    if (!history.empty())
        history.pop_back();
}

void go_back() {
    // With A, B and C in the history the reader is in C. C is dropped, and B, now the last node,
    // is shown at the row where it was left.
    pop_history();
    if (!history.empty()) {
        const history_node node = history.back();
        set_current_book_entry(node.entry);
        turn_to(node.path, {.top_row = node.top_row});
    } else if (const std::optional<std::string> contents = contents_section_path()) {
        // Back from the only node leads to the contents. They get no node, so a further Back ends
        // here again.
        turn_to(*contents, {});
    }
}

void turn_page(void (*scroll)(int pages)) {
    const document_scope book(get_book_window());
    scroll(0);
}

// ---- Pasting into the companion worksheet

bool require_companion() {
    if (find_doc_of_kind_2() == no_document)
        show_error_message(message::no_window_for_paste);
    return find_doc_of_kind_2() != no_document;
}

void paste_into_companion(const std::function<bool()>& paste) {
    if (!require_companion())
        return;
    // The inner function ends the companion's scope before the message is shown, so the former
    // document is current again by then.
    const bool pasted = [&] {
        const document_scope companion(find_doc_of_kind_2());
        return paste();
    }();
    status_show_message(pasted ? message::regions_pasted : message::cannot_paste_expression);
}

bool paste_selected_region() {
    status_show_message(message::paste_selected_region);
    paste_from_clipboard(true);
    return true;
}

std::optional<stream> open_target(std::string_view name) {
    const std::optional<std::string> path = topic_or_file_path(name);
    // A name that leads nowhere and a file that cannot be opened give the same result, and callers
    // treat them alike.
    return path ? open_input_file(*path) : std::nullopt;
}

bool paste_target_file(std::string_view name) {
    std::optional<stream> file = open_target(name);
    return file && paste_region_file(*file);
}

bool shows_action_message_of(const region_record& region) {
    // Regions without a text are ruled out first, or they would match an empty status bar. Only
    // the texts are compared, so an equal text from elsewhere counts as the link's.
    return region.attributes && !region.attributes->status_text.empty() &&
           status_text() == region.attributes->status_text;
}

} // namespace

void book_navigate(book_request request) {
    // Without a book window no request is carried out, pasting the selection included.
    if (get_book_window() == no_document)
        return;
    switch (request) {
    // Asking for the path already makes its entry current, which push_history relies on when it
    // notes the entry.
    case book_request::previous: go_to_section(previous_section_path()); break;
    case book_request::next: go_to_section(next_section_path()); break;
    case book_request::contents: go_to_section(contents_section_path()); break;
    case book_request::index: go_to_section(index_section_path()); break;
    case book_request::back: go_back(); break;
    case book_request::paste_selection: paste_into_companion(paste_selected_region); break;
    default: break;
    }
}

void book_navigate(const region_attributes& attributes) {
    // The record goes with its region when another section is loaded.
    const std::string target = attributes.target_text;
    // Shown before the action, as `attributes` must not be read after it. For a paste, the message
    // about the outcome then replaces this text.
    status_show_text(attributes.status_text);
    switch (attributes.action) {
    case region_action::go_to: go_to_topic(target); break;
    // The functions refer to `target` without copying it, which holds because they run before
    // paste_into_companion returns.
    case region_action::paste_direct: paste_into_companion([&] { return paste_regions_from_text(target); }); break;
    case region_action::paste_file: paste_into_companion([&] { return paste_target_file(target); }); break;
    case region_action::previous_section: book_navigate(book_request::previous); break;
    case region_action::next_section: book_navigate(book_request::next); break;
    case region_action::contents: book_navigate(book_request::contents); break;
    case region_action::index: book_navigate(book_request::index); break;
    case region_action::page_up: turn_page(scroll_page_up); break;
    case region_action::page_down: turn_page(scroll_page_down); break;
    case region_action::popup: require_companion(); break;
    case region_action::none: break;
    }
}

void go_to_topic(std::string_view name) {
    if (get_book_window() != no_document)
        go_to_section(find_topic_path(name));
}

// Expects the entry of `path` to be current and the old section still in view. If A is in view
// from row 40 when B is pushed, A's node gets 40 and B's starts at 0 until the reader leaves B.
void push_history(const std::string& path) {
    if (!history.empty())
        history.back().top_row = document_at(get_book_window()).visible_box.top;
    history.push_back({path, current_book_entry()});
}

void clear_history() {
    history.clear();
}

bool paste_regions_from_text(std::string_view text) {
    // A single record is pasted as an equation. Any other count, none included, goes to
    // read_paste_buffer, but not while an equation is the active region.
    if (count_region_records(text) == 1)
        return paste_equation_text(text);
    return editing.active_region_type != region_type::equation && read_paste_buffer(text);
}

void fill_popup_stream(const region_attributes* attributes, stream& output) {
    // Without attributes there is nothing to fill in: the reader gets a message and `output` stays
    // as it was.
    if (attributes == nullptr) {
        status_show_message(message::paste_selected_region);
        return;
    }
    status_show_text(attributes->status_text);
    if (attributes->action == region_action::paste_direct) {
        stream_puts(attributes->target_text, output);
    } else if (attributes->action == region_action::paste_file || attributes->action == region_action::popup) {
        if (std::optional<stream> file = open_target(attributes->target_text))
            copy_stream_lines(output, *file);
        else
            status_show_message(message::file_not_found);
    }
}

void forget_region_action_message(sheet_point pointer) {
    // The status text is looked at first: the pointer moves often, and the bar seldom holds a link's text.
    const region_record* link = rcbl_current(this_document);
    // The text stays while the pointer is still over the link, and goes once another region or
    // none is under it.
    if (link != nullptr && shows_action_message_of(*link) && region_at_box(this_document, box_at(pointer)) != link)
        status_clear_message();
}

void forget_region_action_message(const region_record& link) {
    // Unlike the version above, this does not ask where the pointer is.
    if (shows_action_message_of(link))
        status_clear_message();
}

void forget_region_action_message_of_current_region() {
    if (const region_record* link = rcbl_current(this_document))
        forget_region_action_message(*link);
}

void show_region_action_message() {
    const region_record* region = rcbl_current(this_document);
    const region_attributes* link = region != nullptr ? region->attributes.get() : nullptr;
    if (link == nullptr || link->status_text.empty())
        return;
    // The paste links are left out here; their text appears when the link is used, through
    // book_navigate or fill_popup_stream.
    if (link->action != region_action::paste_direct && link->action != region_action::paste_file)
        status_show_text(link->status_text);
}

} // namespace solvane
