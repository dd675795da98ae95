// Surfaces on images.
#include "platform/qt/raster_surface.h"

#include "platform/qt/toolkit.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace solvane::platform {

namespace {

// Keeps a drawing in an image whose dots are device units times a density. The image is made on
// first use, and one painter stays open on it between drawing calls. Operations that replace or
// copy the pixels close that painter first, because an image takes one painter at a time. The
// sizes below are limits for off-screen surfaces.
constexpr double most_dots = 1 << 26;
constexpr double longest_side = 32767;

} // namespace

std::unique_ptr<surface> make_offscreen_surface(extent size, double magnification) {
    const double density = qt::screen_density() * magnification;
    const double width = size.width * density;
    const double height = size.height * density;
    // Worked out in doubles, so large sizes cannot overflow. 8192 by 8192 dots is exactly the
    // limit and passes; the negated test also refuses a NaN.
    if (!(width > 0 && height > 0 && width * height <= most_dots && std::max(width, height) <= longest_side))
        return nullptr;
    auto result = std::make_unique<qt::raster_surface>(size, density, white);
    // Asking for the pixels makes the image now, so a lack of memory shows here and not at the
    // first drawing.
    if (result->pixels().isNull())
        return nullptr;
    return result;
}

namespace qt {

raster_surface::raster_surface(extent size, double density, color background, medium kind)
    : painter_surface(kind, density) {
    resize(size, density, background);
}

raster_surface::~raster_surface() {
    close_painter();
}

// Copied in dots, then scaled back to device units: at a density of 1.5, an area of 100 by 40 is
// read as 150 by 60 dots and returned as 100 by 40.
image raster_surface::capture(const rect& device_area) const {
    if (device_area.empty() || dots().isNull())
        return {};
    const QImage part = pixels_.copy(dots_of(device_area));
    return from_qt(part.scaled(to_qt(device_area.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void raster_surface::resize(extent size, double new_density, color background) {
    close_painter();
    const QImage old = std::exchange(pixels_, {});
    // Compared before set_density changes the density. Old dots drawn at another density would
    // have the wrong size.
    const bool keeps_drawing = !old.isNull() && new_density == density();
    size_ = size;
    background_ = background;
    set_density(new_density);
    if (keeps_drawing && !dots().isNull())
        QPainter(&pixels_).drawImage(0, 0, old);
}

QImage& raster_surface::dots() const {
    if (pixels_.isNull()) {
        // Rounded up so that a part of a dot at the edge is covered: 101 units at 1.5 need 152
        // dots.
        pixels_ = QImage(static_cast<int>(std::ceil(size_.width * density())),
                         static_cast<int>(std::ceil(size_.height * density())), QImage::Format_RGB32);
        pixels_.fill(to_qt(background_));
    }
    return pixels_;
}

void raster_surface::clear(const rect& area, color background) {
    close_painter();
    if (!dots().isNull())
        QPainter(&pixels_).fillRect(dots_of(area), to_qt(background));
}

void raster_surface::move_pixels(const rect& area, int dx, int dy) {
    close_painter();
    // No image means that nothing was drawn, so there is nothing to move.
    if (pixels_.isNull())
        return;
    const QRect place = dots_of(area);
    shift_patterns(QPoint(dx, dy) * density());
    // A copy, since the source and its destination may overlap. The clip below keeps the result
    // inside the area, and the strip left behind keeps its old dots.
    const QImage moved = pixels_.copy(place);
    QPainter painter(&pixels_);
    painter.setClipRect(place);
    painter.drawImage(place.topLeft() + QPoint(dx, dy) * density(), moved);
}

QPainter* raster_surface::open_painter() {
    if (dots().isNull() || (!painter_.isActive() && !painter_.begin(&pixels_)))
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
