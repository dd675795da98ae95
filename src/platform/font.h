// Fonts: a description names one, and the desktop finds the nearest that it has when it is drawn.
#pragma once

#include "platform/geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace solvane::platform {

constexpr int normal_weight = 400;
constexpr int bold_weight = 700;

// A plain value: copy it freely. The fonts behind equal descriptions are cached and shared.
struct font {
    std::string face = "Arial"; // As documents store it. Text in the face "Symbol" is drawn as Greek and signs.
    int height = 13;            // Of the em square, in logical units: points * 96 / 72.
    int weight = normal_weight;
    bool italic = false;
    bool underline = false;
    bool strike_out = false;
    int rotation = 0; // Degrees, anticlockwise: 90 reads from the bottom upwards.
    // As fonts in documents and pictures number it. The text's bytes are letters of its code page (code_pages.h), and
    // Windows-1252 where it has none; the program's own text is of set 0. The face "Symbol" ignores it.
    int character_set = 0;

    bool operator==(const font&) const = default;
};

// In logical units; the same on every surface and at every zoom.
struct font_metrics {
    int height = 0; // ascent + descent
    int ascent = 0;
    int descent = 0;
    int internal_leading = 0; // The part of the height that exceeds the em square.
    int external_leading = 0; // The gap that the designer wants between lines.
    int average_width = 0;
};

[[nodiscard]] font_metrics measure_font(const font& face);

// Widths add up: a text is exactly as wide as its characters measured one by one.
[[nodiscard]] int measure_text(const font& face, std::string_view text);

// The pixels that a text's glyphs cover, from the left end of its baseline (rows grow downwards), where it is drawn.
// Slanted letters reach past their widths, and most letters stop short of them. A pixel that an outline only grazes,
// which smoothing leaves blank, is not counted. Empty for a text without ink, such as blanks.
[[nodiscard]] rect measure_ink(const font& face, std::string_view text);

struct font_face {
    std::string name;
    bool symbol = false; // Its characters are Greek letters and signs.
    bool fixed_pitch = false;
};

// Every face is scalable and prints as it shows. The faces that documents commonly name (Arial, Times New Roman,
// Courier New, Symbol, MS Sans Serif, MS Serif, System) are always listed: a stand-in draws them if need be.
[[nodiscard]] const std::vector<font_face>& font_faces();

} // namespace solvane::platform
