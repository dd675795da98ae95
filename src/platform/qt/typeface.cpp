// Finding, measuring and setting glyphs.
#include "platform/qt/typeface.h"

#include "platform/code_pages.h"
#include "platform/encoding.h"
#include "platform/qt/background.h"
#include "platform/qt/dispatch.h"
#include "platform/qt/toolkit.h"

#include <QFontDatabase>
#include <QSet>
#include <QTextLayout>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <climits>
#include <clocale>
#include <cmath>
#include <memory>
#include <optional>
#include <tuple>

namespace solvane::platform {

namespace {

// Outlines are measured at a size where rounding to pixels does not matter.
constexpr int reference_size = 2048;
constexpr int tallest_font = 10000;
constexpr std::size_t most_cached_sizes = 64;
// How far an outline may reach into a pixel before it counts as ink. Smoothing leaves a pixel that is only grazed
// blank, or nearly so, and glyphs are set to a quarter of a pixel.
constexpr double unseen_ink = 0.25;

// The average character is that of running text, blanks included. The spacing of formulas derives from it.
constexpr std::string_view common_characters = "etaoin shrdlu ";

constexpr std::string_view symbol_face = "Symbol";
constexpr const char* sans = "Liberation Sans";
constexpr const char* serif = "Liberation Serif";
constexpr const char* mono = "Liberation Mono";

struct stand_in {
    std::string_view face;
    const char* family;
    bool listed;
};

constexpr stand_in stand_ins[] = {
    {"Arial", sans, true},     {"MS Sans Serif", sans, true},
    {"System", sans, true},    {"Times New Roman", serif, true},
    {"MS Serif", serif, true}, {symbol_face, serif, true},
    {"Times", serif, false},   {"Tms Rmn", serif, false},
    {"Roman", serif, false},   {"Courier New", mono, true},
    {"Courier", mono, false},  {"Terminal", mono, false},
    {"Fixedsys", mono, false},
};

int sound_height(int height) {
    return std::clamp(height, 1, tallest_font);
}

// Of the letters of a description; the face Symbol has its own.
int code_page_of(const font& description) {
    if (same_ignoring_case(description.face, symbol_face))
        return windows_code_page;
    // A text is drawn a byte at a time, so a code page whose letters may take two bytes reads as the program's own.
    const std::optional<int> code_page = code_page_of_character_set(description.character_set);
    return code_page && !has_lead_bytes(*code_page) ? *code_page : windows_code_page;
}

std::vector<font_face> list_faces() {
    qt::ensure_application();
    qt::wait_for_font_database();
    std::vector<font_face> faces;
    for (const stand_in& entry : stand_ins) {
        if (entry.listed)
            faces.push_back({std::string(entry.face), entry.face == symbol_face, entry.family == mono});
    }
    for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) {
        // Qt adds the foundry in brackets where two have a face of one name.
        const std::string name = qt::program_text(family.section(" [", 0, 0));
        const bool known = std::ranges::any_of(faces, [&name](const font_face& face) { return face.name == name; });
        if (!known && QFontDatabase::isSmoothlyScalable(family))
            faces.push_back({name, false, QFontDatabase::isFixedPitch(family)});
    }
    std::ranges::sort(faces, {}, &font_face::name);
    return faces;
}

// The face alone, without those that lend it missing glyphs: `glyph_for` looks for them when a glyph is missing,
// and asking for the whole list of them at once is most of the cost of loading a face.
QFont without_stand_ins(QFont face) {
    face.setStyleStrategy(static_cast<QFont::StyleStrategy>(face.styleStrategy() | QFont::NoFontMerging));
    return face;
}

} // namespace

font_metrics measure_font(const font& face) {
    return qt::typeface::of(face).metrics(face.height);
}

int measure_text(const font& face, std::string_view text) {
    return qt::typeface::of(face).width(face.height, text);
}

rect measure_ink(const font& face, std::string_view text) {
    return qt::typeface::of(face).ink(face.height, text);
}

const std::vector<font_face>& font_faces() {
    static const std::vector<font_face> faces = list_faces();
    return faces;
}

