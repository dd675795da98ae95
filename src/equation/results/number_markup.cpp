// Number texts, and one walk through their markup that serves both measuring and drawing.
#include "equation/results/number_markup.h"

#include "core/base/number_text.h"
#include "core/base/text.h"
#include "core/documents/draw_origin.h"
#include "equation/edit/name_text.h"
#include "equation/layout/glyphs.h"
#include "eval/units/unit_systems.h"
#include "eval/values/checked_arithmetic.h"
#include "graphics/draw/draw_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace solvane {

namespace {

constexpr char raise_mark = '[';
constexpr char lower_mark = ']';
constexpr std::string_view all_marks = "\x1B[] -+";

// A minus, and the blank that stands in its place, in design units.
constexpr int sign_units = 6;

// Without its sign; empty when the number shows as a bare zero.
std::string magnitude_text(double x, const result_format_settings& format) {
    const real_text real = format_real(x, format.radix, format.precision, format.exponential_threshold,
                                       format.zero_threshold, format.trailing_zeros);
    if (real.digits.starts_with('0') && !real.digits.starts_with("0."))
        return {};
    return real.exponent == 0 ? real.digits : real.digits + format_text("%c10[%d]", times_mark, real.exponent);
}

std::string signed_text(double x, const result_format_settings& format, std::string_view no_sign) {
    const std::string magnitude = magnitude_text(x, format);
    if (magnitude.empty())
        return {};
    const bool negative = x < 0 && std::log10(-x) >= -format.zero_threshold;
    return std::string(negative ? "-" : no_sign) + magnitude;
}

void append_unit_factor(std::string_view name, double exponent, std::string& text) {
    text += times_mark;
    text += name;
    if (!nearly_equal(exponent, 1))
        text += format_text("[%g]", exponent);
}

struct sign_shape {
    void (*draw)(const sign_place&);
    int (*column_between)(int ink_end, int ink_start, const glyph_metrics& font);
};

constexpr sign_shape times_dot{draw_times_dot, times_dot_column};
constexpr sign_shape plus_sign{draw_plus_sign, plus_sign_column};

enum class pen_use { measuring, finding_ink, drawing };

// Walks a marked-up text from a point on its baseline, and draws it if asked to. A sign between two parts has a room
// of its own, but the glyphs on either side stop short of their widths by different amounts, so the sign is drawn in
// the middle of the gap that their ink leaves.
class markup_pen {
public:
    markup_pen(int baseline, int column, pen_use use, std::optional<int> ink_before = {})
        : baseline_(baseline), column_(column), use_(use), ink_end_(ink_before) {}

    void write(std::string_view text) {
        // An imaginary element brings a blank in place of its sign, which is not wanted after a sign or a gap.
        if (text.starts_with("- ")) {
            write_minus();
            text.remove_prefix(2);
        }
        while (!text.empty()) {
            if (text.starts_with("  "))
                text.remove_prefix(1);
            const std::size_t run = std::min(text.find_first_of(all_marks), text.size());
            if (run > 0)
                write_run(text.substr(0, run));
            else
                write_mark(text.front(), text.substr(1));
            text.remove_prefix(std::max<std::size_t>(run, 1));
        }
    }

    [[nodiscard]] int column() const { return column_; }
    [[nodiscard]] std::optional<int> ink_end() const { return ink_end_; }

    [[nodiscard]] int height() const {
        return raised_ascent_ == 0 ? full_.height : full_.descent + full_.height / 2 + raised_ascent_;
    }

private:
    [[nodiscard]] int row() const { return raised_ ? baseline_ - full_.height / 2 : baseline_; }

    // The name of a unit may hold Greek letters.
    void write_run(std::string_view run) {
        if (use_ == pen_use::drawing) {
            move_to_at_origin(row(), column_);
            draw_name_text(run);
        }
        if (const ink_span ink = use_ != pen_use::measuring ? name_text_ink(run) : ink_span{}; !ink.empty())
            ink_end_ = column_ + ink.right;
        column_ += name_text_width(run);
    }

