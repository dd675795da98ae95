// Saving, viewing and restoring the reader's edits.

#include "books/edited_sections.h"

#include "books/book_window.h"
#include "books/edited_copies.h"
#include "books/section_cache.h"
#include "books/section_view.h"
#include "core/base/busy.h"
#include "core/base/messages.h"
#include "core/base/status_bar.h"
#include "core/base/stream.h"
#include "core/documents/document.h"
#include "core/documents/region_images.h"
#include "core/documents/repaint.h"
#include "core/files/worksheet_file.h"
#include "core/regions/active_region.h"
#include "platform/dialog.h"
#include "platform/files.h"
#include "shell/services.h"

#include <utility>

namespace solvane {
namespace {

// Follows the reader's changes until they are saved or dropped. Unsaved edits are in the window
// or, once cache_current_section has run, in the section cache; saved ones are copies on disk.
// capture_shown_section turns the window's content into a cache entry, which is either stored or
// written out at once. After a successful write the cache entry is dropped and the window marked
// unchanged, in that order. The commands that view or restore a version deal with the edits first
// and show the section again last. The switches are shared by all of these.
struct book_switches {
    bool annotate = false;
    bool highlight = false;
    bool viewing_edited = false;
    bool writing = false;
};

book_switches switches;

bool section_is_shown() {
    // A book window can be open with no section in it, so both parts are tested.
    return get_book_window() != no_document && !current_section_path().empty();
}

bool shown_section_changed() {
    // The order matters: the window's slot is passed on only once it is known that there is a
    // window.
    return section_is_shown() && !doc_unchanged(get_book_window());
}

// The shown section as it is now; nothing, after a message, when it cannot be written out.
std::optional<section_cache_entry> capture_shown_section() {
    const document_scope book(get_book_window());
    const busy_section busy;
    stream worksheet;
    switches.writing = true;
    const bool written = write_worksheet(get_book_window(), worksheet);
    // The flag comes down before the result is looked at, so a failed write does not leave it up.
    switches.writing = false;
    if (!written)
        return std::nullopt;
    return section_cache_entry{current_section_path(), current_section_title(), worksheet.bytes(),
                               switches.viewing_edited};
}

void note_shown_section_saved() {
    set_doc_unchanged(get_book_window(), true);
    // What the window holds now equals the copy on disk, even if the reader began from the
    // original. A later save_edited_section therefore no longer asks about replacing earlier
    // edits.
    switches.viewing_edited = true;
    set_document_window_title(get_book_window(), book_window_caption());
    status_show_message(message::edited_section);
}

bool confirm_save_section(const std::string& title) {
    return ask_ok_cancel(message_text(message::save_edits_to_section) + title);
}

void show_version(section_version version) {
    // The path is passed as a string of its own, so that it stays whole while show_section
    // replaces the current section.
    show_section(std::string(current_section_path()), {}, version);
}

} // namespace

// ---- Switches

bool annotate_book_enabled() {
    return switches.annotate;
}

void set_annotate_book(bool on, bool refresh) {
    // Turning the switch off does not remove the edits, but open_book_file asks about saving them
    // only while it is on.
    if (!on && refresh && book_edits_pending())
        show_warning(message::enable_annotate_book);
    switches.annotate = on;
    set_highlight_book_edits(on, refresh);
}

bool highlight_book_edits() {
    return switches.highlight;
}

void set_highlight_book_edits(bool on, bool refresh) {
    // The exchange comes first, so the new value is set even when the function returns here.
    // Without a change there is nothing to repaint.
    if (std::exchange(switches.highlight, on) == on || !refresh || get_book_window() == no_document)
        return;
    const document_scope book(get_book_window());
    // Images drawn under the old setting would keep the old colours, so they go before the
    // repaint.
    discard_all_region_images();
    refresh_document_view();
}

bool viewing_edited_section() {
    return switches.viewing_edited;
}

void set_viewing_edited_section(bool viewing) {
    switches.viewing_edited = viewing;
}

bool book_writing_flag() {
    return switches.writing;
}

bool current_section_has_edits() {
    // The cache counts too: a section may be unchanged in the window while its edits from an
    // earlier visit still wait there.
    return shown_section_changed() || find_cached_section(current_section_path()) != nullptr;
}

bool book_edits_pending() {
    return shown_section_changed() || !section_cache().empty();
}

// ---- Saving

void cache_current_section() {
    if (!section_is_shown())
        return;
    const document_scope book(get_book_window());
    // Editing ends before the test, so that what the reader was still typing is counted and
    // written.
    end_region_editing();
    if (!shown_section_changed())
        return;
    // When the section cannot be written out, an earlier cache entry of it stays as it was.
    if (std::optional<section_cache_entry> entry = capture_shown_section())
        store_section_in_cache(std::move(*entry));
}

bool save_edited_section(bool silent) {
    if (!section_is_shown())
        return false;
    // A reader who is viewing the copy has seen the edits that are about to be replaced, so only
    // one who began from the original is asked.
    const bool replaces_other_edits = !switches.viewing_edited && edited_section_exists(current_section_path());
    if (!silent && replaces_other_edits && !ask_ok_cancel(message::replace_previous_edits))
        return false;
    const std::optional<section_cache_entry> entry = capture_shown_section();
    if (!entry || !write_cached_section(*entry))
        return false;
    // Dropped only after the copy has been written, so that a failed write leaves the cached edits
    // in place.
    drop_cache_entry(entry->path);
    note_shown_section_saved();
    return true;
}

bool save_all_edits(bool ask_per_section) {
    if (!ask_per_section && !ask_ok_cancel(message::save_all_edits))
        return false;
    const auto wanted = [&](const std::string& title) { return !ask_per_section || confirm_save_section(title); };

    // What the cache holds of a section that has been changed since is out of date.
    const std::string superseded = shown_section_changed() ? current_section_path() : std::string();
    // A section the reader declines counts as done; all_saved turns false only when a write fails.
    bool all_saved = superseded.empty() || !wanted(current_section_title()) || save_edited_section(true);
    // The loop runs over a copy of the cache, because drop_cache_entry takes entries out of it.
    for (const section_cache_entry& entry : std::vector(section_cache())) {
        if (entry.path == superseded || !wanted(entry.title))
            continue;
        if (!write_cached_section(entry)) {
            // One failure is remembered, but the remaining sections still get their turn.
            all_saved = false;
            continue;
        }
        drop_cache_entry(entry.path);
        // The window is unchanged here, or its entry would have been superseded, but its edits
        // came from the cache and now count as saved.
        if (entry.path == current_section_path())
            note_shown_section_saved();
    }
    return all_saved;
}

bool export_book_section(const std::string& path) {
    if (is_book_file(path)) {
        show_error_message(message::cannot_overwrite_section);
        return false;
    }
    const document_scope book(get_book_window());
    return save_worksheet_file(get_book_window(), platform::full_path_of_file(path), false);
}

annotations_answer ask_save_annotations() {
    using namespace platform::controls;
    // Both ids are constants so that they can be case labels below.
    constexpr int discard_id = platform::ok_id;
    constexpr int sections_id = static_cast<int>(save_annotations_control::sections);
    const platform::dialog_form form{
        "Save Annotations", column({label("Changes made to book. Would you like to save edited sections ?"),
                                    button_row({button(save_annotations_control::save_all, "Save &All").as_default(),
                                                button(sections_id, "&Sections..."), button(discard_id, "&No"),
                                                cancel_button("&Cancel")})})};
    const auto annotations_dialog_proc = [](platform::dialog& dialog, const platform::dialog_event& event) {
        if (event.action == platform::dialog_action::clicked)
            dialog.close(event.id);
    };
    switch (platform::run_dialog(form, annotations_dialog_proc)) {
    case discard_id: return annotations_answer::discard;
    case static_cast<int>(save_annotations_control::save_all): return annotations_answer::save_all;
    case sections_id: return annotations_answer::choose_sections;
    // Any other way out counts as cancel, so edits are given up only by choosing No.
    default: return annotations_answer::cancel;
    }
}

bool save_book_edits_on_close(annotations_answer answer) {
    if (answer == annotations_answer::save_all || answer == annotations_answer::choose_sections)
        return save_all_edits(answer == annotations_answer::choose_sections);
    // Discard only gives leave to go on. The cache is cleared later, when load_book forgets the
    // reading state, so the edits survive if the new book cannot be read.
    return answer == annotations_answer::discard;
}

// ---- Viewing and restoring

void view_edited_section() {
    if (!section_is_shown() || !edited_section_exists(current_section_path()))
        return;
    // The command works as a switch: asked for again while the copy is shown, it leads back to the
    // original.
    if (switches.viewing_edited) {
        view_original_section();
        return;
    }
    // Unsaved edits of the original go into the cache without a question; the way back asks
    // instead.
    cache_current_section();
    show_version(section_version::edited_copy);
}

void view_original_section() {
    if (!section_is_shown())
        return;
    const answer save =
        shown_section_changed() ? ask_yes_no_cancel(message::viewing_original_discards_edits) : answer::no;
    // Without unsaved changes the answer is `no` from the start and the original is shown at once.
    // Cancel, or a save that failed, leaves the window as it is.
    if (save == answer::no || (save == answer::yes && save_edited_section(true)))
        show_version(section_version::original);
}

void restore_original_section(bool silent) {
    if (!section_is_shown() || (!silent && !ask_ok_cancel(message::restore_original_section)))
        return;
    // A copy that is not the one being shown holds other edits than those the reader was asked about.
    if (switches.viewing_edited && !remove_edited_section(current_section_path()))
        return;
    // Reached only when no copy had to go or it is gone, so a failed deletion keeps the cached
    // edits as well.
    drop_cache_entry(current_section_path());
    if (!silent)
        show_version(section_version::original);
}

void restore_original_book() {
    if (get_book_window() == no_document || !ask_ok_cancel(message::restore_original_book))
        return;
    // Worked out before anything is deleted, since current_section_has_edits looks in the cache
    // that is cleared below.
    const bool shows_edits = switches.viewing_edited || current_section_has_edits();
    // The list is complete before the first deletion, so removing copies does not disturb it. A
    // copy that cannot be deleted brings its own message, and the loop goes on.
    for (const std::string& section : edited_sections())
        remove_edited_section(section);
    clear_section_cache();
    if (shows_edits)
        show_version(section_version::original);
}

} // namespace solvane
