// The commands of the book window: navigating, following a region's action, and annotations.

#include "books/book_search.h"
#include "books/edited_sections.h"
#include "books/navigation.h"
#include "core/base/busy.h"
#include "core/base/messages.h"
#include "core/base/status_bar.h"
#include "core/base/stream.h"
#include "core/commands/arguments.h"
#include "core/commands/command_table.h"
#include "core/commands/editing_commands.h"
#include "core/documents/document.h"
#include "core/documents/repaint.h"
#include "core/documents/scrolling.h"
#include "core/documents/view.h"
#include "core/files/transfer_files.h"
#include "core/regions/active_region.h"
#include "core/regions/marked_regions.h"
#include "core/regions/region_list.h"
#include "core/regions/region_paste.h"

namespace solvane {
namespace {

// Makes the drag file the current transfer file for a scope.
class drag_file_scope {
public:
    drag_file_scope() { drag_file_path(); }
    // Goes back to the paste file whatever was current before, so a second scope inside the first
    // would end the drag file for both.
    ~drag_file_scope() { paste_file_path(); }
    drag_file_scope(const drag_file_scope&) = delete;
    drag_file_scope& operator=(const drag_file_scope&) = delete;
};

// Runs a handler with the book as the current document; nothing happens without a book.
template <command_handler Handler>
void in_book(std::string_view text) {
    // The handler is a template argument, so each use is a plain function that fits the command
    // table and can itself be a wrapper, as in `in_book<without_text<save_section>>`.
    const int book = find_doc_of_kind_1();
    if (book == no_document)
        return;
    // A named object, so that the book stays current until the handler has returned.
    const document_scope scope(book);
    Handler(text);
}

void navigate(std::string_view text) {
    status_clear_message();
    // Text without a number gives 0. The cast checks nothing; a value that matches none of the
    // tests below is ignored.
    const auto request = static_cast<book_request>(integer_argument(text));
    if (request == book_request::page_up)
        scroll_page_up(0);
    else if (request == book_request::page_down)
        scroll_page_down(0);
    else if (request >= book_request::previous && request <= book_request::index)
        book_navigate(request);
}

void send_region_to_companion() {
    region_record* region = in_book_window() ? leave_and_find_active_region() : nullptr;
    if (region == nullptr)
        return;
    // Earlier marks go first, so that the marked range holds this region alone when it is copied.
    unmark_regions();
    extend_marked_range(region);
    // The scope spans both the copy and the request after it, so both work with the drag file.
    const drag_file_scope transfer;
    copy_to_clipboard(true);
    book_navigate(book_request::paste_selection);
}

void show_popup_of(region_record& region) {
    rcbl_seek(this_document, &region);
    // The contents are fetched only while the region has no nested list; one that already has a
    // list goes straight to being shown.
    if (region.nested_list == 0) {
        stream contents;
        fill_popup_stream(region.attributes.get(), contents);
        // With nothing to show, the region is left without a nested list, and the next request
        // fetches its contents again.
        if (contents.bytes().empty())
            return;
        reset_memory_stream(contents);
        make_nested_region_list(contents);
    }
    forget_region_action_message(region);
    show_nested_region_list(message_text(message::book_popup_caption));
}

// A click near a region's edge leaves the crosshair on a grid point that may lie just outside it.
bool is_near_crosshair(const region_record& region) {
    // A crosshair inside the region is its own nearest point. One outside passes only if the
    // nearest point of the region snaps to the very grid point it stands on.
    const box& bounds = region.bounds;
    return snap_to_grid(nearest_point_in(bounds, document_at().cross)) == document_at().cross;
}

// An author's text is never active, so it is found from the crosshair.
region_record* region_to_follow() {
    if (!in_blank_space())
        return leave_and_find_active_region();
    // The current record is tried before the search, so where several regions are near the
    // crosshair it takes precedence.
    region_record* region = rcbl_current(this_document);
    if (region == nullptr || !is_near_crosshair(*region))
        region = find_region_at_cross(this_document);
    // In blank space only a text region can be followed; any other kind found there gives null.
    return region_type_of(region) == region_type::text ? region : nullptr;
}

void follow_region_action() {
    // The window is checked first, because `region_to_follow` may leave the active region, which
    // must not happen outside the book.
    region_record* region = in_book_window() ? region_to_follow() : nullptr;
    if (region == nullptr || !region->attributes)
        return;
    const drag_file_scope transfer;
    // A copy, since going to another section frees the region.
    const region_attributes link = *region->attributes;
    // A popup needs the region itself, which is still there because nothing has navigated yet. The
    // other branch uses only the copy. Regions with no action or one of the two paste actions do
    // nothing here.
    if (link.action == region_action::popup)
        show_popup_of(*region);
    else if (link.action != region_action::none && link.action != region_action::paste_direct &&
             link.action != region_action::paste_file)
        book_navigate(link);
}

// This function and the two after it fix the argument at false, which gives functions without
// parameters for `without_text` to wrap.
void save_whole_book() {
    save_all_edits(false);
}

void save_section() {
    save_edited_section(false);
}

void restore_section() {
    restore_original_section(false);
}

// Entries under `in_book` switch to the book whichever document is current. The rest run in the
// current document, and the two region commands check for the book window themselves.
constexpr auto commands = std::to_array<command_entry>({
    {command_code::handbook, in_book<navigate>},
    {command_code::book_search, in_book<book_search_command>},
    {command_code::book_region_to_transfer, without_text<send_region_to_companion>},
    {command_code::follow_region_action, without_text<follow_region_action>},
    {command_code::escape, without_text<reset_cursor>},

    {command_code::annot, [](std::string_view) { set_annotate_book(true, true); }},
    {command_code::dont_annot, [](std::string_view) { set_annotate_book(false, true); }},
    {command_code::book_choice,
     [](std::string_view text) { set_highlight_book_edits(integer_argument(text) != 0, true); }},
    {command_code::saveall, in_book<without_text<save_whole_book>>},
    {command_code::savesection, in_book<without_text<save_section>>},
    {command_code::restoreorig, in_book<without_text<restore_section>>},
    {command_code::restoreedit, in_book<without_text<restore_original_book>>},
    {command_code::viewedit, in_book<without_text<view_edited_section>>},
    {command_code::vieworig, in_book<without_text<view_original_section>>},
});

} // namespace

std::span<const command_entry> book_commands() {
    // The table has static storage, so the span stays valid for as long as the program runs.
    return commands;
}

} // namespace solvane
