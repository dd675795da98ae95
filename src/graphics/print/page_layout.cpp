// Keeps each document's page layout, and the page length that follows from its margins.
#include "graphics/print/page_layout.h"

#include "core/documents/document.h"
#include "graphics/print/printer_setup.h"

#include <algorithm>
#include <array>

namespace solvane {
namespace {

// Holds one layout for each document slot and a single page length shared by them, all in one
// static object that the functions here read and change. A document number is resolved to its slot
// in layout_of. Setting the top or bottom margin recomputes the shared length, so it reflects the
// document that was updated last.
struct page_layout_state {
    std::array<page_layout, document_slot_count> layouts;
    int page_length = 0;
};

page_layout_state state;

page_layout& layout_of(int document) {
    return state.layouts[resolve_document(document)];
}

} // namespace

const page_layout& document_page_layout(int document) {
    return layout_of(document);
}

int page_get_origin_x(int document) {
    return layout_of(document).origin_x;
}

void page_set_origin_x(int document, int x) {
    layout_of(document).origin_x = std::clamp(x, -largest_coordinate, largest_coordinate);
}

int page_get_right_edge(int document) {
    return layout_of(document).right_edge;
}

void page_set_right_edge(int document, int x) {
    layout_of(document).right_edge = std::clamp(x, -largest_coordinate, largest_coordinate);
}

double page_get_left_margin(int document) {
    return layout_of(document).left_margin;
}

void page_set_left_margin(int document, double inches) {
    layout_of(document).left_margin = inches;
}

bool page_get_print_to_right_margin(int document) {
    return layout_of(document).print_to_right_margin;
}

void page_set_print_to_right_margin(int document, bool on) {
    layout_of(document).print_to_right_margin = on;
}

double page_get_top_margin(int document) {
    return layout_of(document).top_margin;
}

void page_set_top_margin(int document, double inches) {
    layout_of(document).top_margin = inches;
    // The margin has to be stored before this call, which works from the stored values.
    page_update_page_length(document);
}

double page_get_bottom_margin(int document) {
    return layout_of(document).bottom_margin;
}

void page_set_bottom_margin(int document, double inches) {
    layout_of(document).bottom_margin = inches;
    page_update_page_length(document);
}

// The right margin has no field of its own. It is worked out from the right edge on each call, so
// setting the edge changes the margin too.
double page_get_right_margin(int document) {
    return right_margin_inches(document, page_get_right_edge(document));
}

void page_set_right_margin(int document, double inches) {
    // No margin is stored as edge 0, which needs no printer. Any other value is dropped when there
    // is no printer, and the edge stays as it was.
    if (inches == 0)
        page_set_right_edge(document, 0);
    else if (printer_available())
        page_set_right_edge(document, right_edge_from_margin(document, inches));
}

int page_get_right_edge_or_default() {
    const int edge = page_get_right_edge(this_document);
    return edge != 0 ? edge : printable_width(0);
}

int page_length() {
    return state.page_length;
}

int page_update_page_length(int document) {
    const page_layout& layout = layout_of(document);
    const int length = page_length_for_margins(layout.top_margin, layout.bottom_margin);
    // The stored length is kept at 0 or above, so users of page_length need to guard against 0
    // alone, while the caller still sees the raw result: margins that overlap by 20 units store 0
    // and return -20.
    state.page_length = std::max(length, 0);
    return length;
}

// The reference is to the stored object, so a change made through it takes effect at once. A
// caller that may have to back out must work on a copy, as the dialog's editor does.
header_footer& page_header_footer(int document, page_part part) {
    page_layout& layout = layout_of(document);
    return part == page_part::header ? layout.header : layout.footer;
}

void clear_header_footer_texts(int document) {
    layout_of(document).header.clear_texts();
    layout_of(document).footer.clear_texts();
}

std::string format_header_footer_line(int document) {
    return format_header_footer_line(layout_of(document).header, layout_of(document).footer);
}

void apply_header_footer_line(int document, std::string_view line) {
    parse_header_footer_line(line, layout_of(document).header, layout_of(document).footer);
}

} // namespace solvane
