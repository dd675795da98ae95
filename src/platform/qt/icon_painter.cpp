// Painting vector icons.
#include "platform/qt/icon_painter.h"

#include "platform/qt/painter_surface.h"
#include "platform/qt/style.h"
#include "platform/qt/toolkit.h"
#include "platform/qt/typeface.h"

#include <QApplication>
#include <QIconEngine>
#include <QPalette>

#include <array>
#include <charconv>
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

QColor color_of(const icon_paint& paint) {
    if (const auto* fixed = std::get_if<color>(&paint))
        return qt::to_qt(*fixed);
    const QPalette palette = QApplication::palette();
    const QColor text = palette.color(QPalette::WindowText);
    const QColor ground = palette.color(QPalette::Window);
    const bool dark = ground.lightness() < text.lightness();
    switch (std::get<ink>(paint)) {
    case ink::muted: return qt::blend(text, ground, 0.5);
    case ink::paper: return palette.color(QPalette::Base);
    case ink::accent: return dark ? QColor(0x6C, 0xB0, 0xF5) : QColor(0x1C, 0x66, 0xC2);
    case ink::red: return dark ? QColor(0xF6, 0x7B, 0x72) : QColor(0xCC, 0x2F, 0x2F);
    case ink::green: return dark ? QColor(0x6F, 0xD0, 0x8C) : QColor(0x23, 0x8A, 0x48);
    case ink::amber: return dark ? QColor(0xF5, 0xC4, 0x51) : QColor(0xD9, 0x8A, 0x0B);
    default: return qt::blend(text, ground, 0.15);
    }
}

void paint_layer(QPainter& painter, const icon_shape& shape) {
    const QPainterPath path = path_reader(shape.path).read();
    if (shape.stroke_width > 0)
        painter.strokePath(path,
                           QPen(color_of(shape.paint), shape.stroke_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        painter.fillPath(path, color_of(shape.paint));
}

// Outlining a text is slow, and every lettering is drawn again in each size, state and theme, so each is outlined
// once, at `outline_size`.
struct lettering_key {
    std::string utf8;
    bool serif = true;
    bool bold = false;
    bool italic = false;

    friend bool operator<(const lettering_key& a, const lettering_key& b) {
        return std::tie(a.utf8, a.serif, a.bold, a.italic) < std::tie(b.utf8, b.serif, b.bold, b.italic);
    }
};

struct lettering_cache {
    std::map<lettering_key, QPainterPath> outlines;
};

lettering_cache letterings;

const QPainterPath& outline_of(const icon_text& label) {
    const icon_lettering& style = label.lettering;
    const auto [place, is_new] = letterings.outlines.try_emplace({label.utf8, style.serif, style.bold, style.italic});
    if (is_new) {
        QFont face(qt::families_for(style.serif ? "Liberation Serif" : "Liberation Sans"), -1,
                   style.bold ? bold_weight : normal_weight, style.italic);
        face.setPixelSize(outline_size);
        face.setHintingPreference(QFont::PreferNoHinting);
        // The faces have every letter that an icon shows, and looking for stand-ins is most of the cost.
        face.setStyleStrategy(QFont::NoFontMerging);
        QPainterPath& path = place->second;
        path.setFillRule(Qt::WindingFill);
        path.addText({}, face, QString::fromStdString(label.utf8));
    }
    return place->second;
}

void paint_layer(QPainter& painter, const icon_text& label) {
    const QPainterPath& path = outline_of(label);
    const double scale = label.lettering.size / outline_size;
    QTransform place = QTransform::fromTranslate(label.centre_x, label.baseline);
    place.scale(scale, scale).translate(-path.boundingRect().center().x(), 0);
    painter.fillPath(place.map(path), color_of(label.lettering.paint));
}

void paint_icon(QPainter& painter, const QRectF& area, const icon& picture) {
    const double scale = std::min(area.width(), area.height()) / icon_grid;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.center());
    painter.scale(scale, scale);
    painter.translate(-icon_grid / 2.0, -icon_grid / 2.0);
    for (const auto& layer : picture.layers)
        std::visit([&painter](const auto& part) { paint_layer(painter, part); }, layer);
}

class vector_icon_engine final : public QIconEngine {
public:
    explicit vector_icon_engine(icon picture) : picture_(std::move(picture)) {}

    [[nodiscard]] QIconEngine* clone() const override { return new vector_icon_engine(picture_); }

    void paint(QPainter* painter, const QRect& area, QIcon::Mode mode, QIcon::State /*state*/) override {
        painter->save();
        painter->setOpacity(mode == QIcon::Disabled ? greyed_opacity : 1);
        paint_icon(*painter, area, picture_);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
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
};

} // namespace

void draw_icon(surface& target, const rect& area, const icon& picture) {
    if (auto* canvas = dynamic_cast<qt::painter_surface*>(&target))
        canvas->paint_with(area,
                           [&picture](QPainter& painter, const QRectF& dots) { paint_icon(painter, dots, picture); });
}

QIcon qt::to_qt(const icon& picture) {
    return picture.layers.empty() ? QIcon() : QIcon(new vector_icon_engine(picture));
}

} // namespace solvane::platform
