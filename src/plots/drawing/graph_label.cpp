// Measures and draws the texts of plots.
#include "plots/drawing/graph_label.h"

#include "core/documents/draw_origin.h"
#include "equation/results/number_markup.h"
#include "graphics/draw/draw_text.h"
#include "graphics/fonts/font_styles.h"

#include <algorithm>

namespace solvane {
namespace {

// Measures a text once, when its label is built, then works out boxes for it around an anchor and
// draws it from the stored baseline. Measuring and drawing each hold a label_font with the same
// tag and size, since the stored numbers fit no other font. That guard notes the current size mode
// before changing it and puts it back on leaving, before its tag scope ends. A box has to come
// from a placing method before draw can use it.
class label_font {
public:
    label_font(font_tag tag, bool small) : tag_(tag), was_small_(!full_size_fonts_active()) { choose_size(small); }
    ~label_font() { choose_size(was_small_); }
    label_font(const label_font&) = delete;
    label_font& operator=(const label_font&) = delete;

private:
    static void choose_size(bool small) {
        if (small)
            use_subscript_size_fonts();
        else
            use_full_size_fonts();
    }

    font_scope tag_;
    bool was_small_;
};

} // namespace

plot_font_metrics measure_plot_font() {
    const label_font font(font_tag::constants, false);
    return {font_height(), font_char_width()};
}

graph_label::graph_label(std::string text, font_tag font, bool small, bool numeric)
    : text_(std::move(text)), font_(font), small_(small), numeric_(numeric) {
    const label_font chosen(font_, small_);
    if (numeric_)
        measure_number();
    else
        measure_text();
}

void graph_label::measure_text() {
    baseline_ = font_ascent();
    if (font_ == font_tag::rotated) {
        // The text runs upwards: its length is how high it stands, and its height how wide.
        width_ = text_height(text_);
        height_ = text_width(text_);
    } else {
        width_ = text_width(text_);
        height_ = font_height();
    }
}

// Digits reach neither below the line nor into the room for accents; a power of ten stands above them, and is
// followed by the gap that a unit would need.
void graph_label::measure_number() {
    const text_size size = measure_number_text(text_);
    const bool has_power = text_.ends_with(']');
    width_ = size.width - (has_power ? font_char_width() / 2 : 0);
    // Say ascent is 12, internal leading 3, descent 3 and the measured height 18: the digits are 9
    // high, so raised_ is 18 - 3 - 9 = 6, baseline_ 15 and height_ 16. Without a power raised_
    // stays 0 and height_ is 10.
    baseline_ = font_ascent() - font_internal_leading();
    if (has_power)
        raised_ = std::max(size.height - font_descent() - baseline_, 0);
    baseline_ += raised_;
    height_ = baseline_ + 1;
}

graph_label graph_label::number(double value, int precision, int exponential_threshold) {
    const std::string text = format_result_number(
        value,
        {.precision = precision, .exponential_threshold = exponential_threshold, .zero_threshold = max_zero_threshold});
    // An empty result still has to show as a number, so it becomes 0.
    return {text.empty() ? "0" : text, font_tag::constants, true, true};
}

graph_label graph_label::title(std::string_view text) {
    return {std::string(text), font_tag::variables, false, false};
}

graph_label graph_label::small_text(std::string_view text) {
    return {std::string(text), font_tag::variables, true, false};
}

graph_label graph_label::rotated_text(std::string_view text) {
    return {std::string(text), font_tag::rotated, true, false};
}

plot_box graph_label::centred_on(plot_point anchor) const {
    // The digits are centred, and a power of ten stands above them.
    const int left = clamp_to_drawing_range(anchor.x) - width_ / 2;
    // Halving only the digits' part keeps the anchor in their middle: with height_ 16, raised_ 6
    // and y 50, the box starts at 39 and the digits span 45 to 55.
    const int top = clamp_to_drawing_range(anchor.y) - (height_ - raised_) / 2 - raised_;
    return {left, top, left + width_, top + height_};
}

plot_box graph_label::left_of(plot_point anchor) const {
    // centred_on takes width_ / 2 off the left, so an odd width leaves its larger half on the
    // right: 15 splits into 7 and 8, and the box ends at the anchor.
    const int right_half = width_ - width_ / 2;
    return centred_on({anchor.x - right_half, anchor.y});
}

plot_box graph_label::right_of(plot_point anchor) const {
    const int left_half = width_ / 2;
    return centred_on({anchor.x + left_half, anchor.y});
}

plot_box graph_label::below(plot_point anchor) const {
    // The digits start at the anchor; a power of ten reaches raised_ above it.
    const int upper_half = (height_ - raised_) / 2;
    return centred_on({anchor.x, anchor.y + upper_half});
}

void graph_label::draw(const plot_box& area) const {
    const label_font chosen(font_, small_);
    if (numeric_) {
        draw_number_text(area.top + baseline_, area.left, text_);
        return;
    }
    if (font_ == font_tag::rotated)
        move_to_at_origin(area.bottom, area.left + baseline_);
    else
        move_to_at_origin(area.top + baseline_, area.left);
    text_at_origin(text_);
}

} // namespace solvane