    // Where the ink of the next run begins, past the blank that may stand before it; none when no run follows.
    [[nodiscard]] std::optional<int> next_ink(std::string_view rest, int column) const {
        const std::size_t blanks = std::min(rest.find_first_not_of(' '), rest.size());
        if (blanks > 0) {
            column += font_.units(sign_units);
            rest.remove_prefix(blanks);
        }
        const ink_span ink = name_text_ink(rest.substr(0, rest.find_first_of(all_marks)));
        return ink.empty() ? std::nullopt : std::optional<int>(column + ink.left);
    }

    void write_sign(const sign_shape& sign, int width, std::string_view rest) {
        if (use_ == pen_use::drawing)
            sign.draw({row(), sign_column(sign, width, next_ink(rest, column_ + width)), font_});
        column_ += width;
    }

    // In the middle of the gap between the inks on either side, where there are both, and never outside its room.
    [[nodiscard]] int sign_column(const sign_shape& sign, int width, std::optional<int> ink_after) const {
        if (!ink_end_ || !ink_after)
            return column_ + width / 2;
        return std::clamp(sign.column_between(*ink_end_, *ink_after, font_), column_, column_ + width - 1);
    }

    void write_minus() {
        const int width = font_.units(sign_units);
        if (use_ == pen_use::drawing)
            draw_minus_rule(row(), column_, column_ + width - 2, font_);
        ink_end_ = column_ + width - 1;
        column_ += width;
    }

    void raise() {
        if (!raised_)
            raised_.emplace(true);
        font_ = current_glyph_metrics();
        raised_ascent_ = font_.ascent;
    }

    void lower() {
        raised_.reset();
        font_ = full_;
        column_ += full_.width / 2;
    }

    void write_mark(char mark, std::string_view rest) {
        switch (mark) {
        case times_mark: return write_sign(times_dot, font_.width, rest);
        case '+': return write_sign(plus_sign, font_.units(sign_units) + 1, rest);
        case '-': return write_minus();
        case raise_mark: return raise();
        case lower_mark: return lower();
        default: column_ += font_.units(sign_units);
        }
    }

    int baseline_;
    int column_;
    pen_use use_;
    std::optional<int> ink_end_; // the column past the ink written so far
    glyph_metrics full_ = current_glyph_metrics();
    glyph_metrics font_ = full_;
    std::optional<font_size_scope> raised_;
    int raised_ascent_ = 0;
};

} // namespace

std::string format_result_number(double x, const result_format_settings& format) {
    return signed_text(x, format, "");
}

std::string format_element_number(double x, const result_format_settings& format) {
    return signed_text(x, format, " ");
}

complex_number apply_complex_tolerance(complex_number z, int tolerance) {
    const bool real_is_larger = std::abs(z.re) > std::abs(z.im);
    const double large = real_is_larger ? z.re : z.im;
    double& small = real_is_larger ? z.im : z.re;
    if (large != 0 && std::abs(small / large) < std::pow(10.0, -tolerance))
        small = 0;
    return z;
}

std::string result_units_text(const dimension_vector& dimensions) {
    std::string text;
    for (int base = 0; base < base_dimension_count; ++base) {
        if (dimensions.exponents[base] != 0)
            append_unit_factor(shown_base_unit(base), dimensions.exponents[base], text);
    }
    return text;
}

text_size measure_number_text(std::string_view text) {
    markup_pen pen(0, 0, pen_use::measuring);
    pen.write(text);
    return {pen.column(), pen.height()};
}

std::optional<int> number_text_ink_end(std::string_view text) {
    markup_pen pen(0, 0, pen_use::finding_ink);
    pen.write(text);
    return pen.ink_end();
}

std::optional<int> draw_number_text(int row, int column, std::string_view text, std::optional<int> ink_before) {
    markup_pen pen(row, column, pen_use::drawing, ink_before);
    pen.write(text);
    return pen.ink_end();
}

} // namespace solvane
