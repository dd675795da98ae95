// The reader's edits of a book: held in memory while the book is open, and saved as copies that leave the book's own
// files alone. The commands act on the section in the book window, whichever document is current.

#pragma once

#include <string>

namespace solvane {

[[nodiscard]] bool annotate_book_enabled();

// Highlighting follows the switch. With `refresh`, warns of edits that can no longer be saved, and repaints.
void set_annotate_book(bool on, bool refresh);

// Whether the reader's own regions are drawn in the annotation colour.
[[nodiscard]] bool highlight_book_edits();
void set_highlight_book_edits(bool on, bool refresh);

// Whether the book window shows an edited copy.
[[nodiscard]] bool viewing_edited_section();
void set_viewing_edited_section(bool viewing);

// True while a section is being written into the cache or into its edited copy.
[[nodiscard]] bool book_writing_flag();

[[nodiscard]] bool current_section_has_edits();
[[nodiscard]] bool book_edits_pending();

// Keeps the edits of the section that the reader is leaving, if it has any.
void cache_current_section();

// Unless `silent`, asks before an earlier copy is replaced. True when the copy was written.
bool save_edited_section(bool silent);

// Asks once for the whole book, or for each section. False when the reader cancelled or a copy could not be written.
bool save_all_edits(bool ask_per_section);

// Writes the section as a worksheet of the reader's own; the window goes on showing the book. A file of the book is
// refused. True when it was written.
[[nodiscard]] bool export_book_section(const std::string& path);

void view_edited_section();
void view_original_section();

// Deletes the edits of the section; unless `silent`, asks first and shows the original.
void restore_original_section(bool silent);
void restore_original_book();

enum class save_annotations_control { save_all = 5622, sections };

enum class annotations_answer { discard, cancel, save_all, choose_sections };

// The Save Annotations dialog.
[[nodiscard]] annotations_answer ask_save_annotations();

// Acts on its answer. False when the book must stay open: the reader cancelled, or edits could not be saved.
[[nodiscard]] bool save_book_edits_on_close(annotations_answer answer);

} // namespace solvane
