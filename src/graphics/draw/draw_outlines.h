// Shapes that are finer than the pixel grid, for signs that must stay handsome at any zoom and on paper.
// They are filled in the current colour, and the region origin is added.
#pragma once

#include "graphics/draw/draw_shapes.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace solvane {

// The pixel at row r and column c reaches from (c, r) to (c + 1, r + 1).
struct fine_point {
    double x = 0;
    double y = 0;
};

// A point on the centre line of a stroke, and how wide the stroke is there.
struct stroke_point {
    fine_point at;
    double width = 0;
};

void fill_outline(std::span<const fine_point> outline);

// A smooth stroke of varying width. Draw the two sides of a sharp corner as two strokes.
void fill_stroke(std::span<const stroke_point> centre_line);
void fill_stroke(fine_point from, fine_point to, double width);

void fill_disc(fine_point centre, double radius);

// Gives the shapes filled within its scope the letters of the sign that they draw, in UTF-8, so that the text of a page
// holds the sign where it is seen, for a reader who searches the page or copies from it. The letters are laid across
// the ink on the baseline at row `baseline` of the draw origin, in the current font; the screen has no use for them. A
// sign drawn within another's scope is a part of that one, and adds no letters of its own. A sign that belongs to
// what follows it, as a number's own minus does, names the column where that begins (`joined_at`): its letters reach
// there, so that the reader takes the two for one word.
class sign_letters {
public:
    sign_letters(std::string_view letters, int baseline, std::optional<int> joined_at = {});
    ~sign_letters();
    sign_letters(const sign_letters&) = delete;
    sign_letters& operator=(const sign_letters&) = delete;

private:
    bool outermost_;
    std::string letters_;
    int baseline_;
    std::optional<int> joined_at_;
};

// A rule or a block: whole pixels, never smoothed.
void fill_block(const draw_rect& area);
void fill_block(const draw_rect& area, color_value color);

// A straight stroke of a sign, such as the bar of a fraction. In a view that shows a document unit as a pixel or more
// it is a block; a smaller view would round it up to whole pixels, far darker than the letters beside it, and so it
// is smoothed there at its own weight.
void fill_sign_block(const draw_rect& area);

// The bars of one sign, one above another from the top, as `fill_sign_block` each. Where a small view would put two
// of them on neighbouring rows of pixels, or on the same one, so that "=" would read as a minus, the lower
// ones move down until a row of pixels is clear between each two.
void fill_sign_bars(std::span<const draw_rect> bars);

} // namespace solvane
