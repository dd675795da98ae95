// What a page of paper, which cannot be read back, composes in pixels for the raster modes that read what is there.
#include "platform/qt/painter_surface.h"
#include "platform/qt/toolkit.h"

#include <gmock/gmock.h>

namespace solvane::platform::qt {
namespace {

constexpr rect whole{0, 0, 40, 30};
// As a printer's page is drawn, in dots of the job's resolution.
constexpr int page_density = 12;

// A page kept in an image, to be looked at.
class page final : public painter_surface {
public:
    explicit page(double printer_density)
        : painter_surface(medium::paper, page_density),
          dots_(whole.width() * page_density, whole.height() * page_density, QImage::Format_RGB32) {
        set_composing_density(printer_density);
        dots_.fill(Qt::white);
        painter_.begin(&dots_);
    }

    [[nodiscard]] extent size() const override { return whole.size(); }

    [[nodiscard]] const QImage& finished() {
        painter_.end();
        return dots_;
    }

private:
    QPainter* open_painter() override { return painter_.isActive() ? &painter_ : nullptr; }

    QImage dots_;
    QPainter painter_;
};

// Whether each square of `side` dots, from the corner, is of one colour.
bool in_squares_of(const QImage& dots, int side) {
    for (int y = 0; y < dots.height(); ++y) {
        for (int x = 0; x < dots.width(); ++x) {
            if (dots.pixel(x, y) != dots.pixel(x - x % side, y - y % side))
                return false;
        }
    }
    return true;
}

// The edge of an ellipse put on with exclusive-or falls on the printer's dots, each of which the page's dots repeat.
TEST(paper, composes_what_it_cannot_show_in_the_dots_of_its_printer) {
    ensure_application();
    for (const int printer_dots : {1, 3, 4}) {
        SCOPED_TRACE(printer_dots);
        page paper(static_cast<double>(page_density) / printer_dots);
        paper.draw_reading_back(whole, [](surface& target) {
            target.state.mode = raster_mode::exclusive_or;
            target.state.pen = no_pen;
            target.state.brush = {{0, 255, 0}};
            target.ellipse({3, 3, 37, 27});
        });
        const QImage& dots = paper.finished();
        EXPECT_EQ(QColor(dots.pixel(dots.width() / 2, dots.height() / 2)), QColor(255, 0, 255));
        EXPECT_EQ(QColor(dots.pixel(0, 0)), QColor(Qt::white));
        EXPECT_TRUE(in_squares_of(dots, printer_dots));
        EXPECT_FALSE(in_squares_of(dots, 2 * printer_dots));
    }
}

} // namespace
} // namespace solvane::platform::qt
