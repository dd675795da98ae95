// Drawing and measuring text in the font tags. Coordinates are the target's own: no region origin is added.
#pragma once

#include "graphics/fonts/font_tag.h"
#include "platform/geometry.h"

#include <string_view>

namespace solvane {

// The tag in which text is measured and runs are drawn. Setting gives the tag back.
font_tag set_current_font(font_tag tag);
[[nodiscard]] font_tag get_current_font();

// Makes a tag current until the end of the scope.
class font_scope {
public:
    explicit font_scope(font_tag tag) : previous_(get_current_font()) { set_current_font(tag); }
    ~font_scope() { set_current_font(previous_); }
    font_scope(const font_scope&) = delete;
    font_scope& operator=(const font_scope&) = delete;

private:
    font_tag previous_;
};

void set_text_position(int y, int x);
// A stack of text positions. Restoring from an empty one does nothing.
void save_text_output_position();
void restore_text_output_position();

// Draws at the text position in the current font, and moves the position past the text.
void draw_text_run(std::string_view text);

// Draws in the current colour with the baseline at y. The background shows through: erase first to draw again.
void draw_text(int x, int y, font_tag tag, std::string_view text);

// The width of a text in the current font; a result below 3 is made one larger, so an empty text is 1 wide.
[[nodiscard]] int text_width(std::string_view text);
// Where a text's glyphs leave ink in the current font, from the left end of its baseline; empty where they leave none.
[[nodiscard]] platform::rect text_ink(std::string_view text);
// The height of a text in the current font, made larger in the same way: a line of characters is as high as the font,
// and an empty text is 1 high. In the rotated font this is how wide the text stands on the page.
[[nodiscard]] int text_height(std::string_view text);

// The metrics of the current font.
[[nodiscard]] int font_height();
[[nodiscard]] int font_ascent();
[[nodiscard]] int font_descent();
[[nodiscard]] int font_internal_leading();
[[nodiscard]] int font_char_width();

// Forgets the cached metrics of the font tags; called when a font changes.
void invalidate_font_metrics();
// Forgets every metric measured, as the surfaces go.
void forget_measured_fonts();

} // namespace solvane
