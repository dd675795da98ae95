// Printers and print jobs. Measures are in device units of 1/96 inch, as on every surface; what is drawn reaches the
// paper as text and curves at the printer's own resolution.
#pragma once

#include "platform/geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvane::platform {

class surface;

// The name of the printer that always exists, and writes a file.
constexpr std::string_view pdf_printer_name = "PDF";

// A printer with the user's settings for it.
struct printer {
    std::string name;
    std::string output_path;    // Where a job that goes to a file is written; when empty, each job asks.
    bool print_to_file = false; // Always so for the PDF printer.
    extent paper;               // As it is read: wider than high for landscape.
    rect printable;             // Within the paper.
    bool color = true;
    bool two_sided = false;
    int copies = 1;
    int resolution = 0; // The print quality, in dots per inch; 0 until the user chooses one of `printer_resolutions`.

    bool operator==(const printer&) const = default;
};

// The print qualities that the printer offers, in dots per inch, the finest first. Empty when it tells none.
[[nodiscard]] std::vector<int> printer_resolutions(const printer& device);

// The one that win.ini names ("[windows]", "device=PDF,pdf,<path>"), else the desktop's default, else the PDF printer.
// Nothing when win.ini names a printer that does not exist.
[[nodiscard]] std::optional<printer> default_printer();

// The desktop's dialog for choosing a printer, its paper and its options. Nothing when cancelled.
[[nodiscard]] std::optional<printer> pick_printer(const printer& current);

// Destroying a job that was not finished abandons it, and leaves no file.
class print_job {
public:
    virtual ~print_job() = default;

    // Ends the page before, and gives the job's surface in a fresh state: the printable area, with (0, 0) at its top
    // left. Null on failure.
    [[nodiscard]] virtual surface* begin_page() = 0;
    // True when the whole job has been handed over or written.
    [[nodiscard]] virtual bool finish() = 0;
    // How many times the pages are to be drawn, one copy after another: once where the printer makes the copies itself.
    [[nodiscard]] virtual int copies_to_draw() const = 0;
};

struct started_job {
    std::unique_ptr<print_job> job; // Null when it could not start...
    bool cancelled = false;         // ...or when the user would name no file.
};

[[nodiscard]] started_job start_print_job(const printer& device, std::string_view title);

} // namespace solvane::platform
