// A surface that keeps its pixels: an off-screen bitmap, or the backing image of a window.
#pragma once

#include "platform/qt/painter_surface.h"

#include <QImage>

namespace solvane::platform::qt {

class raster_surface final : public painter_surface {
public:
    raster_surface(extent size, double density, color background, medium kind = medium::pixels);
    ~raster_surface() override;

    [[nodiscard]] extent size() const override { return size_; }
    [[nodiscard]] image capture(const rect& device_area) const override;

    [[nodiscard]] const QImage& pixels() const { return dots(); }

    // These work in device units, and ignore the state and the clipping.

    // Keeps what was drawn at the top left, if the density stays.
    void resize(extent size, double density, color background);
    void clear(const rect& area, color background);
    void move_pixels(const rect& area, int dx, int dy);

    // Called before anything is drawn.
    std::function<void()> on_change;

private:
    // Made when first needed: a window changes its size before it shows, and a hidden one may never be drawn in.
    QImage& dots() const;
    QPainter* open_painter() override;
    void close_painter();
    [[nodiscard]] QRect dots_of(const rect& device_area) const;

    extent size_;
    color background_;
    mutable QImage pixels_;
    QPainter painter_;
};

} // namespace solvane::platform::qt
