// Surfaces on images.
#include "platform/qt/raster_surface.h"

#include "platform/qt/toolkit.h"

#include <algorithm>
#include <cmath>

namespace solvane::platform {

namespace {

constexpr double most_dots = 1 << 26;
constexpr double longest_side = 32767;

} // namespace

std::unique_ptr<surface> make_offscreen_surface(extent size, double magnification) {
    const double density = qt::screen_density() * magnification;
    const double width = size.width * density;
    const double height = size.height * density;
    if (!(width > 0 && height > 0 && width * height <= most_dots && std::max(width, height) <= longest_side))
        return nullptr;
    auto result = std::make_unique<qt::raster_surface>(size, density, white);
    if (result->pixels().isNull())
        return nullptr;
    return result;
}

namespace qt {

raster_surface::raster_surface(extent size, double density, color background)
    : painter_surface(medium::pixels, density) {
    resize(size, density, background);
}

raster_surface::~raster_surface() {
    close_painter();
}

image raster_surface::capture(const rect& device_area) const {
    if (device_area.empty() || pixels_.isNull())
        return {};
    const QImage part = pixels_.copy(dots_of(device_area));
    return from_qt(part.scaled(to_qt(device_area.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void raster_surface::resize(extent size, double new_density, color background) {
    close_painter();
    QImage resized(static_cast<int>(std::ceil(size.width * new_density)),
                   static_cast<int>(std::ceil(size.height * new_density)), QImage::Format_RGB32);
    resized.fill(to_qt(background));
    if (!resized.isNull() && !pixels_.isNull() && new_density == density())
        QPainter(&resized).drawImage(0, 0, pixels_);
    pixels_ = std::move(resized);
    size_ = size;
    set_density(new_density);
}

void raster_surface::clear(const rect& area, color background) {
    close_painter();
    if (!pixels_.isNull())
        QPainter(&pixels_).fillRect(dots_of(area), to_qt(background));
}

void raster_surface::move_pixels(const rect& area, int dx, int dy) {
    close_painter();
    if (pixels_.isNull())
        return;
    const QRect dots = dots_of(area);
    shift_patterns(QPoint(dx, dy) * density());
    const QImage moved = pixels_.copy(dots);
    QPainter painter(&pixels_);
    painter.setClipRect(dots);
    painter.drawImage(dots.topLeft() + QPoint(dx, dy) * density(), moved);
}

QPainter* raster_surface::open_painter() {
    if (pixels_.isNull() || (!painter_.isActive() && !painter_.begin(&pixels_)))
        return nullptr;
    if (on_change)
        on_change();
    return &painter_;
}

void raster_surface::close_painter() {
    if (painter_.isActive())
        painter_.end();
    painter_changed();
}

QRect raster_surface::dots_of(const rect& device_area) const {
    return {to_qt(point{device_area.left, device_area.top}) * density(), to_qt(device_area.size()) * density()};
}

} // namespace qt

} // namespace solvane::platform
