// The selected printer and the page measures that follow from it and from the current document's
// margins. Whole numbers are document units, reals are inches.
#pragma once

namespace solvane {

namespace platform {
struct printer;
}

// At start-up: takes the default printer.
void setup_printer();
void release_printer();
[[nodiscard]] bool printer_available();

// Null when there is none.
[[nodiscard]] const platform::printer* selected_printer();
void select_printer(const platform::printer& device);

// The paper's size; 0 without a printer.
[[nodiscard]] int physical_page_width();
[[nodiscard]] int physical_page_height();

// Where worksheet column 0 and a page's first row lie, from the paper's top left corner.
[[nodiscard]] int left_margin_logical();
[[nodiscard]] int top_margin_logical();

// The worksheet x at which the strip after the one ending at `x` ends (0 asks for the first strip).
// It is 0 without a printer.
[[nodiscard]] int printable_width(int x);

// These three are -1 without a printer.
[[nodiscard]] double right_margin_inches(int document, int edge);
[[nodiscard]] int right_edge_from_margin(int document, double inches);
[[nodiscard]] int page_length_for_margins(double top_inches, double bottom_inches);

// In whole inches; 8 by 11 without a printer.
[[nodiscard]] double printable_width_inches();
[[nodiscard]] double printable_height_inches();

// The height of the strip along the paper's top that the printer cannot reach.
[[nodiscard]] double printing_offset_y_inches();

} // namespace solvane
