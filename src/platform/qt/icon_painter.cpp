// Painting vector icons.
#include "platform/qt/icon_painter.h"

#include "platform/qt/background.h"
#include "platform/qt/painter_surface.h"
#include "platform/qt/style.h"
#include "platform/qt/toolkit.h"
#include "platform/qt/typeface.h"

#include <QApplication>
#include <QIconEngine>
#include <QPalette>

#include <array>
#include <charconv>
#include <future>
#include <map>
#include <tuple>

namespace solvane::platform {

namespace {

constexpr double greyed_opacity = 0.35;
// Lettering is outlined at this size and scaled down, so that no hinting distorts it.
constexpr int outline_size = 200;

class path_reader {
public:
    explicit path_reader(std::string_view text) : rest_(text) {}

    QPainterPath read() {
        char command = 'M';
        while (skip_separators()) {
            if (rest_.front() >= 'A' && rest_.front() <= 'Z') {
                command = rest_.front();
                rest_.remove_prefix(1);
            } else if (command == 'Z') {
                break;
            }
            apply(command);
            // Further points after a move are joined by lines.
            if (command == 'M')
                command = 'L';
        }
        return path_;
    }

private:
    bool skip_separators() {
        rest_.remove_prefix(std::min(rest_.size(), rest_.find_first_not_of(" ,\n")));
        return !rest_.empty();
    }

    double number() {
        skip_separators();
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        rest_.remove_prefix(error == std::errc() ? static_cast<std::size_t>(end - rest_.data()) : rest_.size());
        return value;
    }

    QPointF place() { return QPointF{number(), number()}; }

    void apply(char command) {
        const QPointF here = path_.currentPosition();
        if (command == 'M') {
            path_.moveTo(place());
        } else if (command == 'L') {
            path_.lineTo(place());
        } else if (command == 'H') {
            path_.lineTo(number(), here.y());
        } else if (command == 'V') {
            path_.lineTo(here.x(), number());
        } else if (command == 'Q') {
            const std::array places{place(), place()};
            path_.quadTo(places[0], places[1]);
        } else if (command == 'C') {
            const std::array places{place(), place(), place()};
            path_.cubicTo(places[0], places[1], places[2]);
        } else if (command == 'Z') {
            path_.closeSubpath();
        } else {
            rest_ = {};
        }
    }

    std::string_view rest_;
    QPainterPath path_;
};

// The theme's colours, as the main thread sees them: the palette is its own.
struct theme_colors {
    QColor text;
    QColor ground;
    QColor paper;
    qint64 key = 0;

    static theme_colors current() {
        const QPalette palette = QApplication::palette();
        return {palette.color(QPalette::WindowText), palette.color(QPalette::Window), palette.color(QPalette::Base),
                palette.cacheKey()};
    }
};

QColor color_of(const icon_paint& paint, const theme_colors& theme) {
    if (const auto* fixed = std::get_if<color>(&paint))
        return qt::to_qt(*fixed);
    const bool dark = theme.ground.lightness() < theme.text.lightness();
    switch (std::get<ink>(paint)) {
    case ink::muted: return qt::blend(theme.text, theme.ground, 0.5);
    case ink::paper: return theme.paper;
    case ink::accent: return dark ? QColor(0x6C, 0xB0, 0xF5) : QColor(0x1C, 0x66, 0xC2);
    case ink::red: return dark ? QColor(0xF6, 0x7B, 0x72) : QColor(0xCC, 0x2F, 0x2F);
    case ink::green: return dark ? QColor(0x6F, 0xD0, 0x8C) : QColor(0x23, 0x8A, 0x48);
    case ink::amber: return dark ? QColor(0xF5, 0xC4, 0x51) : QColor(0xD9, 0x8A, 0x0B);
    default: return qt::blend(theme.text, theme.ground, 0.15);
    }
}

// Outlining a text takes a text layout, and the first lettering in each style loads a face: both are slow, and the
// bars show many letterings. So each is outlined once, at `outline_size`, and drawn thence in every size, state and
// theme; it is outlined on the second thread as soon as its icon is made, since the bars are painted only once the
// frame is built and a book is read.
struct lettering_key {
    std::string utf8;
    bool serif = true;
    bool bold = false;
    bool italic = false;

    explicit lettering_key(const icon_text& label)
        : utf8(label.utf8), serif(label.lettering.serif), bold(label.lettering.bold), italic(label.lettering.italic) {}

    friend bool operator<(const lettering_key& a, const lettering_key& b) {
        return std::tie(a.utf8, a.serif, a.bold, a.italic) < std::tie(b.utf8, b.serif, b.bold, b.italic);
    }
};

QPainterPath outline(const lettering_key& key) {
    QFont face(qt::families_for(key.serif ? "Liberation Serif" : "Liberation Sans"), -1,
               key.bold ? bold_weight : normal_weight, key.italic);
    face.setPixelSize(outline_size);
    face.setHintingPreference(QFont::PreferNoHinting);
    // The faces have every letter that an icon shows, and looking for stand-ins is most of the cost.
    face.setStyleStrategy(QFont::NoFontMerging);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addText({}, face, QString::fromStdString(key.utf8));
    return path;
}

using outline_future = std::shared_future<QPainterPath>;

// The main thread's alone; the second only makes the outlines.
struct lettering_cache {
    std::map<lettering_key, outline_future> outlines;
};

lettering_cache letterings;

const outline_future& outline_of(const icon_text& label) {
    lettering_key key(label);
    auto place = letterings.outlines.find(key);
    if (place == letterings.outlines.end())
        place = letterings.outlines.emplace(key, qt::in_background([key] { return outline(key); })).first;
    return place->second;
}

// The outlines of an icon's letterings, in the order of its layers.
std::vector<outline_future> letterings_of(const icon& picture) {
    std::vector<outline_future> outlines;
    for (const auto& layer : picture.layers) {
        if (const auto* label = std::get_if<icon_text>(&layer))
            outlines.push_back(outline_of(*label));
    }
    return outlines;
}

class icon_painter {
public:
    icon_painter(QPainter& painter, theme_colors theme, std::vector<outline_future> outlines)
        : painter_(painter), theme_(std::move(theme)), outlines_(std::move(outlines)) {}

