// The measures of the current font, from which every size in a formula derives.
#pragma once

#include <algorithm>

namespace solvane {

struct glyph_metrics {
    // Signs are designed for a font of this height. They grow with a taller one, and never shrink.
    static constexpr int design_height = 16;

    int height = 0;
    int ascent = 0;
    int descent = 0;
    int width = 0; // of an average character

    // A design unit, and a length in design units as whole pixels.
    [[nodiscard]] double unit() const { return std::max(1.0, static_cast<double>(height) / design_height); }
    [[nodiscard]] int units(int count) const { return std::max(count, count * height / design_height); }

    // The thickness of a rule.
    [[nodiscard]] int rule() const { return std::max(1, height / (design_height + design_height / 4)); }

    // Where the rule that is drawn at a row or column begins, and its middle.
    [[nodiscard]] int rule_start(int position) const { return position - rule() / 2; }
    [[nodiscard]] double rule_middle(int position) const { return rule_start(position) + rule() / 2.0; }

    // How far above the baseline the fraction bar and the middle of every sign lie.
    [[nodiscard]] int axis() const { return (height + 2) / 4; }
};

[[nodiscard]] glyph_metrics current_glyph_metrics();

void select_font_size(bool reduced);

// Selects the full or the reduced size until the end of the scope.
class font_size_scope {
public:
    explicit font_size_scope(bool reduced);
    ~font_size_scope();
    font_size_scope(const font_size_scope&) = delete;
    font_size_scope& operator=(const font_size_scope&) = delete;

private:
    bool was_reduced_;
};

} // namespace solvane
