// Each document's margins, header and footer. `document` is a slot number, -1 for the current one.
// Margins are in inches; the origin, the right edge and the page length in document units.
#pragma once

#include "graphics/print/header_footer.h"

#include <string>

namespace solvane {

struct page_layout {
    int origin_x = 0;   // the worksheet x that prints at the left margin
    int right_edge = 0; // the worksheet x of the right margin; 0: none
    double top_margin = 0;
    double bottom_margin = 0;
    double left_margin = 0;
    bool print_to_right_margin = false;
    header_footer header{page_part::header};
    header_footer footer{page_part::footer};
};

[[nodiscard]] const page_layout& document_page_layout(int document);

[[nodiscard]] int page_get_origin_x(int document);
void page_set_origin_x(int document, int x);
[[nodiscard]] int page_get_right_edge(int document);
void page_set_right_edge(int document, int x);
[[nodiscard]] double page_get_left_margin(int document);
void page_set_left_margin(int document, double inches);
[[nodiscard]] bool page_get_print_to_right_margin(int document);
void page_set_print_to_right_margin(int document, bool on);

// Setting either of these margins updates the page length.
[[nodiscard]] double page_get_top_margin(int document);
void page_set_top_margin(int document, double inches);
[[nodiscard]] double page_get_bottom_margin(int document);
void page_set_bottom_margin(int document, double inches);

// The right margin is the right edge seen from the paper's edge: -1 without a printer, 0 for none.
[[nodiscard]] double page_get_right_margin(int document);
void page_set_right_margin(int document, double inches);

// The current document's right edge, or else the right end of its first printed strip.
[[nodiscard]] int page_get_right_edge_or_default();

// The printable height of a page; one value for the whole program, 0 without a printer.
[[nodiscard]] int page_length();

// Recomputes it from the document's margins. The result is negative when they overlap.
int page_update_page_length(int document);

[[nodiscard]] header_footer& page_header_footer(int document, page_part part);
void clear_header_footer_texts(int document);

// The argument of the header_footer command: the document's own, and applying one to the document.
[[nodiscard]] std::string format_header_footer_line(int document);
void apply_header_footer_line(int document, std::string_view line);

} // namespace solvane
