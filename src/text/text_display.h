// Keeping the window up with the text editor. Text is smoothed and so cannot be drawn over: what has changed is erased,
// and the document paints that area again.

#pragma once

#include "text/line_wrap.h"

namespace solvane {

struct box;
struct text_block;

// Note what must be repainted in the edited region, as it lies now.
void mark_rows_for_redraw(row_range rows);
void mark_line_for_redraw(int line);
void mark_lines_for_redraw(int first, int last);
void mark_all_lines_for_redraw();

// Ends a command: gives the edited region its box, makes room below a paragraph and repaints what was noted.
void redisplay_text_region();

// Repaints an area that is given relative to the block's anchor.
void repaint_text_area(const text_block& block, const box& area);

// Erases a region that is about to move or to go, with its frame if it is being edited.
void erase_text_region(const text_block& block);

// The editing frame round a region's box.
[[nodiscard]] box inflate_frame_box(const box& bounds);

// Moves the regions below a paragraph by as much as its bottom has moved from `old_bottom`.
void adjust_space_below_paragraph(const text_block& block, int old_bottom, bool repaint);

void scroll_caret_into_view();

} // namespace solvane
