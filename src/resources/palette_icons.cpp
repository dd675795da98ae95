// The pictures on the operator palette's buttons: small formulas, with the operator in the accent colour.

#include "resources/palette_icons.h"

#include "platform/encoding.h"

#include <algorithm>

namespace solvane {
namespace {

using platform::box_path;
using platform::circle_path;
using platform::icon;
using platform::icon_lettering;
using platform::ink;

// Draws the operator palette's buttons as tiny formulas. palette_icon finds the row for a picture
// and calls its function, which mostly starts from sign, the accent-coloured operator, and adds
// operands in the lettering styles defined here. greek_letter_icon and palette_set_icon work
// without the table: one turns a letter into UTF-8 text, the other draws a dot for each palette
// set. Sharing the styles and stroke widths keeps the buttons alike, so a change to one of them
// shows on many.
constexpr icon_lettering operand{.size = 17, .italic = true};
constexpr icon_lettering small_operand{.size = 12, .italic = true};
constexpr icon_lettering script{.size = 12, .bold = true, .italic = true, .paint = ink::accent};
constexpr icon_lettering limit{.size = 9, .italic = true};
constexpr double thin = 1.1;
constexpr double sign_stroke = 1.7;

icon sign(std::string path) {
    return icon().stroke(std::move(path), ink::accent, sign_stroke);
}

// The limits stand at x 20, to the right of the sign, so the path has to stay clear of that side;
// the two paths used end at 15 and 15.5.
icon with_limits(std::string path) {
    return sign(std::move(path)).text(20, 9, "n", limit).text(20, 21, "i", limit);
}

// The single limit goes below, on baseline 23.5, so the sign must be short: both paths end at y
// 15.
icon over_range(std::string path) {
    return sign(std::move(path)).text(12, 23.5, "i", limit);
}

icon matrix_icon() {
    icon picture = sign("M5.5 3 Q0.5 12 5.5 21 M18.5 3 Q23.5 12 18.5 21");
    // The four cells lie evenly about the centre 12,12. Across they run from 7.3 to 10.8 and from
    // 13.2 to 16.7, down from 6 to 10.5 and from 13.5 to 18.
    for (const double top : {6.0, 13.5}) {
        for (const double left : {7.3, 13.2})
            picture.fill(box_path(left, top, left + 3.5, top + 4.5));
    }
    return picture;
}

// The circle and the axes are joined into one path, so the grid takes a single thin, muted stroke
// and the curve stands out.
icon polar_icon() {
    return icon()
        .stroke(circle_path(12, 12, 9.5) + "M2.5 12 H21.5 M12 2.5 V21.5", ink::muted, thin)
        .stroke("M12 12 C15 9 16.5 14.5 12 15.5 C6 16 5.5 7 12 6.3 C16 6 18.5 9 19 12", ink::accent);
}

// The outline is one closed accent path; the thin lines across it, in two directions, give it the
// look of a curved sheet.
icon surface_icon() {
    return icon()
        .stroke("M2 16 C6 15 7 4 11 4 C15 4 17 13 22 13 L14 21 C10 21 8 16 2 16 Z", ink::accent)
        .stroke("M11 4 C11 10 9 15 7.5 17.3 M6.8 9.5 C11 8 13 17 18 17 M15.8 8.5 C15 13 13 17 11 20", ink::foreground,
                thin);
}

// Both rings are in one path and share a stroke of 1.3, thinner than sign_stroke, so that the
// inner ring stays open.
icon contour_icon() {
    return icon()
        .stroke(box_path(2.5, 2.5, 21.5, 21.5), ink::muted, thin)
        .stroke("M5.5 14 C5 8 11 4.5 16 5.8 C20.5 7.5 19 13 16 16 C12.5 19.5 6 19.5 5.5 14 Z "
                "M9.5 13 C9.5 10.5 12.5 8.5 14.5 9.5 C16.3 11 13.5 14.8 11.3 14.8 C10.2 14.8 9.5 14 9.5 13 Z",
                ink::accent, 1.3);
}

// As a pointer to a function, draw lets the table be constexpr while the icon itself is built on
// demand.
struct picture_row {
    palette_picture picture;
    icon (*draw)();
};

using enum palette_picture;

// The search takes the first match, so a picture should have one row. A row may use a plain
// lambda, or a named function where the drawing is longer.
constexpr picture_row pictures[] = {
    {definition,
     [] {
         return sign("M10 9.5 H20 M10 14.5 H20")
             .fill(circle_path(5.5, 9.5, 1.4) + circle_path(5.5, 14.5, 1.4), ink::accent);
     }},
    {evaluation, [] { return sign("M6 9.5 H18 M6 14.5 H18"); }},
    {global_definition, [] { return sign("M6 7.5 H18 M6 12 H18 M6 16.5 H18"); }},
    {bold_equals, [] { return icon().fill(box_path(5, 7, 19, 10.5) + box_path(5, 13.5, 19, 17), ink::accent); }},
    {less_equal, [] { return sign("M17 5 L7 10 L17 15 M7 19 H17"); }},
    {greater_equal, [] { return sign("M7 5 L17 10 L7 15 M7 19 H17"); }},
    {not_equal, [] { return sign("M6 9.5 H18 M6 14.5 H18 M15 5 L9 19"); }},
    {range,
     [] {
         return icon()
             .text(4.5, 16, "m", small_operand)
             .fill(circle_path(11.2, 15, 1.1) + circle_path(14.8, 15, 1.1), ink::accent)
             .text(20.5, 16, "n", small_operand);
     }},
    {square_root, [] { return sign("M2 13.5 L4.5 12 L7.5 20 L11 4.5 H22").text(16.5, 18, "x", operand); }},
    {parentheses, [] { return sign("M6 4 Q1 12 6 20 M18 4 Q23 12 18 20").text(12, 16, "x", operand); }},
    {magnitude, [] { return sign("M5 4 V20 M19 4 V20").text(12, 16, "x", operand); }},
    {power, [] { return icon().text(8.5, 19, "x", operand).text(17, 10.5, "y", script); }},
    {subscript, [] { return icon().text(8.5, 15, "x", operand).text(16.5, 20.5, "n", script); }},
    {conjugate, [] { return sign("M7.5 6.5 H17").text(12, 18.5, "z", operand); }},
    {line_break, [] { return sign("M20 5 V13 H14 M16.5 10.5 L14 13 L16.5 15.5").stroke("M3 13 H11 M7 9 V17"); }},
    {summation, [] { return with_limits("M15 4 H3.5 L10 12 L3.5 20 H15"); }},
    {product, [] { return with_limits("M2.5 4 H15.5 M5.5 4 V20 M12.5 4 V20"); }},
    {range_summation, [] { return over_range("M17 2.5 H7 L12.5 8.7 L7 15 H17"); }},
    {range_product, [] { return over_range("M5.5 2.5 H18.5 M8.5 2.5 V15 M15.5 2.5 V15"); }},
    {integral,
     [] {
         // The lower limit stands further left than the upper one, following the slant of the
         // integral sign.
         return sign("M13.5 3.5 C11 1 10 4 9.5 8 L8.5 16 C8 20 7 23 4.5 20.5")
             .text(18, 9, "b", limit)
             .text(14.5, 22, "a", limit);
     }},
    {derivative,
     [] { return sign("M4.5 12 H19.5").text(12, 10, "d", small_operand).text(12, 22.5, "dx", small_operand); }},
    {nth_derivative,
     [] {
         return sign("M3 12 H21")
             .text(10, 10, "d", small_operand)
             .text(16, 5.5, "n", limit)
             .text(9.5, 22.5, "dx", small_operand)
             .text(18, 19, "n", limit);
     }},
    {matrix, matrix_icon},
    {vectorize, [] { return sign("M3.5 6 H20 M17 3 L20 6 L17 9").text(12, 20, "f(v)", small_operand); }},
    {vector_sum, [] { return sign("M12 5.5 H3 L8 12 L3 18.5 H12").text(18, 17, "v", operand); }},
    {matrix_column,
     [] {
         return icon()
             .text(7.5, 20, "M", {.size = 15})
             .stroke("M16.5 3 L14 7 L16.5 11 M20 3 L22.5 7 L20 11", ink::accent);
     }},
    {transpose,
     [] { return icon().text(8.5, 20, "M", {.size = 15}).stroke("M15.5 4 H22.5 M19 4 V11.5", ink::accent); }},
    {cross_product,
     [] {
         return sign("M9.5 10 L14.5 15 M14.5 10 L9.5 15")
             .text(4, 15.5, "u", small_operand)
             .text(20, 15.5, "v", small_operand);
     }},
    {xy_plot, [] { return sign("M6.5 15 C9 1 12 7 13.5 11.5 C15.5 17.5 18.5 17 21 7").stroke("M3.5 3 V20.5 H21.5"); }},
    {polar_plot, polar_icon},
    {surface_plot, surface_icon},
    {contour_plot, contour_icon},
    {infinity,
     [] {
         return icon().stroke(
             "M12 12 C9 6.5 3.5 7.5 3.5 12 C3.5 16.5 9 17.5 12 12 C15 6.5 20.5 7.5 20.5 12 C20.5 16.5 15 17.5 12 12 Z");
     }},
};

// Greek letters take two bytes of UTF-8.
std::string greek_utf8(char letter) {
    // The two-byte form holds codes from 0x80 to 0x7FF, so the letter must map into that range.
    const char32_t code = platform::symbol_to_unicode(letter);
    // The shift binds tighter than the or: the first byte takes the bits above the low six, the
    // second those six. For alpha, 0x3B1, this gives 0xCE and 0xB1. The casts are needed because
    // braces do not allow narrowing to char.
    return {static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))};
}

} // namespace

