// Draws one page of the current document, for the printer and for the preview alike.
#pragma once

#include "graphics/fonts/font_tag.h"
#include "graphics/print/header_footer.h"
#include "platform/geometry.h"

namespace solvane {

namespace platform {
class surface;
}

// The columns of the worksheet that share pages: from `left` up to, but not with, `right`.
struct page_strip {
    int left = 0;
    int right = 0;
};

// The first strip, or the one after `previous`; cut at the right edge when printing stops there.
[[nodiscard]] page_strip next_page_strip(const page_strip& previous, bool to_right_margin);

struct printed_page {
    int number = 1;
    int top = 0;    // worksheet rows
    int bottom = 0; // the first row of the next page
    page_strip strip;
};

// Where the page's first row and column lie on the paper.
[[nodiscard]] platform::point page_corner(const page_strip& strip);

// While one lives, all drawing goes to pages, and the document's view is theirs.
class page_painter {
public:
    enum class medium { printer, preview };

    // Before any page is measured, what has not been calculated yet is calculated and laid out, as painting it does:
    // until then a result takes one line, and calculated on its own page it could grow up onto one already printed.
    page_painter(medium target, bool selected_only);
    ~page_painter();
    page_painter(const page_painter&) = delete;
    page_painter& operator=(const page_painter&) = delete;

    // `surface_corner` is where the surface's origin lies on the paper.
    void print_page(platform::surface& surface, platform::point surface_corner, const printed_page& page) const;

private:
    medium medium_;
    bool selected_only_;
};

[[nodiscard]] font_tag header_footer_font(page_part part);

// In document units.
[[nodiscard]] int header_footer_line_height(page_part part);

} // namespace solvane
