// The glyphs behind a font description. Measures come from the outlines, so they hold at every zoom and on paper.
#pragma once

#include "platform/font.h"

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QRectF>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace solvane::platform::qt {

// Fontconfig reads its configuration on the second thread while Qt starts, and Qt fills its font database there as
// soon as it has started: together they take most of the time before a window can show text.
void start_reading_font_configuration();
void start_filling_font_database();
// The first text measurement waits for that, rather than doing it again beside it.
void wait_for_font_database();

// The installed families that draw a stored face name, best first.
[[nodiscard]] QStringList families_for(std::string_view face);

// One face in one weight and slant, at any size.
class typeface {
public:
    [[nodiscard]] static typeface& of(const font& description);

    explicit typeface(const font& description);

    [[nodiscard]] font_metrics metrics(int height);
    [[nodiscard]] int width(int height, std::string_view text);
    [[nodiscard]] rect ink(int height, std::string_view text);
    // The text from (0, 0) on the baseline, `magnification` times its logical size.
    [[nodiscard]] std::vector<QGlyphRun> set(int height, std::string_view text, double magnification);
    // Letters of any script, given in Unicode, set as `set` sets text, with the glyphs that other faces lend; `width`
    // is told where they end.
    [[nodiscard]] std::vector<QGlyphRun> set_letters(int height, const QString& letters, double magnification,
                                                     double& width);

private:
    struct glyph {
        std::size_t source = 0; // Which of `sources_` has it.
        quint32 index = 0;
        double advance = 0; // In ems.
        QRectF ink;         // In ems, from the glyph's origin; rows grow downwards.
    };

    const glyph& glyph_for(char character);
    const QRawFont& sized_source(std::size_t source, double pixels);
    std::vector<double> positions(int height, std::string_view text);

    QFont font_;
    bool symbol_;
    int code_page_;                 // of the letters that the bytes of a text show
    std::vector<QRawFont> sources_; // The face itself, then those that lend what it lacks.
    std::array<std::optional<glyph>, 256> glyphs_;
    std::map<std::pair<std::size_t, double>, QRawFont> sized_sources_;
};

} // namespace solvane::platform::qt