icon palette_icon(palette_picture picture) {
    // A picture without a row gives an empty icon.
    const auto* row = std::ranges::find(pictures, picture, &picture_row::picture);
    return row != std::end(pictures) ? row->draw() : icon();
}

icon greek_letter_icon(char letter) {
    return icon().text(12, 17.5, greek_utf8(letter), {.size = 21});
}

// shown counts from 0; a value outside the range of count leaves all dots small and muted, and a
// count of 0 leaves just the arrows.
icon palette_set_icon(int shown, int count) {
    constexpr double pitch = 4.6;
    icon picture = icon().stroke("M7 4.5 L11.5 9 L7 13.5 M13 4.5 L17.5 9 L13 13.5", ink::foreground, sign_stroke);
    for (int set = 0; set < count; ++set) {
        // Centres the row of dots: with three sets the offsets from the middle are -4.6, 0 and
        // 4.6. Dividing by 2.0 keeps the half steps that an even count needs, so two sets lie at
        // -2.3 and 2.3.
        const double x = platform::icon_grid / 2.0 + (set - (count - 1) / 2.0) * pitch;
        // A large dot beside a small one takes 1.9 + 1.2 = 3.1 of the pitch of 4.6, so neighbours
        // do not touch.
        picture.fill(circle_path(x, 19.5, set == shown ? 1.9 : 1.2), set == shown ? ink::accent : ink::muted);
    }
    return picture;
}

} // namespace solvane
