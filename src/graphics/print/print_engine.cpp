// Checks a print request, runs the job with its Cancel dialog, and cuts the document into pages.
#include "graphics/print/print_engine.h"

#include "core/base/busy.h"
#include "core/base/messages.h"
#include "core/base/status_bar.h"
#include "core/base/text.h"
#include "core/documents/document.h"
#include "core/documents/document_windows.h"
#include "core/documents/view.h"
#include "graphics/fonts/font_styles.h"
#include "graphics/fonts/installed_fonts.h"
#include "graphics/print/page_breaks.h"
#include "graphics/print/page_layout.h"
#include "graphics/print/page_painter.h"
#include "graphics/print/printer_setup.h"
#include "platform/dialog.h"
#include "platform/printer.h"
#include "platform/window.h"

namespace solvane {
namespace {

using namespace platform::controls;

// Takes one print request from its checks to the finished job. print_document refuses what cannot
// be printed, starts a platform job and turns a request for all pages into a range;
// print_job_runner then draws the copies. For each copy it goes strip by strip across and, within
// a strip, page by page down, handing every page to the same painter. The flags aborted_ and
// failed_ stop all these loops through running() and decide the result. A progress dialog stays up
// while the runner lives, and its Cancel button sets the first flag.
constexpr int last_page_of_all = 16000;

enum control_id { document_title_id = 2700, printer_text_id = 2701 };

// A request with its page range already settled: pages count from 1 and both ends are included.
struct print_request {
    int from = 1;
    int to = last_page_of_all;
    bool to_right_margin = false;
    bool selected_only = false;
};

// A book window's caption is "book: section", or "book:* section" for an edited copy, and it is the section that
// is printed: the mark would only end up in the name offered for the file.
std::string job_title(int document) {
    const platform::window* window = document_window(document);
    std::string title = window != nullptr ? window->title() : "";
    // In "Budget:* Costs" the colon is at 6 and the mark is skipped, so the rest from 8 on is
    // trimmed to "Costs". Outside a book window a colon is left as part of the name.
    if (const std::size_t colon = title.find(':'); colon != std::string::npos && in_book_window()) {
        const std::size_t marked = title.compare(colon + 1, 1, "*") == 0 ? 1 : 0;
        title = trim_blanks(title.substr(colon + 1 + marked));
    }
    // Covers a document without a window and a caption with nothing after its colon.
    return title.empty() ? message_text(message::untitled) : title;
}

// The port is named for output to a file, with "FILE:" standing in while no path is known.
std::string format_printer_port_text(const platform::printer& device) {
    if (!device.print_to_file)
        return device.name;
    const std::string port = device.output_path.empty() ? "FILE:" : device.output_path;
    return format_message(message::printer_on_port, device.name.c_str(), port.c_str());
}

// Why the request cannot be printed; empty when it can.
std::string refusal(int document, int from, int to, bool to_right_margin) {
    // A request for all pages comes as 0 to 0 and passes this test.
    if (from > to)
        return message_text(message::invalid_page_range);
    if (to_right_margin && page_get_right_edge(document) == 0)
        return message_text(message::must_set_right_margin);
    if (!printer_available())
        return message_text(message::no_default_printer);
    // Starting from an empty strip gives the first one; a right end of 0 or less means that no
    // column fits between the margins. The page length is brought up to date in the same step,
    // before any page is cut.
    if (page_update_page_length(document) <= 0 || next_page_strip({}, to_right_margin).right <= 0)
        return "The margins leave no room to print on.";
    return {};
}

class print_job_runner {
public:
    // The job is held by reference and must outlive the runner; print_document keeps it in
    // started.
    print_job_runner(platform::print_job& job, const print_request& request, const std::string& title)
        : job_(job), request_(request), breaks_(page_breaks::of_current_document()),
          abort_dialog_(open_abort_dialog(title)) {}

    print_job_result run() {
        const busy_section busy;
        // Taken before the painter is built, so that a higher count afterwards shows an
        // interruption while it was being made.
        const int earlier_interruptions = interruption_count();
        const page_painter painter(page_painter::medium::printer, request_.selected_only);
        // A calculation that was interrupted has left the pages unfinished.
        if (interruption_count() != earlier_interruptions)
            abort();
        // An abort before the first copy means that nothing is drawn.
        for (int copy = 0; copy < job_.copies_to_draw() && running(); ++copy)
            print_copy(painter);
        // Cancelling wins over a failure, and the job is then not finished.
        if (aborted_)
            return print_job_result::cancelled;
        // finish() is called when every page was drawn, and its own failure counts as a failed
        // job.
        return !failed_ && job_.finish() ? print_job_result::done : print_job_result::failed;
    }

private:
    std::unique_ptr<platform::dialog> open_abort_dialog(const std::string& title) {
        const platform::dialog_form form{
            "Printing", column({label("").with_id(document_title_id).wide(36), label("at"),
                                label("").with_id(printer_text_id).wide(36), button_row({cancel_button()})})};
        // The handler outlives this function, so it holds its own copy of the title. It also holds
        // this, so the runner must stay where it was built.
        const auto handler = [this, title](platform::dialog& dialog, const platform::dialog_event& event) {
            if (event.action == platform::dialog_action::opened) {
                dialog.set_text(document_title_id, title);
                dialog.set_text(printer_text_id, format_printer_port_text(*selected_printer()));
            } else if (event.is_click(platform::cancel_id)) {
                // The dialog stays up while the page being painted comes to its end. The flag set
                // here is seen by the loops at their next running().
                dialog.stay_open();
                abort();
            }
        };
        return platform::open_dialog(form, handler, platform::dialog_mode::progress);
    }