    void paint(const QRectF& area, const icon& picture) {
        const double scale = std::min(area.width(), area.height()) / icon_grid;
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.translate(area.center());
        painter_.scale(scale, scale);
        painter_.translate(-icon_grid / 2.0, -icon_grid / 2.0);
        next_outline_ = 0;
        for (const auto& layer : picture.layers)
            std::visit([this](const auto& part) { paint_layer(part); }, layer);
    }

private:
    void paint_layer(const icon_shape& shape) {
        const QPainterPath path = path_reader(shape.path).read();
        const QColor ink = color_of(shape.paint, theme_);
        if (shape.stroke_width > 0)
            painter_.strokePath(path, QPen(ink, shape.stroke_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        else
            painter_.fillPath(path, ink);
    }

    void paint_layer(const icon_text& label) {
        const QPainterPath& path = outlines_.at(next_outline_++).get();
        const double scale = label.lettering.size / outline_size;
        QTransform place = QTransform::fromTranslate(label.centre_x, label.baseline);
        place.scale(scale, scale).translate(-path.boundingRect().center().x(), 0);
        painter_.fillPath(place.map(path), color_of(label.lettering.paint, theme_));
    }

    QPainter& painter_;
    theme_colors theme_;
    std::vector<outline_future> outlines_;
    std::size_t next_outline_ = 0;
};

void paint_icon(QPainter& painter, const QRectF& area, const icon& picture, QIcon::Mode mode = QIcon::Normal) {
    painter.save();
    painter.setOpacity(mode == QIcon::Disabled ? greyed_opacity : 1);
    icon_painter(painter, theme_colors::current(), letterings_of(picture)).paint(area, picture);
    painter.restore();
}

// A bar's buttons are painted once the frame is built and a book read, and then wait for their pictures. So the
// pictures are made on the second thread as soon as the buttons are, in the two modes that a button starts in.
struct prepared_pixmaps {
    QSize size;
    qint64 theme = 0;
    std::shared_future<QImage> normal;
    std::shared_future<QImage> disabled;
};

std::shared_future<QImage> in_background(const icon& picture, QSize size, QIcon::Mode mode, const theme_colors& theme) {
    return qt::in_background(
        [picture, size, mode, theme, outlines = letterings_of(picture)] {
            QImage result(size, QImage::Format_ARGB32_Premultiplied);
            result.fill(Qt::transparent);
            QPainter painter(&result);
            painter.setOpacity(mode == QIcon::Disabled ? greyed_opacity : 1);
            icon_painter(painter, theme, outlines).paint(result.rect(), picture);
            return result;
        },
        qt::order::later);
}

class vector_icon_engine final : public QIconEngine {
public:
    explicit vector_icon_engine(icon picture) : picture_(std::move(picture)) {}

    [[nodiscard]] QIconEngine* clone() const override { return new vector_icon_engine(*this); }

    // For pixmaps of that many dots.
    void prepare(QSize size) {
        const theme_colors theme = theme_colors::current();
        prepared_ = std::make_shared<const prepared_pixmaps>(
            prepared_pixmaps{size, theme.key, in_background(picture_, size, QIcon::Normal, theme),
                             in_background(picture_, size, QIcon::Disabled, theme)});
    }

    void paint(QPainter* painter, const QRect& area, QIcon::Mode mode, QIcon::State /*state*/) override {
        paint_icon(*painter, area, picture_, mode);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (prepared_ != nullptr && prepared_->size == size && prepared_->theme == QApplication::palette().cacheKey() &&
            (mode == QIcon::Normal || mode == QIcon::Disabled))
            return QPixmap::fromImage((mode == QIcon::Normal ? prepared_->normal : prepared_->disabled).get());
        QPixmap result(size);
        if (!result.isNull()) {
            result.fill(Qt::transparent);
            QPainter painter(&result);
            paint(&painter, result.rect(), mode, state);
        }
        return result;
    }

private:
    icon picture_;
    std::shared_ptr<const prepared_pixmaps> prepared_;
};

} // namespace

void draw_icon(surface& target, const rect& area, const icon& picture) {
    if (auto* canvas = dynamic_cast<qt::painter_surface*>(&target))
        canvas->paint_with(area,
                           [&picture](QPainter& painter, const QRectF& dots) { paint_icon(painter, dots, picture); });
}

QIcon qt::to_qt(const icon& picture) {
    if (picture.layers.empty())
        return {};
    // The letterings are outlined meanwhile.
    static_cast<void>(letterings_of(picture));
    return QIcon(new vector_icon_engine(picture));
}

QIcon qt::to_qt(const icon& picture, QSize shown) {
    if (picture.layers.empty())
        return {};
    auto* engine = new vector_icon_engine(picture);
    engine->prepare(shown * screen_density());
    return QIcon(engine);
}

} // namespace solvane::platform
