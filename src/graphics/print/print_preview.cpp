// The print preview: one page at a time, painted as for the printer and shown small.
#include "graphics/print/print_dialogs.h"

#include "core/base/busy.h"
#include "core/base/messages.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/documents/region_images.h"
#include "core/documents/repaint.h"
#include "core/documents/view.h"
#include "graphics/print/page_breaks.h"
#include "graphics/print/page_layout.h"
#include "graphics/print/page_painter.h"
#include "graphics/print/printer_setup.h"
#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/surface.h"

#include <algorithm>

namespace solvane {
namespace {

using namespace platform::controls;

// Shows one page of the current document at a reduced size and lets the user step through its
// pages and strips. The page is painted at full paper size into an offscreen image and scaled down
// whenever the dialog draws it, so the costly painting is done on opening and on turning. The
// position is a page and a strip, both counted from 1, from which the rows and columns to paint
// are worked out afresh. open_print_preview brings the page length up to date first, and
// afterwards restores the screen and, if asked, goes on to the Print dialog.
enum control_id {
    print_id = static_cast<int>(print_preview_control::print),
    left_strip_id = 5702,
    previous_page_id = static_cast<int>(print_preview_control::previous_page),
    next_page_id = static_cast<int>(print_preview_control::next_page),
    right_strip_id = 5705,
    page_image_id = 5706,
    page_number_id = static_cast<int>(print_preview_control::page_number),
};

constexpr platform::extent largest_image{620, 560};
// What the arrows, the buttons, the margins and the caption take around the page on the screen.
constexpr platform::extent preview_chrome{40, 150};
constexpr platform::color border_color{128, 128, 128};
constexpr platform::color guide_color{170, 200, 235};

// The largest size of the paper's shape that fits the room.
platform::extent fit_aspect(platform::extent paper, platform::extent room) {
    // The smaller scale wins, so that both sides fit. Paper of 800 by 1120 in a room of 620 by 560
    // allows 0.775 across and 0.5 down, and becomes 400 by 560.
    const double scale =
        std::min(static_cast<double>(room.width) / paper.width, static_cast<double>(room.height) / paper.height);
    return {static_cast<int>(paper.width * scale), static_cast<int>(paper.height * scale)};
}

// A small screen, or a large scale, gets a smaller page, so that the buttons below it stay in sight.
platform::extent room_for_image() {
    const platform::extent screen = platform::screen_size();
    // A screen of 640 by 480 leaves 600 by 330. The lower bound of 1 keeps the size positive on a
    // screen smaller than the controls around the page.
    return {std::clamp(screen.width - preview_chrome.width, 1, largest_image.width),
            std::clamp(screen.height - preview_chrome.height, 1, largest_image.height)};
}

platform::control arrow_button(int id, const char* path, const char* tip) {
    return icon_button(id, platform::icon().stroke(path, platform::ink::foreground, 2), tip);
}

class print_preview {
public:
    // The members are set in the order of their declaration, and the later ones use the earlier:
    // the image size needs the paper, and the position needs the pages and the strip count. The
    // preview opens at the view's page and the crosshair's strip, brought into range. The upper
    // bounds are raised to at least 1, because std::clamp needs a range that is not reversed.
    // Printing up to the right margin gives a single strip.
    print_preview()
        : paper_{physical_page_width(), physical_page_height()}, image_size_(fit_aspect(paper_, room_for_image())),
          pages_(document_page_range(this_document)),
          strip_count_(page_get_print_to_right_margin(this_document) ? 1 : page_strip_count(this_document)),
          page_(std::clamp(current_page_number(this_document), 1, std::max(pages_.last, 1))),
          strip_(std::clamp(page_strip_of_crosshair(this_document), 1, std::max(strip_count_, 1))) {}

    // False when there is no memory for the page.
    bool render_preview_page() {
        // Marks the program as busy while painting, which is what turn() looks at to ignore
        // clicks.
        const busy_section busy;
        image_ = platform::make_offscreen_surface(paper_);
        if (!image_)
            return false;
        // The image covers the whole sheet, so the painting starts at its corner.
        page_painter(page_painter::medium::preview, false).print_page(*image_, {}, shown_page());
        return true;
    }

    // True when the user goes on to print.
    bool run() { return platform::run_dialog(form(), std::bind_front(&print_preview::handle, this)) == print_id; }

private:
    [[nodiscard]] printed_page shown_page() const {
        const page_breaks breaks = page_breaks::of_current_document();
        // Each strip is worked out from the one before, so strip 3 takes three steps from an empty
        // one.
        page_strip strip;
        for (int count = 0; count < strip_; ++count)
            strip = next_page_strip(strip, page_get_print_to_right_margin(this_document));
        // The page runs from its own top to the next break, as in the print engine, so both cut
        // the document alike.
        const int top = breaks.top_of_page(page_);
        return {page_, top, breaks.next_page_break(top), strip};
    }

