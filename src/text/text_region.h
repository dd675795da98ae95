// Text regions as the rest of the program sees them: the operations of their region kind, and what may be asked of a
// region that is not being edited.

#pragma once

#include <string_view>

namespace solvane {

class stream;
struct box;
struct region_record;
struct text_block;
enum class command_code : int;

// The command operation. Code 0 begins editing at the point (`row`, `column`), relative to the region's anchor; with a
// null block it starts an empty text in the list's current region, and the next command (the quote character,
// `textband` or `pagebreak`) decides its kind. Code 1 ends editing; code 3 erases the text before an outside change.
void txt_cmd(text_block* block, command_code code, std::string_view argument, int row, int column);

// The read operation: the body that follows a region's header. Null when it cannot be read; the caller then removes
// the region. `region` must already be in the current document's list; it is given the block and its box.
[[nodiscard]] text_block* read_text_region(stream& input, region_record& region);

// The write operation. True on success.
[[nodiscard]] bool write_text_region(stream& output, const text_block* block);

// The free operation. Editing is left first when this is the text being edited.
void text_region_free(text_block* block);

// The draw operation, at the current drawing origin.
void draw_text_region(text_block* block, bool only_when_stale);

// Whether the region is a paragraph, whose width follows the page.
[[nodiscard]] bool text_region_spans_page(const text_block* block);

[[nodiscard]] bool text_region_is_page_break(const text_block* block);

// Makes the region stale, so that the next painting of stale regions draws it.
void mark_text_region_for_rewrap(text_block* block);

// Measures the text again, as after a change of fonts: its lines are all the image that it keeps. Draws nothing.
void discard_text_region_images(text_block* block);

// Wraps every text region of the current document again, paragraphs to the page's width, and queues a repaint.
void rewrap_all_text_regions();

// Ends a mouse resize: the text is wrapped to the width of `new_box`. A paragraph first becomes an ordinary text
// region, if the user agrees. The caller repaints.
void resize_text_region(region_record& region, const box& new_box);

// Before a paragraph or a page break is started: moves the crosshair to the page's left edge. False, after a message,
// when a region lies across the crosshair's row.
[[nodiscard]] bool prepare_text_band_at_cross();

// Gives a text region that has no data yet its text, which may hold formatting codes.
void fill_new_text_region(region_record& region, std::string_view coded_text);

// Makes a new paragraph at the crosshair's row that holds a plain text in UTF-8.
void replace_text_region_content(std::string_view text);

} // namespace solvane
