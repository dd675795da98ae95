// One measured piece of text in a plot: a title, an axis label, a legend or a number.
#pragma once

#include "graphics/fonts/font_tag.h"
#include "plots/geometry/plot_point.h"

#include <string>
#include <string_view>

namespace solvane {

// The size of a character of the numbers' font at full size, from which the spacings of a plot are taken.
struct plot_font_metrics {
    int height = 0;
    int char_width = 0;
};

[[nodiscard]] plot_font_metrics measure_plot_font();

class graph_label {
public:
    static constexpr int usual_precision = 3;
    static constexpr int usual_threshold = 4; // the power of ten from which a number is in exponential form

    [[nodiscard]] static graph_label number(double value, int precision = usual_precision,
                                            int exponential_threshold = usual_threshold);
    [[nodiscard]] static graph_label title(std::string_view text);
    [[nodiscard]] static graph_label small_text(std::string_view text);
    // Reads from the bottom upwards.
    [[nodiscard]] static graph_label rotated_text(std::string_view text);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] int raised() const { return raised_; }

    // Each gives the area that the label covers when it is put there. They place the digits: a power of ten stands
    // above, so that numbers side by side keep one baseline.
    [[nodiscard]] plot_box centred_on(plot_point anchor) const;
    [[nodiscard]] plot_box left_of(plot_point anchor) const;
    [[nodiscard]] plot_box right_of(plot_point anchor) const;
    [[nodiscard]] plot_box below(plot_point anchor) const;

    // In the current colour, in an area that one of those gave.
    void draw(const plot_box& area) const;

private:
    graph_label(std::string text, font_tag font, bool small, bool numeric);
    void measure_text();
    void measure_number();

    std::string text_;
    font_tag font_;
    bool small_;
    bool numeric_;
    int width_ = 0;
    int height_ = 0;
    int baseline_ = 0; // from the top; from the left when rotated
    int raised_ = 0;   // of a power of ten, above the digits
};

} // namespace solvane
