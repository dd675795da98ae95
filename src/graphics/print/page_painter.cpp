// Draws the header, the regions and the footer of a page.
#include "graphics/print/page_painter.h"

#include "core/base/messages.h"
#include "core/documents/document.h"
#include "core/documents/draw_origin.h"
#include "core/documents/region_images.h"
#include "core/documents/repaint.h"
#include "core/documents/view.h"
#include "core/regions/region_list.h"
#include "core/tree/eqn_region.h"
#include "graphics/draw/draw_state.h"
#include "graphics/draw/draw_text.h"
#include "graphics/print/date_time.h"
#include "graphics/print/page_layout.h"
#include "graphics/print/printer_setup.h"
#include "platform/printer.h"
#include "platform/surface.h"

#include <algorithm>
#include <vector>

namespace solvane {
namespace {

// Paints a page as header, regions and footer, for the printer or the preview. Constructing a
// page_painter does the work needed once: it sets up the view, calculates waiting regions and
// discards stored region images. print_page then draws a single page, with a page_target pointing
// the shared draw_state at the surface for the length of that call. Positions are worked out on
// the paper and then shifted by the surface's corner.
header_footer_fields fields_of_page(int number) {
    const std::string name =
        doc_has_file_name(this_document) ? doc_file_name(this_document) : message_text(message::untitled);
    return {name, number, print_date_text(), print_time_text()};
}

int line_start(text_place place, int left, int right, int width) {
    if (place == text_place::left)
        return left;
    // With left 100, right 500 and a text 80 wide, a right-hand line starts at 420 and a centred
    // one at 260.
    return place == text_place::right ? right - width : (left + right) / 2 - width / 2;
}

// The three blocks start on the same line; the tallest of a header ends just above the page's first row.
void paint_header_footer(page_part part, platform::point surface_corner, int page_number) {
    const header_footer& texts = page_header_footer(this_document, part);
    if (!texts.is_printed())
        return;
    // Must be in force before the positions below are worked out, as they use the height, ascent
    // and descent of this font.
    const font_scope font(header_footer_font(part));
    const int column_zero = left_margin_logical() - surface_corner.x;
    const int left = column_zero + page_get_origin_x(this_document);
    // The texts are placed across the first strip whichever strip the page shows, and a right edge
    // beyond that strip is cut to it.
    const int right = column_zero + std::min(page_get_right_edge_or_default(), printable_width(0));
    const int top = top_margin_logical() - surface_corner.y;
    // A header is raised by its line count. With top 100, descent 3, line height 12 and three
    // lines, the baselines are 73, 85 and 97, so the last line ends at 100. A text with fewer
    // lines starts level with the others and ends higher. A footer starts one page length below
    // the top and grows downwards.
    const int first_baseline = part == page_part::header
                                   ? top - font_descent() - (texts.line_count() - 1) * font_height()
                                   : top + page_length() + font_ascent();
    const header_footer_fields fields = fields_of_page(page_number);
    set_draw_color(color_index::equation);
    for (const text_place place : text_places) {
        int baseline = first_baseline;
        for (const std::string& line : expand_header_footer_fields(texts.text(place), fields)) {
            draw_text(line_start(place, left, right, text_width(line)), baseline, header_footer_font(part), line);
            baseline += font_height();
        }
    }
}

// While one lives, the drawing layer draws on a page; on none, it draws where nothing is kept.
class page_target {
public:
    page_target(bool preview, platform::surface* surface) {
        draw_state.printing = true;
        draw_state.previewing = preview;
        (preview ? draw_state.preview_dc : draw_state.printer_dc) = surface;
        set_draw_color(color_index::equation);
    }

    ~page_target() {
        draw_state.printing = false;
        draw_state.previewing = false;
        // Both pointers are cleared, whichever was set, so that draw_state keeps no pointer to a
        // surface after the page is done.
        draw_state.printer_dc = nullptr;
        draw_state.preview_dc = nullptr;
        set_draw_color(color_index::equation);
    }

