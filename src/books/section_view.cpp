// Loading sections into the book window.

#include "books/section_view.h"

#include "books/book_contents.h"
#include "books/book_window.h"
#include "books/edited_copies.h"
#include "books/edited_sections.h"
#include "books/section_cache.h"
#include "core/base/busy.h"
#include "core/base/status_bar.h"
#include "core/base/stream.h"
#include "core/documents/document.h"
#include "core/documents/opening.h"
#include "core/documents/view.h"
#include "core/files/data_files.h"
#include "core/files/settings.h"
#include "core/regions/active_region.h"
#include "eval/recalc/solve_blocks.h"
#include "exchange/exchange.h"
#include "graphics/draw/draw_marks.h"
#include "resources/message.h"
#include "shell/services.h"

namespace solvane {
namespace {

struct shown_section {
    std::string path;
    std::string title;
};

shown_section shown;

// Zoom and the showing of regions belong to the window, not to the section.
void empty_book_window(int slot) {
    end_region_editing();
    draw_crosshair(false);
    const int zoom = doc_zoom(slot);
    const bool show_regions = doc_show_regions(slot);
    close_data_files();
    reinit_document_slot(slot);
    apply_doc_zoom(zoom);
    set_doc_show_regions(slot, show_regions);
    clear_document(slot);
    invalidate_solve_block_scan();
    read_config_file(false);
}

// The reader's version of a section; nothing when the original is to be shown.
std::optional<stream> open_readers_version(const std::string& path, section_version version) {
    set_viewing_edited_section(false);
    if (version == section_version::original)
        return std::nullopt;
    if (const section_cache_entry* cached = find_cached_section(path); cached && version == section_version::latest) {
        set_viewing_edited_section(cached->viewing_edited);
        return stream(cached->worksheet);
    }
    const std::optional<std::string> copy = find_edited_section(path);
    std::optional<stream> file = copy ? open_input_file(*copy) : std::nullopt;
    set_viewing_edited_section(file.has_value());
    return file;
}

// Every version goes by the name of the original, so that it finds the data files that lie beside that.
void load_section(int slot, section_place place, section_version version) {
    const busy_section busy;
    empty_book_window(slot);
    if (shown.path.empty())
        return set_document_window_title(slot, book_window_caption());
    std::optional<stream> source = open_readers_version(shown.path, version);
    // Before it opens: its first calculation comes with its first drawing, and may take a while.
    set_document_window_title(slot, book_window_caption());
    register_client_document(slot, shown.path);
    open_document(slot, {shown.path, source ? &*source : nullptr, place.top_row, place.author_region});
    update_links_if_asked(slot);
}

} // namespace

void show_section(const std::string& path, section_place place, section_version version) {
    const int slot = get_book_window();
    if (slot == no_document)
        return;
    const document_scope book(slot);
    if (const book_entry* entry = nth_book_entry(current_book_entry()); path != shown.path)
        shown = {path, entry != nullptr ? entry->title : std::string()};
    load_section(slot, place, version);
    if (viewing_edited_section())
        status_show_message(message::edited_section);
}

void move_section_view(section_place place) {
    const int slot = get_book_window();
    const document_scope book(slot);
    end_region_editing();
    // Placing the view counts as opening, which would pass the reader's edits off as saved.
    const bool unchanged = doc_unchanged(slot);
    open_document(slot, {.top_row = place.top_row, .author_region = place.author_region});
    set_doc_unchanged(slot, unchanged);
}

const std::string& current_section_path() {
    return shown.path;
}

const std::string& current_section_title() {
    return shown.title;
}

void clear_current_section() {
    shown = {};
}

std::string book_window_caption() {
    const std::string& book_title = open_book_contents().title;
    if (shown.title.empty())
        return book_title;
    return book_title + (viewing_edited_section() ? ":*" : ":") + shown.title;
}

} // namespace solvane
