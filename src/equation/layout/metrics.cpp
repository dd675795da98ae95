// Reading the current font's measures, and switching between its two sizes.
#include "equation/layout/metrics.h"

#include "graphics/draw/draw_text.h"
#include "graphics/fonts/font_styles.h"

namespace solvane {

glyph_metrics current_glyph_metrics() {
    return {font_height(), font_ascent(), font_descent(), font_char_width()};
}

void select_font_size(bool reduced) {
    if (reduced)
        use_subscript_size_fonts();
    else
        use_full_size_fonts();
}

font_size_scope::font_size_scope(bool reduced) : was_reduced_(!full_size_fonts_active()) {
    select_font_size(reduced);
}

font_size_scope::~font_size_scope() {
    select_font_size(was_reduced_);
}

} // namespace solvane
