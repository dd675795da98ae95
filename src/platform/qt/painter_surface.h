// The drawing primitives on a QPainter, shared by images and printer pages.
#pragma once

#include "platform/surface.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>
#include <optional>

namespace solvane::platform::qt {

// The painter is left untransformed, and this class works out the pixels ("dots") itself: that is what keeps rules and
// inverted areas exact.
class painter_surface : public surface {
public:
    // Paper takes places and widths as exactly as it can hold them, but cannot be read back. A proof is pixels placed
    // as on paper, where what a page cannot show is composed.
    enum class medium { pixels, paper, proof };

    void clip(const rect& area, clip_shape shape) override;
    void polyline(std::span<const point> points) override;
    void curve(std::span<const fine_point> points) override;
    void fill_tile(std::span<const fine_point> corners, color fill) override;
    void fill_curves(std::span<const std::vector<fine_point>> outlines, color fill) override;
    void polygon(std::span<const point> points) override;
    void polygons(std::span<const std::vector<point>> outlines) override;
    void rectangle(const rect& area) override;
    void ellipse(const rect& bounds) override;
    void arc(const rect& bounds, point start, point end, arc_shape shape) override;
    void text(point baseline, std::string_view characters) override;
    void draw_image(const rect& target, const image& picture) override;
    void blit(const rect& target, const surface& source, const rect& area) override;
    void draw_reading_back(const rect& device_area, const std::function<void(surface&)>& draw) override;

    // Lets the caller paint with Qt, clipped; it is told which dots `area` covers.
    void paint_with(const rect& area, const std::function<void(QPainter&, const QRectF&)>& paint);

    // Dots along one device unit.
    [[nodiscard]] double density() const { return density_; }

protected:
    painter_surface(medium kind, double density) : medium_(kind), density_(density), composing_density_(density) {}

    // The painter, about to be drawn with; null when there is nothing to draw on.
    [[nodiscard]] virtual QPainter* open_painter() = 0;
    // The painter is a new one, and lacks the clipping.
    void painter_changed() { clips_applied_ = false; }
    void set_density(double density) { density_ = density; }
    // A page composes what it cannot show in pixels of its printer's resolution, which its own need not be.
    void set_composing_density(double density) { composing_density_ = density; }
    // Dashes and hatches move with scrolled pixels, so that drawing one again hits the same dots.
    void shift_patterns(QPointF dots) { pattern_origin_ += dots; }
    void reset_state();
    // What a page does with `unseen_letters`.
    void lay_unseen_letters(const rect& area, int baseline, std::string_view letters);

private:
    struct clip_area {
        QRectF dots;
        clip_shape shape;
    };

    // What a page does with a line of text: it is read there, only seen there, or not there at all.
    enum class page_share { read, seen, none };

    void on_save() override;
    void on_restore() override;

    QPainter* ready_painter(raster_mode mode, bool smooth);
    void apply_clips(QPainter& painter);

    [[nodiscard]] QSizeF scale() const;
    [[nodiscard]] QPointF exact(fine_point place) const;
    [[nodiscard]] QPointF snapped(point place) const;
    [[nodiscard]] QRectF snapped(const rect& area) const;
    [[nodiscard]] QRectF all_dots() const;
    [[nodiscard]] QRectF clip_bounds() const;
    [[nodiscard]] page_share share_of_line(double baseline, const QRectF& ink) const;
    [[nodiscard]] QRectF dots_of(const rect& device_area) const;
    [[nodiscard]] bool places_exactly() const { return medium_ != medium::pixels; }
    [[nodiscard]] double thickness(int pen_width) const;
    [[nodiscard]] QPointF nib_offset() const;
    [[nodiscard]] QPolygonF pen_centres(std::span<const point> points) const;
    [[nodiscard]] QPolygonF pixel_centres(std::span<const fine_point> places) const;
    [[nodiscard]] QRectF pen_centres(const rect& bounds) const;
    [[nodiscard]] QColor shown(color value) const;
    [[nodiscard]] QPen stroking_pen() const;

    void rule(QPainter& painter, QPointF from, QPointF to);
    void rules(const QPolygonF& corners);
    void stroke(const QPolygonF& centres);
    void fill(const QPainterPath& shape, bool smooth);
    void hatch(QPainter& painter, const QPainterPath& shape);
    void fill_and_outline(const QPainterPath& shape, bool smooth = true);
    void stretch(const rect& target, const QImage& source, const QRectF& area);
    [[nodiscard]] std::optional<rect> compose_strip(const rect& strip, const std::function<void(surface&)>& draw);

    medium medium_;
    double density_;
    double composing_density_; // dots along one device unit of what `draw_reading_back` composes
    QPointF pattern_origin_;
    std::vector<clip_area> clips_;
    std::vector<std::size_t> saved_clip_counts_;
    bool clips_applied_ = false;
};

} // namespace solvane::platform::qt