    platform::dialog_form form() {
        return {"Print Preview",
                column({
                    row({stretch(), arrow_button(previous_page_id, "M6 15 L12 9 L18 15", "Previous page"),
                         arrow_button(next_page_id, "M6 9 L12 15 L18 9", "Next page"), label("Page"),
                         label("").with_id(page_number_id).wide(3),
                         arrow_button(left_strip_id, "M15 6 L9 12 L15 18", "Page to the left"),
                         arrow_button(right_strip_id, "M9 6 L15 12 L9 18", "Page to the right"), stretch()}),
                    canvas(page_image_id, image_size_, [this](platform::surface& target) { paint(target); }),
                    button_row({button(print_id, "&Print..."), cancel_button("Close")}),
                })};
    }

    void paint(platform::surface& target) const {
        const platform::rect sheet = platform::rect_at({}, image_size_);
        // The image is missing if there was no memory when turning a page; the sheet then shows
        // just the guides and the border.
        if (image_)
            target.blit(sheet, *image_, platform::rect_at({}, paper_));
        // The guides go over the scaled page, and the border is drawn last so that they do not
        // cross it.
        draw_preview_guides(target);
        target.state.pen = {border_color};
        target.state.brush = platform::no_brush;
        target.rectangle(sheet);
    }

    // The four margins; the right one only on the strip that holds it.
    void draw_preview_guides(platform::surface& target) const {
        const page_strip strip = shown_page().strip;
        const platform::point corner = page_corner(strip);
        const int edge = page_get_right_edge_or_default();
        target.state.pen = {guide_color, 1, platform::pen_style::dot};
        for (const int column : {strip.left, edge}) {
            // Turns a column into a distance from the paper's left side and scales it to the
            // picture. With the corner at 50, a strip from 100 and column 300 that is 250, and on
            // paper 800 wide shown 400 wide it lands at 125. Multiplying before the integer
            // division keeps the precision.
            const int x = (corner.x + column - strip.left) * image_size_.width / paper_.width;
            if (column >= strip.left && column <= strip.right)
                target.line({x, 0}, {x, image_size_.height});
        }
        // Row 0 is the top of the page's content and page_length() its end, so these two lines
        // show the top and bottom margins.
        for (const int row : {0, page_length()}) {
            const int y = (corner.y + row) * image_size_.height / paper_.height;
            target.line({0, y}, {image_size_.width, y});
        }
    }

    // Disabling the buttons at both ends is what keeps page_ and strip_ in range, so it must
    // follow every change of them.
    void update_controls(platform::dialog& dialog) const {
        dialog.set_text(page_number_id, std::to_string(page_));
        dialog.set_enabled(previous_page_id, page_ > pages_.first);
        dialog.set_enabled(next_page_id, page_ < pages_.last);
        dialog.set_enabled(left_strip_id, strip_ > 1);
        dialog.set_enabled(right_strip_id, strip_ < strip_count_);
        // When the preview was opened from the Print dialog, that dialog is still waiting
        // underneath and the user prints from there.
        dialog.set_enabled(print_id, !print_dialog_is_open());
    }

    // The counter is page_ or strip_ itself, passed by reference, so one function serves both
    // directions of travel.
    void turn(platform::dialog& dialog, int& counter, int by) {
        // A long page lets clicks through while it is being painted.
        if (is_busy())
            return;
        // There is no range check here; update_controls has already disabled a button that would
        // lead outside.
        counter += by;
        render_preview_page();
        update_controls(dialog);
        // The new image is seen once the canvas is drawn again.
        dialog.repaint(page_image_id);
    }

    // Print closes the dialog with its own id, which run() compares with to tell it from Close.
    void handle(platform::dialog& dialog, const platform::dialog_event& event) {
        if (event.action == platform::dialog_action::opened)
            update_controls(dialog);
        else if (event.is_click(previous_page_id) || event.is_click(next_page_id))
            turn(dialog, page_, event.id == next_page_id ? 1 : -1);
        else if (event.is_click(left_strip_id) || event.is_click(right_strip_id))
            turn(dialog, strip_, event.id == right_strip_id ? 1 : -1);
        else if (event.is_click(print_id))
            dialog.close(print_id);
    }

    platform::extent paper_;
    platform::extent image_size_;
    page_range pages_;
    int strip_count_;
    int page_;
    int strip_;
    // The page at full paper size; each successful turn replaces it.
    std::unique_ptr<platform::surface> image_;
};

} // namespace

void open_print_preview() {
    if (!printer_available()) {
        show_error_message(message::printer_not_selected);
        return;
    }
    // Must come before the preview is built, since its constructor reads the page range and the
    // current page.
    page_update_page_length(this_document);
    print_preview preview;
    // The first page is painted before the dialog opens, so a lack of memory is reported without
    // showing an empty preview.
    if (!preview.render_preview_page()) {
        show_error_message(message::not_enough_memory);
        return;
    }
    const bool print = preview.run();
    // The regions were last laid out for paper.
    discard_all_region_images();
    // The images must be gone by now, or the repaint could reuse ones made for paper.
    repaint_current_document();
    // The Print dialog opens after the preview has closed. Cancelling it gives no argument, and
    // then nothing is posted.
    if (const std::optional<std::string> argument = print ? print_dialog() : std::nullopt)
        post_command(command_code::print, *argument);
}

} // namespace solvane