namespace qt {

namespace {

std::shared_future<void>& font_database_filled() {
    static std::shared_future<void> filled;
    return filled;
}

} // namespace

void start_reading_font_configuration() {
    run_in_background([] {
        // Qt sets the program's locale while it starts, and the configuration has numbers to read.
        static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
        if (plain != nullptr)
            uselocale(plain);
        static_cast<void>(FcInit());
    });
}

void start_filling_font_database() {
    font_database_filled() = in_background([] { static_cast<void>(QFontDatabase::families()); });
}

void wait_for_font_database() {
    if (font_database_filled().valid())
        font_database_filled().wait();
}

namespace {

bool is_installed(std::string_view face) {
    static const QSet<QString> families = [] {
        wait_for_font_database();
        QSet<QString> names;
        // Qt adds the foundry in brackets where two have a face of one name.
        for (const QString& family : QFontDatabase::families())
            names.insert(family.section(" [", 0, 0).toCaseFolded());
        return names;
    }();
    return families.contains(display_text(face).toCaseFolded());
}

} // namespace

QStringList families_for(std::string_view face) {
    QStringList families;
    const auto* entry =
        std::ranges::find_if(stand_ins, [face](const stand_in& s) { return same_ignoring_case(s.face, face); });
    // An installed Symbol has its own code, whereas ours is mapped to Unicode. A face with a stand-in is left out
    // when it is missing: Qt would look for it among all the installed faces, as slowly as it loads one, only to take
    // the stand-in after all.
    if (!same_ignoring_case(face, symbol_face) && !face.empty() && (entry == std::end(stand_ins) || is_installed(face)))
        families << display_text(face);
    const char* family = entry == std::end(stand_ins) ? sans : entry->family;
    return families << family << (family == serif ? "DejaVu Serif" : "DejaVu Sans");
}

typeface& typeface::of(const font& description) {
    using cache = std::map<std::tuple<std::string, bool, bool, int>, std::unique_ptr<typeface>, std::less<>>;
    // Not destroyed at exit: Qt's font engines must not outlive Qt's own statics.
    static auto& typefaces = *new cache;
    // Text is measured run by run, and a text of equations changes between a few faces at every part: the faces
    // found last are found again without working out their code page and looking them up.
    struct found_face {
        std::string face;
        bool bold;
        bool italic;
        int character_set;
        typeface* found;
    };
    static auto& recent = *new std::array<std::optional<found_face>, 4>;
    static std::size_t next_recent = 0;
    const bool bold = description.weight > (normal_weight + bold_weight) / 2;
    for (const std::optional<found_face>& face : recent) {
        if (face && face->face == description.face && face->bold == bold && face->italic == description.italic &&
            face->character_set == description.character_set)
            return *face->found;
    }
    const auto remember = [&](typeface& found) -> typeface& {
        recent[next_recent] = {description.face, bold, description.italic, description.character_set, &found};
        next_recent = (next_recent + 1) % recent.size();
        return found;
    };
    const int code_page = code_page_of(description);
    const auto found = typefaces.find(std::tie(description.face, bold, description.italic, code_page));
    if (found != typefaces.end())
        return remember(*found->second);
    ensure_application();
    if (typefaces.empty()) {
        call_before_stop([] {
            recent = {};
            typefaces.clear();
        });
    }
    font plain = description;
    plain.weight = bold ? bold_weight : normal_weight;
    return remember(
        *(typefaces[{description.face, bold, description.italic, code_page}] = std::make_unique<typeface>(plain)));
}

typeface::typeface(const font& description)
    : font_(families_for(description.face), -1, description.weight, description.italic),
      symbol_(same_ignoring_case(description.face, symbol_face)), code_page_(code_page_of(description)) {
    wait_for_font_database();
    font_.setPixelSize(reference_size);
    font_.setHintingPreference(QFont::PreferVerticalHinting);
    font_.setStyleStrategy(static_cast<QFont::StyleStrategy>(QFont::NoSubpixelAntialias | QFont::ForceOutline));
    sources_.push_back(QRawFont::fromFont(without_stand_ins(font_)));
}

font_metrics typeface::metrics(int height) {
    height = sound_height(height);
    const double scale = static_cast<double>(height) / reference_size;
    const QRawFont& face = sources_.front();
    font_metrics result;
    result.ascent = static_cast<int>(std::ceil(face.ascent() * scale));
    result.descent = static_cast<int>(std::ceil(face.descent() * scale));
    result.height = result.ascent + result.descent;
    result.internal_leading = std::max(0, result.height - height);
    result.external_leading = std::max(0, qRound(face.leading() * scale));
    const double common_width = static_cast<double>(width(reference_size, common_characters)) * scale;
    result.average_width = std::max(1, qRound(common_width / common_characters.size()));
    return result;
}

int typeface::width(int height, std::string_view text) {
    std::int64_t sum = 0;
    for (const char character : text)
        sum += std::max(1, qRound(glyph_for(character).advance * sound_height(height)));
    return static_cast<int>(std::min<std::int64_t>(sum, INT_MAX / 2));
}

rect typeface::ink(int height, std::string_view text) {
    const std::vector<double> places = positions(height, text);
    const double em = sound_height(height);
    QRectF covered;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const QRectF& shape = glyph_for(text[i]).ink;
        if (!shape.isEmpty())
            covered |= QRectF(shape.x() * em + places[i], shape.y() * em, shape.width() * em, shape.height() * em);
    }
    if (covered.isEmpty())
        return {};
    return {static_cast<int>(std::floor(covered.left() + unseen_ink)),
            static_cast<int>(std::floor(covered.top() + unseen_ink)),
            static_cast<int>(std::ceil(covered.right() - unseen_ink)),
            static_cast<int>(std::ceil(covered.bottom() - unseen_ink))};
}