    page_target(const page_target&) = delete;
    page_target& operator=(const page_target&) = delete;
};

// The regions that painting would calculate, in the document's order.
std::vector<region_record*> regions_to_calculate(bool selected_only) {
    std::vector<region_record*> regions;
    for (region_record& region : regions_of(this_document)) {
        const eqn_region* equation = region.data.equation();
        if (equation != nullptr && equation->flags.needs_recalc && (region.selected || !selected_only))
            regions.push_back(&region);
    }
    return regions;
}

// Painting a region calculates it and all that comes before it, and lays it out for the page; here on a surface that
// keeps nothing, so that the pages are cut from regions of their printed size.
void calculate_regions(bool preview, bool selected_only) {
    // The pointers are gathered before any region is repainted and must stay valid until the loop
    // ends.
    const std::vector<region_record*> regions = regions_to_calculate(selected_only);
    if (regions.empty())
        return;
    // Made first and therefore destroyed last: the guards below it end while drawing is still
    // directed at the page.
    const page_target target(preview, nullptr);
    const saved_list_cursor cursor(this_document);
    const saved_draw_origin origin;
    const platform::saved_state saved(select_draw_target());
    for (region_record* region : regions) {
        rcbl_seek(this_document, region);
        repaint_current_region(this_document);
    }
}

void paint_regions(platform::surface& surface, platform::point corner, const printed_page& page, bool selected_only) {
    // The page's bottom and the strip's right are the first row and column outside it, while the
    // box takes the last ones inside: a page from 0 to 500 gives rows 0 to 499.
    const box area{page.top, page.strip.left, page.bottom - 1, page.strip.right - 1, page.top, page.strip.left};
    document_slot& document = document_at();
    document.visible_box = area;
    // Shifts the area so that its first row and column land on the corner: with area.top 800 and
    // corner.y 60 the shift is -740, and row 800 is drawn at 60.
    document.window_box = offset_box(corner.y - area.top, corner.x - area.left, area);

    // Restores the surface when the function ends. The footer is drawn next on the same surface,
    // outside this clip, and would be cut away if the clip stayed.
    const platform::saved_state saved(surface);
    surface.clip(platform::rect_at(corner, {page.strip.right - page.strip.left, page.bottom - page.top}));
    if (selected_only)
        repaint_marked_in_box(this_document, &area, false);
    else
        repaint_regions_in_box(this_document, &area, false);
}

} // namespace

// A default strip as `previous` gives the first one. With strips 600 wide and a right edge at 700,
// the strips are 0 to 600 and 600 to 700, and the next is empty, from 700 to 700.
page_strip next_page_strip(const page_strip& previous, bool to_right_margin) {
    const int right = printable_width(previous.right);
    return {previous.right, to_right_margin ? std::min(right, page_get_right_edge_or_default()) : right};
}

// The strips after the first are as wide as the printer can print, and so have no left margin.
platform::point page_corner(const page_strip& strip) {
    return {strip.left == 0 ? left_margin_logical() : selected_printer()->printable.left, top_margin_logical()};
}

page_painter::page_painter(medium target, bool selected_only) : medium_(target), selected_only_(selected_only) {
    update_print_date_time();
    push_view_for_picture({});
    // A printer must be selected, for the preview as well, since its settings are read here and in
    // page_corner.
    draw_state.color_printer = selected_printer()->color;
    // Comes after the view is pushed and before the images are discarded, so images stored while
    // calculating are dropped along with older ones.
    calculate_regions(medium_ == medium::preview, selected_only_);
    if (selected_only_)
        discard_marked_region_images();
    else
        discard_all_region_images();
}

page_painter::~page_painter() {
    pop_view_after_picture();
}

void page_painter::print_page(platform::surface& surface, platform::point surface_corner,
                              const printed_page& page) const {
    const page_target target(medium_ == medium::preview, &surface);
    // The corner is a place on the paper; taking off surface_corner turns it into a place on this
    // surface.
    const platform::point corner = page_corner(page.strip);
    paint_header_footer(page_part::header, surface_corner, page.number);
    paint_regions(surface, {corner.x - surface_corner.x, corner.y - surface_corner.y}, page, selected_only_);
    paint_header_footer(page_part::footer, surface_corner, page.number);
}

font_tag header_footer_font(page_part part) {
    return part == page_part::header ? font_tag::header : font_tag::footer;
}

int header_footer_line_height(page_part part) {
    // Selects the part's own font for the measurement, so the result does not depend on the font
    // in use at the call.
    const font_scope font(header_footer_font(part));
    return font_height();
}

} // namespace solvane
