// Lines, shapes, text and pictures on a QPainter.
#include "platform/qt/painter_surface.h"

#include "platform/qt/raster_surface.h"
#include "platform/qt/toolkit.h"
#include "platform/qt/typeface.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace solvane::platform::qt {

namespace {

// Qt's rasterizer works in fixed point, and so needs coordinates of a moderate size.
constexpr double farthest_dot = 1e6;
constexpr double thickest_pen = 2000;
constexpr double largest_em = 8000;
constexpr std::string_view unseen_letters_face = "DejaVu Sans";
// Glyphs stretched further than this one way are slivers that the glyph rasteriser cannot turn.
constexpr double most_distortion = 64;
constexpr double hatch_spacing = 8;
constexpr double paper_hairline = 0.5;
// Stroking one long path that crosses itself takes quadratic time.
constexpr qsizetype points_per_stroke = 64;
// What a page cannot show is composed in strips of at most this many dots, two at a time.
constexpr double most_dots_per_strip = 1 << 22;

// Lengths of ink and gap in turn, in pen widths.
QList<qreal> dash_pattern(pen_style style) {
    switch (style) {
    case pen_style::dash: return {7, 4};
    case pen_style::dot: return {2, 2};
    case pen_style::dash_dot: return {7, 3, 2, 3};
    case pen_style::dash_dot_dot: return {7, 3, 2, 3, 2, 3};
    default: return {};
    }
}

// The modes that need no reading back are drawn over what is there, in a colour of their own (`shown`).
QPainter::CompositionMode composition_for(raster_mode mode) {
    switch (mode) {
    case raster_mode::invert: return QPainter::RasterOp_NotDestination;
    case raster_mode::not_xor: return QPainter::RasterOp_NotSourceXorDestination;
    case raster_mode::exclusive_or: return QPainter::RasterOp_SourceXorDestination;
    case raster_mode::and_pen: return QPainter::RasterOp_SourceAndDestination;
    case raster_mode::or_pen: return QPainter::RasterOp_SourceOrDestination;
    case raster_mode::not_and: return QPainter::RasterOp_NotSourceOrNotDestination;
    case raster_mode::not_or: return QPainter::RasterOp_NotSourceAndNotDestination;
    case raster_mode::and_not_pen: return QPainter::RasterOp_NotSourceAndDestination;
    case raster_mode::or_not_pen: return QPainter::RasterOp_NotSourceOrDestination;
    case raster_mode::and_not_there: return QPainter::RasterOp_SourceAndNotDestination;
    case raster_mode::or_not_there: return QPainter::RasterOp_SourceOrNotDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

// The device units in which two pictures of one area differ, from the corner of the area; none where they agree.
// Only the colour counts: the raster operations leave the unused alpha byte as they please.
std::optional<rect> differing_units(const QImage& a, const QImage& b, double density) {
    constexpr QRgb colour_bits = 0x00FFFFFF;
    int left = a.width();
    int top = a.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < a.height(); ++y) {
        const auto* first = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* second = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (((first[x] ^ second[x]) & colour_bits) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    if (bottom < 0)
        return std::nullopt;
    return rect{static_cast<int>(std::floor(left / density)), static_cast<int>(std::floor(top / density)),
                static_cast<int>(std::ceil((right + 1) / density)),
                static_cast<int>(std::ceil((bottom + 1) / density))};
}

QRectF dots_at(const rect& device_area, double density) {
    return QTransform::fromScale(density, density).mapRect(QRectF(to_qt(device_area)));
}

Qt::FillRule qt_fill_rule(fill_rule rule) {
    return rule == fill_rule::winding ? Qt::WindingFill : Qt::OddEvenFill;
}

double ratio(int numerator, int denominator) {
    return denominator == 0 ? 0 : static_cast<double>(numerator) / denominator;
}

double within_reach(double dots) {
    return std::isnan(dots) ? 0 : std::clamp(dots, -farthest_dot, farthest_dot);
}

// The last place, not beyond `at`, where a pattern starts again.
double repeat_before(double at, double origin, double period) {
    return origin + std::floor((at - origin) / period) * period;
}

bool has_only_rules(std::span<const point> points) {
    return std::ranges::adjacent_find(points, [](point a, point b) { return a.x != b.x && a.y != b.y; }) ==
           points.end();
}

// Qt counts an ellipse's angles as if it were a circle.
double angle_on(const QRectF& bounds, QPointF towards) {
    const QPointF offset = towards - bounds.center();
    return qRadiansToDegrees(std::atan2(-offset.y() * bounds.width(), offset.x() * bounds.height()));
}

// Where a text's glyphs and rules leave ink, from the left end of its baseline. Blanks leave none, but part words.
QRectF ink_of(const std::vector<QGlyphRun>& runs, QRectF rules, const QRectF& cell) {
    for (const QGlyphRun& run : runs)
        rules |= run.boundingRect();
    return rules.isEmpty() ? cell : rules;
}

} // namespace

void painter_surface::clip(const rect& area, clip_shape shape) {
    clips_.push_back({snapped(area), shape});
    clips_applied_ = false;
}

void painter_surface::polyline(std::span<const point> points) {
    if (points.size() < 2 || state.pen.style == pen_style::none)
        return;
    if (!has_only_rules(points)) {
        stroke(pen_centres(points));
        return;
    }
    QPolygonF corners;
    for (const point corner : points)
        corners << snapped(corner) + nib_offset();
    rules(corners);
}

void painter_surface::curve(std::span<const fine_point> points) {
    if (points.size() < 2 || state.pen.style == pen_style::none)
        return;
    const double half = thickness(state.pen.width) / 2;
    const QPointF to_centre = nib_offset() + QPointF(half, half);
    QPolygonF centres;
    for (const fine_point& place : points)
        centres << exact(place) + to_centre;
    stroke(centres);
}

void painter_surface::fill_tile(std::span<const fine_point> corners, color fill) {
    QPainter* painter = ready_painter(raster_mode::copy, false);
    if (painter == nullptr)
        return;
    // A viewer smooths the edges of what is printed, and would show seams that nothing covers.
    if (places_exactly())
        painter->setPen(QPen(to_qt(fill), thickness(0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        painter->setPen(Qt::NoPen);
    painter->setBrush(to_qt(fill));
    painter->drawPolygon(pixel_centres(corners));
    painter->setBrush(Qt::NoBrush);
}

void painter_surface::fill_curves(std::span<const std::vector<fine_point>> outlines, color fill) {
    QPainterPath shape;
    for (const std::vector<fine_point>& outline : outlines) {
        shape.addPolygon(pixel_centres(outline));
        shape.closeSubpath();
    }
    if (QPainter* painter = ready_painter(raster_mode::copy, true))
        painter->fillPath(shape, to_qt(fill));
}

QPolygonF painter_surface::pixel_centres(std::span<const fine_point> places) const {
    const double half = thickness(1) / 2;
    QPolygonF centres;
    centres.reserve(static_cast<qsizetype>(places.size()));
    for (const fine_point& place : places)
        centres << exact(place) + QPointF(half, half);
    return centres;
}

void painter_surface::polygon(std::span<const point> points) {
    QPainterPath shape;
    shape.addPolygon(pen_centres(points));
    shape.closeSubpath();
    shape.setFillRule(qt_fill_rule(state.fill_rule));
    fill_and_outline(shape, state.pen.style != pen_style::none);
}

void painter_surface::polygons(std::span<const std::vector<point>> outlines) {
    QPainterPath shape;
    for (const std::vector<point>& outline : outlines) {
        shape.addPolygon(pen_centres(outline));
        shape.closeSubpath();
    }
    shape.setFillRule(qt_fill_rule(state.fill_rule));
    fill_and_outline(shape);
}

void painter_surface::rectangle(const rect& area) {
    const QRectF outer = snapped(area);
    if (outer.isEmpty())
        return;
    const bool outlined = state.pen.style != pen_style::none;
    const double edge = outlined ? std::min({thickness(1), outer.width(), outer.height()}) : 0;
    if (state.brush.style == brush_style::solid) {
        // Where pen and brush invert, the border must not be covered by both.
        const double inset = state.mode == raster_mode::copy ? 0 : edge;
        if (QPainter* painter = ready_painter(state.mode, false))
            painter->fillRect(outer.adjusted(inset, inset, -inset, -inset) & all_dots(), shown(state.brush.color));
    } else {
        QPainterPath shape;
        shape.addRect(outer);
        fill(shape, false);
    }
    if (!outlined)
        return;
    const QRectF border = outer.adjusted(0, 0, -edge, -edge).translated(nib_offset());
    if (border.width() > 0 || border.height() > 0)
        rules(QPolygonF(border));
    else
        rules(QPolygonF({border.topLeft(), border.topLeft() + QPointF(edge, 0)}));
}

void painter_surface::ellipse(const rect& bounds) {
    QPainterPath shape;
    shape.addEllipse(pen_centres(bounds));
    fill_and_outline(shape);
}

void painter_surface::arc(const rect& bounds, point start, point end, arc_shape shape) {
    constexpr double full_turn = 360;
    const QRectF box = pen_centres(bounds);
    const QPolygonF rays = pen_centres(std::array{start, end});
    const double from = angle_on(box, rays[0]);
    double sweep = angle_on(box, rays[1]) - from;
    if (sweep <= 0)
        sweep += full_turn;
    QPainterPath path;
    path.arcMoveTo(box, from);
    path.arcTo(box, from, sweep);
    if (shape == arc_shape::pie)
        path.lineTo(box.center());
    if (shape != arc_shape::open) {
        path.closeSubpath();
        fill_and_outline(path);
    } else if (QPainter* painter = ready_painter(state.mode, true)) {
        painter->strokePath(path, stroking_pen());
    }
}

void painter_surface::text(point baseline, std::string_view characters) {
    const font& face = state.font;
    const double magnification = scale().height() * density_;
    const double em = face.height * magnification;
    if (characters.empty() || em < 1 || em > largest_em || scale().isEmpty())
        return;
    QPainter* painter = ready_painter(raster_mode::copy, false);
    if (painter == nullptr)
        return;
    typeface& glyphs = typeface::of(face);
    const double width = glyphs.width(face.height, characters) * magnification;
    // A zoom's two factors differ a little through rounding, which must not distort the glyphs.
    const double distortion = std::clamp(scale().width() / scale().height(), 1 / most_distortion, most_distortion);
    QTransform place = QTransform::fromTranslate(snapped(baseline).x(), snapped(baseline).y());
    place.scale(std::abs(distortion - 1) < 0.02 ? 1 : distortion, 1).rotate(-face.rotation);
    painter->setTransform(place);
    const font_metrics line = glyphs.metrics(face.height);
    const QRectF cell(0, -line.ascent * magnification, width, line.height * magnification);
    if (state.text_background)
        painter->fillRect(cell, to_qt(*state.text_background));
    const std::vector<QGlyphRun> runs = glyphs.set(face.height, characters, magnification);
    // A text's rules are a sixteenth of its em thick; the strike-out stands a third of the em above the baseline.
    constexpr double ems_per_rule = 16;
    constexpr double ems_per_strike_out_height = 3;
    const double rule_width = std::max(1.0, std::round(em / ems_per_rule));
    const QRectF underline(0, rule_width, width, rule_width);
    const QRectF strike_out(0, -std::round(em / ems_per_strike_out_height), width, rule_width);
    QRectF rules;
    if (face.underline)
        rules |= underline;
    if (face.strike_out)
        rules |= strike_out;
    const QRectF ink = place.mapRect(ink_of(runs, rules, cell));
    // A rotated line runs down the page, and is cut by a break along its length.
    const double line_row = face.rotation == 0 ? place.dy() : ink.center().y();
    const page_share share = share_of_line(line_row, ink);
    if (share == page_share::none) {
        painter->setTransform({});
        return;
    }
    painter->setPen(to_qt(state.text_color));
    if (share == page_share::read) {
        for (const QGlyphRun& run : runs)
            painter->drawGlyphRun({}, run);
    } else {
        // The same shapes, but as outlines, which hold no letters to be read.
        QPainterPath outlines;
        for (const QGlyphRun& run : runs) {
            const QRawFont glyphs = run.rawFont();
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> places = run.positions();
            for (qsizetype i = 0; i < indexes.size(); ++i)
                outlines.addPath(glyphs.pathForGlyph(indexes[i]).translated(places[i]));
        }
        painter->fillPath(outlines, to_qt(state.text_color));
    }
    if (face.underline)
        painter->fillRect(underline, to_qt(state.text_color));
    if (face.strike_out)
        painter->fillRect(strike_out, to_qt(state.text_color));
    painter->setTransform({});
}

// The holes that `draw_reading_back` cuts are left out: a picture shows what lies under them.
QRectF painter_surface::clip_bounds() const {
    QRectF bounds = all_dots();
    for (const clip_area& area : clips_) {
        if (area.shape != clip_shape::outside_rectangle)
            bounds &= area.dots;
    }
    return bounds;
}

// A page's text is read as well as seen. A line that a page break cuts is drawn on both pages, but its words, its
// numbers and the letters of its signs are read on one only, the one whose rows hold its baseline; on the other its
// ink is only seen. Whatever the clipping hides entirely is not on the page at all, as when a region that runs over a
// page break is drawn on both pages, or a wide one on two strips.
painter_surface::page_share painter_surface::share_of_line(double baseline, const QRectF& ink) const {
    if (medium_ != medium::paper)
        return page_share::read;
    const QRectF shown = clip_bounds();
    const bool across = ink.left() < shown.right() && shown.left() < ink.right();
    if (across && shown.top() <= baseline && baseline < shown.bottom())
        return page_share::read;
    return ink.intersects(shown) ? page_share::seen : page_share::none;
}

// In ink that lets everything through: the letters are in the page's text, and nothing of them is seen. A face of
// their own leaves the glyphs that the page embeds for the text that shows as they were, and has every sign.
void painter_surface::lay_unseen_letters(const rect& area, int baseline, std::string_view letters) {
    font face = state.font;
    face.face = unseen_letters_face;
    const QRectF box = snapped(area);
    const double magnification = scale().height() * density_;
    const double em = face.height * magnification;
    if (letters.empty() || box.isEmpty() || em < 1 || em > largest_em)
        return;
    const QString text = QString::fromUtf8(letters.data(), static_cast<qsizetype>(letters.size()));
    double width = 0;
    const std::vector<QGlyphRun> runs = typeface::of(face).set_letters(face.height, text, magnification, width);
    if (width <= 0)
        return;
    // Stretched across the sign, so that a reader of the text finds it between its neighbours.
    const double baseline_dots = snapped(point{area.left, baseline}).y();
    const QTransform place = QTransform::fromTranslate(box.left(), baseline_dots).scale(box.width() / width, 1);
    // A sign is read with the line that it stands in. A tall one cut by a page break shows on both pages, but its
    // letters lie on its baseline: on the other page they would be read above the header or below the footer.
    QPainter* painter =
        share_of_line(baseline_dots, box) == page_share::read ? ready_painter(raster_mode::copy, false) : nullptr;
    if (painter == nullptr)
        return;
    painter->setTransform(place);
    painter->setPen(Qt::transparent);
    for (const QGlyphRun& run : runs)
        painter->drawGlyphRun({}, run);
    painter->setTransform({});
}

void painter_surface::draw_image(const rect& target, const image& picture) {
    if (!picture.empty())
        stretch(target, to_qt(picture), QRectF(0, 0, picture.width, picture.height));
}

void painter_surface::blit(const rect& target, const surface& source, const rect& area) {
    const auto* raster = dynamic_cast<const raster_surface*>(&source);
    if (raster == nullptr) {
        surface::blit(target, source, area);
        return;
    }
    const QRectF dots = QTransform::fromScale(raster->density(), raster->density()).mapRect(QRectF(to_qt(area)));
    if (raster == this)
        stretch(target, raster->pixels().copy(dots.toRect()), QRectF({}, dots.size()));
    else
        stretch(target, raster->pixels(), dots);
}

// The vector drawing leaves out what was composed, so that nothing is drawn twice there. The strips overlap: a viewer
// smooths the edges of images and clips, and would show a seam where two of them only met.
void painter_surface::draw_reading_back(const rect& device_area, const std::function<void(surface&)>& draw) {
    constexpr int overlap = 1;
    const rect area = intersected(normalized(device_area), rect_at({}, size()));
    if (medium_ != medium::paper || area.empty()) {
        draw(*this);
        return;
    }
    const int strip_height = std::max(
        1, static_cast<int>(most_dots_per_strip / (std::ceil(area.width() * composing_density_) * composing_density_)));
    std::vector<rect> composed;
    for (int top = area.top; top < area.bottom; top += strip_height) {
        const rect strip{area.left, std::max(area.top, top - overlap), area.right,
                         std::min(area.bottom, top + strip_height + overlap)};
        if (const std::optional<rect> part = compose_strip(strip, draw))
            composed.push_back(*part);
    }
    save();
    for (const rect& part : composed)
        clips_.push_back({dots_of(part), clip_shape::outside_rectangle});
    clips_applied_ = false;
    draw(*this);
    restore();
}

// Draws the strip twice in pixels, once as it is and once as the page would show it, and puts on the page the part
// where they differ, which it gives back.
std::optional<rect> painter_surface::compose_strip(const rect& strip, const std::function<void(surface&)>& draw) {
    raster_surface proof(strip.size(), composing_density_, white, medium::proof);
    raster_surface page(strip.size(), composing_density_, white, medium::paper);
    for (raster_surface* pixels : {&proof, &page}) {
        pixels->state = state;
        point& origin = pixels->state.mapping.viewport_origin;
        origin = {origin.x - strip.left, origin.y - strip.top};
        draw(*pixels);
    }
    const std::optional<rect> differing = differing_units(proof.pixels(), page.pixels(), composing_density_);
    QPainter* painter = differing ? ready_painter(raster_mode::copy, false) : nullptr;
    if (painter == nullptr)
        return std::nullopt;
    const rect part = rect_at({strip.left + differing->left, strip.top + differing->top}, differing->size());
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->setRenderHint(QPainter::LosslessImageRendering);
    painter->drawImage(dots_of(part), proof.pixels(), dots_at(*differing, composing_density_));
    return part;
}

void painter_surface::paint_with(const rect& area, const std::function<void(QPainter&, const QRectF&)>& paint) {
    if (QPainter* painter = ready_painter(raster_mode::copy, true)) {
        painter->save();
        paint(*painter, snapped(area));
        painter->restore();
    }
}

void painter_surface::reset_state() {
    while (!saved_clip_counts_.empty())
        restore();
    state = {};
    clips_.clear();
    clips_applied_ = false;
}

void painter_surface::on_save() {
    saved_clip_counts_.push_back(clips_.size());
}

void painter_surface::on_restore() {
    if (clips_.size() != saved_clip_counts_.back())
        clips_applied_ = false;
    clips_.resize(saved_clip_counts_.back());
    saved_clip_counts_.pop_back();
}

QPainter* painter_surface::ready_painter(raster_mode mode, bool smooth) {
    // Paper cannot be read back: a picture that needs it is composed in pixels (`draw_reading_back`), and what
    // inverts is an editing mark, which has no place there.
    if (mode == raster_mode::leave || (medium_ == medium::paper && reads_what_is_there(mode)))
        return nullptr;
    QPainter* painter = open_painter();
    if (painter == nullptr)
        return nullptr;
    if (!clips_applied_)
        apply_clips(*painter);
    if (medium_ != medium::paper)
        painter->setCompositionMode(composition_for(mode));
    painter->setRenderHint(QPainter::Antialiasing, smooth && mode == raster_mode::copy);
    return painter;
}

void painter_surface::apply_clips(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(all_dots().toAlignedRect());
    for (const clip_area& area : clips_) {
        if (area.shape == clip_shape::rectangle) {
            painter.setClipRect((area.dots & all_dots()).toRect(), Qt::IntersectClip);
            continue;
        }
        QPainterPath path;
        if (area.shape == clip_shape::ellipse) {
            path.addEllipse(area.dots);
        } else {
            path.addRect(all_dots());
            path.addRect(area.dots & all_dots());
        }
        painter.setClipPath(path, Qt::IntersectClip);
    }
    clips_applied_ = true;
}

QSizeF painter_surface::scale() const {
    const mapping& map = state.mapping;
    return {std::abs(ratio(map.viewport_extent.width, map.window_extent.width)),
            std::abs(ratio(map.viewport_extent.height, map.window_extent.height))};
}

QPointF painter_surface::exact(fine_point place) const {
    const fine_point device = state.mapping.to_fine_device(place);
    return {within_reach(device.x * density_), within_reach(device.y * density_)};
}

QPointF painter_surface::snapped(point place) const {
    if (places_exactly())
        return exact({static_cast<double>(place.x), static_cast<double>(place.y)});
    const point device = state.mapping.to_device(place);
    return {within_reach(std::round(device.x * density_)), within_reach(std::round(device.y * density_))};
}

QRectF painter_surface::snapped(const rect& area) const {
    return QRectF(snapped(point{area.left, area.top}), snapped(point{area.right, area.bottom})).normalized();
}

QRectF painter_surface::all_dots() const {
    return {0, 0, std::ceil(size().width * density_), std::ceil(size().height * density_)};
}

QRectF painter_surface::dots_of(const rect& device_area) const {
    return dots_at(device_area, density_);
}

double painter_surface::thickness(int pen_width) const {
    // The margin keeps a zoom of 199.8 % from getting the pen of 100 %.
    const double dots =
        std::min(pen_width * (scale().width() + 0.02 * std::min(1.0, scale().width())) * density_, thickest_pen);
    if (places_exactly())
        return std::max(paper_hairline * density_, pen_width * scale().width() * density_);
    return std::max({1.0, std::floor(density_), std::floor(dots)});
}

// From the corner of a logical pixel to the corner of the pen's square, which is centred on that pixel.
QPointF painter_surface::nib_offset() const {
    const double offset = (thickness(1) - thickness(state.pen.width)) / 2;
    const double placed = places_exactly() ? offset : std::floor(offset);
    return {placed, placed};
}

QPolygonF painter_surface::pen_centres(std::span<const point> points) const {
    const double half = thickness(state.pen.width) / 2;
    const QPointF to_centre = state.pen.style == pen_style::none ? QPointF() : nib_offset() + QPointF(half, half);
    QPolygonF centres;
    centres.reserve(static_cast<qsizetype>(points.size()));
    for (const point place : points)
        centres << exact({static_cast<double>(place.x), static_cast<double>(place.y)}) + to_centre;
    return centres;
}

QRectF painter_surface::pen_centres(const rect& bounds) const {
    const QRectF outer = snapped(bounds);
    const double inset =
        state.pen.style == pen_style::none ? 0 : std::min({thickness(1), outer.width(), outer.height()}) / 2;
    return outer.adjusted(inset, inset, -inset, -inset);
}

QColor painter_surface::shown(color value) const {
    switch (state.mode) {
    case raster_mode::not_copy: return to_qt(color::from_packed(~value.packed()));
    case raster_mode::black: return to_qt(black);
    case raster_mode::white: return to_qt(white);
    default: return to_qt(value);
    }
}

QPen painter_surface::stroking_pen() const {
    if (state.pen.style == pen_style::none)
        return Qt::NoPen;
    QPen result(shown(state.pen.color), thickness(state.pen.width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (state.pen.style != pen_style::solid) {
        result.setDashPattern(dash_pattern(state.pen.style));
        result.setCapStyle(Qt::FlatCap);
    }
    return result;
}

// `from` and `to` are corners of the pen's square. The square at `to` is left out, unless the pen is a wide one.
void painter_surface::rule(QPainter& painter, QPointF from, QPointF to) {
    const double nib = thickness(state.pen.width);
    const bool horizontal = from.y() == to.y();
    const double start = horizontal ? from.x() : from.y();
    const double stop = horizontal ? to.x() : to.y();
    const double cap = state.pen.width > 1 && state.mode == raster_mode::copy ? nib : 0;
    const double first = std::max(0.0, start <= stop ? start : stop + nib - cap);
    const double last =
        std::min(horizontal ? all_dots().width() : all_dots().height(), start <= stop ? stop + cap : start + nib);
    const auto paint = [&](double a, double b) {
        if (a < b)
            painter.fillRect(horizontal ? QRectF(a, from.y(), b - a, nib) : QRectF(from.x(), a, nib, b - a),
                             shown(state.pen.color));
    };
    const QList<qreal> pattern = dash_pattern(state.pen.style);
    if (pattern.isEmpty()) {
        paint(first, last);
        return;
    }
    // Dashes are counted from one origin, so that a rule drawn in pieces has no seams.
    const double period = std::accumulate(pattern.begin(), pattern.end(), 0.0) * nib;
    double at = repeat_before(first, horizontal ? pattern_origin_.x() : pattern_origin_.y(), period);
    for (qsizetype i = 0; at < last; i = (i + 2) % pattern.size()) {
        paint(std::max(at, first), std::min(at + pattern[i] * nib, last));
        at += (pattern[i] + pattern[i + 1]) * nib;
    }
}

void painter_surface::rules(const QPolygonF& corners) {
    if (QPainter* painter = ready_painter(state.mode, false)) {
        for (qsizetype i = 1; i < corners.size(); ++i)
            rule(*painter, corners[i - 1], corners[i]);
    }
}

void painter_surface::stroke(const QPolygonF& centres) {
    QPainter* painter = ready_painter(state.mode, true);
    if (painter == nullptr)
        return;
    QPen pen = stroking_pen();
    const bool smoothed_pixels = medium_ == medium::pixels && state.mode == raster_mode::copy;
    // One dot is a good line once it is smoothed, and much quicker to draw than any wider one.
    if (smoothed_pixels && state.pen.width == 0)
        pen.setWidthF(1);
    const qsizetype piece = smoothed_pixels ? points_per_stroke : centres.size();
    double stroked = 0;
    for (qsizetype first = 0; first + 1 < centres.size(); first += piece - 1) {
        const qsizetype count = std::min(piece, centres.size() - first);
        if (state.pen.style != pen_style::solid) {
            pen.setDashOffset(stroked / pen.widthF());
            for (qsizetype i = first + 1; i < first + count; ++i)
                stroked += QLineF(centres[i - 1], centres[i]).length();
        }
        painter->setPen(pen);
        painter->drawPolyline(centres.data() + first, static_cast<int>(count));
    }
}

void painter_surface::fill(const QPainterPath& shape, bool smooth) {
    QPainter* painter = state.brush.style == brush_style::none ? nullptr : ready_painter(state.mode, smooth);
    if (painter == nullptr)
        return;
    if (state.brush.style == brush_style::solid)
        painter->fillPath(shape, shown(state.brush.color));
    else
        hatch(*painter, shape);
}

// Qt's own hatch brushes are made of dots, and would be far too fine on a dense screen or on paper.
void painter_surface::hatch(QPainter& painter, const QPainterPath& shape) {
    const brush_style style = state.brush.style;
    const double step = hatch_spacing * density_;
    const QRectF area = shape.boundingRect() & all_dots();
    const double left = repeat_before(area.left(), pattern_origin_.x(), step);
    const double top = repeat_before(area.top(), pattern_origin_.y(), step);
    const double height = std::ceil((area.bottom() - top) / step) * step;
    QList<QLineF> lines;
    for (double y = top; y < area.bottom(); y += step) {
        if (style == brush_style::horizontal || style == brush_style::cross)
            lines << QLineF(left, y, area.right(), y);
    }
    for (double x = left - height; x < area.right(); x += step) {
        if (style == brush_style::vertical || style == brush_style::cross)
            lines << QLineF(x, top, x, top + height);
        if (style == brush_style::falling_diagonal || style == brush_style::diagonal_cross)
            lines << QLineF(x, top, x + height, top + height);
        if (style == brush_style::rising_diagonal || style == brush_style::diagonal_cross)
            lines << QLineF(x, top + height, x + height, top);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.setPen(QPen(shown(state.brush.color), thickness(0)));
    painter.drawLines(lines);
    painter.restore();
}

void painter_surface::fill_and_outline(const QPainterPath& shape, bool smooth) {
    fill(shape, smooth);
    if (QPainter* painter = state.pen.style != pen_style::none ? ready_painter(state.mode, true) : nullptr)
        painter->strokePath(shape, stroking_pen());
}

void painter_surface::stretch(const rect& target, const QImage& source, const QRectF& area) {
    QPainter* painter = ready_painter(raster_mode::copy, false);
    const QRectF dots(snapped(point{target.left, target.top}), snapped(point{target.right, target.bottom}));
    const QRectF upright = dots.normalized();
    if (painter == nullptr || upright.isEmpty() || area.isEmpty())
        return;
    const bool shrinks =
        medium_ == medium::pixels && upright.width() < area.width() - 1 && upright.height() < area.height() - 1;
    // Enlarged by a whole factor, a picture keeps its square pixels.
    const bool whole_factor =
        std::fmod(upright.width(), area.width()) == 0 && std::fmod(upright.height(), area.height()) == 0;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, !whole_factor);
    // A PDF would otherwise hold it as a JPEG, which smudges line art.
    painter->setRenderHint(QPainter::LosslessImageRendering);
    if (!shrinks && dots == upright) {
        painter->drawImage(upright, source, area);
        return;
    }
    QImage part = source.copy(area.toRect()).mirrored(dots.width() < 0, dots.height() < 0);
    // The painter only samples four pixels, and would lose thin lines.
    if (shrinks)
        part = part.scaled(upright.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter->drawImage(upright, part);
}

} // namespace solvane::platform::qt