std::vector<QGlyphRun> typeface::set(int height, std::string_view text, double magnification) {
    const std::vector<double> places = positions(height, text);
    std::vector<QList<quint32>> indexes(sources_.size());
    std::vector<QList<QPointF>> points(sources_.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const glyph& shape = glyph_for(text[i]);
        indexes[shape.source] << shape.index;
        points[shape.source] << QPointF(places[i] * magnification, 0);
    }
    std::vector<QGlyphRun> runs;
    for (std::size_t source = 0; source < sources_.size(); ++source) {
        if (indexes[source].isEmpty() || !sources_[source].isValid())
            continue;
        QGlyphRun& run = runs.emplace_back();
        run.setRawFont(sized_source(source, sound_height(height) * magnification));
        run.setGlyphIndexes(indexes[source]);
        run.setPositions(points[source]);
    }
    return runs;
}

std::vector<QGlyphRun> typeface::set_letters(int height, const QString& letters, double magnification, double& width) {
    QTextLayout layout(letters, font_);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const double pixels = sound_height(height) * magnification;
    const double scale = pixels / reference_size;
    width = line.isValid() ? line.naturalTextWidth() * scale : 0;
    QList<QGlyphRun> runs = layout.glyphRuns();
    for (QGlyphRun& run : runs) {
        QRawFont sized = run.rawFont();
        sized.setPixelSize(pixels);
        QList<QPointF> places = run.positions();
        for (QPointF& place : places)
            place = QPointF(place.x() * scale, (place.y() - line.ascent()) * scale);
        run.setRawFont(sized);
        run.setPositions(places);
        // The layout's own bounds are those of the unscaled line; empty, they are measured from the glyphs as placed.
        run.setBoundingRect({});
    }
    return {runs.begin(), runs.end()};
}

// Each word fills exactly the whole units that it measures. Within it the glyphs keep their true spacing, and share
// the small difference evenly.
std::vector<double> typeface::positions(int height, std::string_view text) {
    std::vector<double> places;
    double word_start = 0;
    while (!text.empty()) {
        const std::string_view word = text.substr(0, std::max<std::size_t>(1, text.find(' ')));
        const int measured = width(height, word);
        double natural = 0;
        for (const char character : word)
            natural += glyph_for(character).advance * sound_height(height);
        const double slack = (measured - natural) / static_cast<double>(word.size());
        double x = word_start + slack / 2;
        for (const char character : word) {
            places.push_back(x);
            x += glyph_for(character).advance * sound_height(height) + slack;
        }
        word_start += measured;
        text.remove_prefix(word.size());
    }
    return places;
}

const typeface::glyph& typeface::glyph_for(char character) {
    std::optional<glyph>& known = glyphs_[static_cast<unsigned char>(character)];
    if (known)
        return *known;
    // A byte that the code page leaves unused shows nothing, as a control character does.
    const char32_t letter =
        symbol_ ? symbol_to_unicode(character) : code_page_letter(code_page_, character).value_or(U'\0');
    const QChar code(static_cast<char16_t>(letter));
    const QString text = code.category() == QChar::Other_Control ? QChar(' ') : code;
    glyph shape;
    shape.index = sources_.front().glyphIndexesForString(text).value(0);
    if (shape.index == 0) {
        // Laying the character out makes Qt look for a face that has it.
        QTextLayout layout(text, font_);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        if (const QGlyphRun run = layout.glyphRuns().value(0); !run.isEmpty()) {
            shape.source = static_cast<std::size_t>(std::ranges::find(sources_, run.rawFont()) - sources_.begin());
            if (shape.source == sources_.size())
                sources_.push_back(run.rawFont());
            shape.index = run.glyphIndexes().front();
        }
    }
    const auto advances = sources_[shape.source].advancesForGlyphIndexes({shape.index}, QRawFont::UseDesignMetrics);
    shape.advance = advances.value(0).x() / reference_size;
    const QRectF outline = sources_[shape.source].boundingRect(shape.index);
    shape.ink = {outline.topLeft() / reference_size, outline.size() / reference_size};
    return known.emplace(shape);
}

const QRawFont& typeface::sized_source(std::size_t source, double pixels) {
    if (sized_sources_.size() > most_cached_sizes)
        sized_sources_.clear();
    const auto [entry, is_new] = sized_sources_.try_emplace({source, pixels}, sources_[source]);
    if (is_new)
        entry->second.setPixelSize(pixels);
    return entry->second;
}

} // namespace qt

} // namespace solvane::platform
