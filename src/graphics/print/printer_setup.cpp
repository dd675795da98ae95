// Keeps the selected printer and works out the measures of a page on it.
#include "graphics/print/printer_setup.h"

#include "core/base/status_bar.h"
#include "core/documents/document.h"
#include "graphics/print/page_layout.h"
#include "platform/printer.h"
#include "resources/message.h"

#include <algorithm>
#include <cmath>

namespace solvane {
namespace {

// Holds the one selected printer and turns its paper size, its printable area and the document's
// margins into page measures. The measures read the shared printer_info afresh on each call.
// setup_printer and select_printer replace it first and then have the page length updated, while
// release_printer only empties it. Margins arrive in inches and pass through the unit helpers
// before they are compared with the printable area.
constexpr int fallback_width_inches = 8;
constexpr int fallback_height_inches = 11;
constexpr int no_measure = -1;

// Margins come from files too; none may overflow a sum of units.
constexpr double largest_margin_inches = 1000;

std::optional<platform::printer> printer_info;

double in_units(double inches) {
    return std::clamp(inches, -largest_margin_inches, largest_margin_inches) * platform::units_per_inch;
}

int truncated_units(double inches) {
    return static_cast<int>(in_units(inches));
}

// An exact half goes down.
int rounded_units(double inches) {
    // 2.5 units give ceil(2.0) = 2, 2.6 give ceil(2.1) = 3, and -2.5 give -3.
    return static_cast<int>(std::ceil(in_units(inches) - 0.5));
}

platform::rect printable_area() {
    return printer_info ? printer_info->printable : platform::rect{};
}

// The worksheet x that lies at the paper's right edge.
int paper_edge_x(int document) {
    return page_get_origin_x(document) + physical_page_width() - truncated_units(page_get_left_margin(document));
}

} // namespace

void setup_printer() {
    printer_info = platform::default_printer();
    if (!printer_info)
        status_show_message(message::cannot_set_up_printer);
    page_update_page_length(this_document);
}

void release_printer() {
    printer_info.reset();
}

bool printer_available() {
    return printer_info.has_value();
}

// The pointer leads into printer_info itself: select_printer changes what it shows, and
// release_printer ends its life.
const platform::printer* selected_printer() {
    return printer_info ? &*printer_info : nullptr;
}

void select_printer(const platform::printer& device) {
    printer_info = device;
    page_update_page_length(this_document);
}

int physical_page_width() {
    return printer_info ? printer_info->paper.width : 0;
}

int physical_page_height() {
    return printer_info ? printer_info->paper.height : 0;
}

int left_margin_logical() {
    const page_layout& layout = document_page_layout(this_document);
    // With a margin of 100 units, an origin of 30 and a printable left of 80, this is max(70, 80)
    // = 80.
    return std::max(truncated_units(layout.left_margin) - layout.origin_x, printable_area().left);
}

int top_margin_logical() {
    return std::max(truncated_units(page_get_top_margin(this_document)), printable_area().top);
}

int printable_width(int x) {
    if (!printer_info)
        return 0;
    // The first strip loses the left margin, later ones take the full printable width. With a
    // printable right of 800, a left margin of 100 and a printable width of 780, the strips end at
    // 700 and then 1480.
    if (x <= std::max(page_get_origin_x(this_document), 0))
        return printable_area().right - left_margin_logical();
    return x + printable_area().width();
}

double right_margin_inches(int document, int edge) {
    if (!printer_info)
        return no_measure;
    // The cast keeps the fraction of an inch.
    return edge == 0 ? 0 : static_cast<double>(paper_edge_x(document) - edge) / units_per_inch_x;
}

int right_edge_from_margin(int document, double inches) {
    return printer_info ? paper_edge_x(document) - rounded_units(inches) : no_measure;
}

int page_length_for_margins(double top_inches, double bottom_inches) {
    if (!printer_info)
        return no_measure;
    const int top = std::max(rounded_units(top_inches), printable_area().top);
    // The lower of the two limits is the smaller y, hence min here and max for the top.
    const int bottom = std::min(physical_page_height() - rounded_units(bottom_inches), printable_area().bottom);
    return bottom - top;
}

double printable_width_inches() {
    return printer_info ? printable_area().width() / units_per_inch_x : fallback_width_inches;
}

double printable_height_inches() {
    return printer_info ? printable_area().height() / units_per_inch_y : fallback_height_inches;
}

double printing_offset_y_inches() {
    return static_cast<double>(printable_area().top) / units_per_inch_y;
}

} // namespace solvane