    void abort() {
        aborted_ = true;
        status_show_message(message::will_abort_printing);
    }

    [[nodiscard]] bool running() const { return !aborted_ && !failed_; }

    void print_copy(const page_painter& painter) {
        const sheet_extent extent = measure();
        // An extent of 0 both ways means there is nothing to draw, yet a header or footer still
        // gets one page.
        if (extent.right > 0 || extent.bottom > 0)
            print_strips(painter);
        else if (has_header_or_footer())
            print_page(painter, first_page(next_page_strip({}, request_.to_right_margin)));
    }

    [[nodiscard]] sheet_extent measure() const {
        return request_.selected_only ? marked_extent(this_document) : document_extent(this_document);
    }

    [[nodiscard]] static bool has_header_or_footer() {
        const page_layout& layout = document_page_layout(this_document);
        return layout.header.is_printed() || layout.footer.is_printed();
    }

    [[nodiscard]] printed_page first_page(const page_strip& strip) const {
        // The range starts at the top of its first page, so a request from page 3 skips the two
        // pages above it in every strip.
        const int top = breaks_.top_of_page(request_.from);
        return {request_.from, top, breaks_.next_page_break(top), strip};
    }

    // Painting calculates what has not been shown yet, and results make regions grow; so the extent is measured
    // again whenever it seems to have been reached.
    void print_strips(const page_painter& painter) {
        page_strip strip = next_page_strip({}, request_.to_right_margin);
        // An empty strip ends the walk, as does one that starts beyond the content.
        while (running() && strip.left < strip.right && strip.left < measure().right) {
            int bottom = measure().bottom;
            // Each page starts at the bottom of the one before, so no row is lost or printed
            // twice. A page's bottom is the first row after it.
            for (printed_page page = first_page(strip); running() && page.number <= request_.to;
                 page = {page.number + 1, page.bottom, breaks_.next_page_break(page.bottom), strip}) {
                // The known bottom is used until a page reaches it. With a bottom of 900 and a
                // page top of 1000 the extent is measured again; if it has grown to 1200, printing
                // goes on with that, otherwise the strip ends.
                if (page.top >= bottom && page.top >= (bottom = measure().bottom))
                    break;
                // Pages without a marked region are skipped when a selection is printed. The box
                // includes its last row and column, hence the two subtractions of 1.
                if (!request_.selected_only ||
                    marked_region_in_box({page.top, strip.left, page.bottom - 1, strip.right - 1}))
                    print_page(painter, page);
            }
            strip = next_page_strip(strip, request_.to_right_margin);
        }
    }

    void print_page(const page_painter& painter, const printed_page& page) {
        platform::surface* surface = job_.begin_page();
        // No surface means that the job cannot take another page; this ends the loops and gives
        // the failed result.
        failed_ = surface == nullptr;
        if (failed_)
            return;
        const platform::rect& printable = selected_printer()->printable;
        const int earlier_interruptions = interruption_count();
        // The painting starts at the corner of the printer's printable area.
        painter.print_page(*surface, {printable.left, printable.top}, page);
        // A calculation or a plot that was interrupted has left the page unfinished.
        if (interruption_count() != earlier_interruptions || poll_user_interrupt())
            abort();
    }

    platform::print_job& job_;
    print_request request_;
    page_breaks breaks_;
    bool aborted_ = false;
    bool failed_ = false;
    // Declared last so that it is built after the flags, which its handler may set, and destroyed
    // before them.
    std::unique_ptr<platform::dialog> abort_dialog_;
};

} // namespace

print_job_result print_document(int document, int from, int to, bool to_right_margin, bool selected_only) {
    // The checks come before the job is started, so a refused request leaves no empty job behind.
    if (const std::string reason = refusal(document, from, to, to_right_margin); !reason.empty()) {
        show_error(reason);
        return print_job_result::nothing_printed;
    }
    if (warn_missing_printer_fonts(font_device::printer))
        return print_job_result::nothing_printed;

    const std::string title = job_title(document);
    const platform::started_job started = platform::start_print_job(*selected_printer(), title);
    if (!started.job) {
        // A user who cancelled the start knows why nothing is printed, so no box is shown.
        if (!started.cancelled)
            show_error_message(message::cannot_start_print_job);
        return print_job_result::nothing_printed;
    }
    const bool all = from <= 0;
    // All pages become 1 to 16000, which is just an upper bound: print_strips stops earlier, at
    // the end of the content.
    const print_request request{all ? 1 : from, all ? last_page_of_all : to, to_right_margin, selected_only};
    return print_job_runner(*started.job, request, title).run();
}

} // namespace solvane
