// Flat borders for document windows and bars, which the stock styles still draw with bevels, and greyed menu items
// that can be pointed at, so that the status bar can say why they are grey.
#include "platform/qt/style.h"

#include "platform/qt/icon_painter.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include <functional>

namespace solvane::platform::qt {

namespace {

// Replaces parts of the stock style and passes everything else on to it. Colours are mixed from
// the palette, so they suit light and dark desktops alike. Title bars and the buttons of a
// maximized document window share the same signs, drawn with lines instead of pictures. The stock
// icons that are slow to load are wrapped so that they are made at first use. install_style must
// run before windows can show any of this.
constexpr int title_padding = 10;

// Three tenths of the way from the ground to the text: a ground of 240 with black text gives 168.
QColor border_color(const QPalette& palette) {
    return blend(palette.color(QPalette::Window), palette.color(QPalette::WindowText), 0.3);
}

QColor title_color(const QStyleOption& option) {
    const QColor plain = option.palette.color(QPalette::Window);
    // Taken from the active colours whatever state the option is in; the state below decides
    // whether the accent is used.
    const QColor accent = option.palette.color(QPalette::Active, QPalette::Highlight);
    return option.state.testFlag(QStyle::State_Active) ? blend(plain, accent, 0.22) : plain;
}

void draw_title_sign(QPainter& painter, QStyle::SubControl button, const QRectF& sign) {
    switch (button) {
    case QStyle::SC_TitleBarCloseButton:
        painter.drawLine(sign.topLeft(), sign.bottomRight());
        painter.drawLine(sign.bottomLeft(), sign.topRight());
        break;
    case QStyle::SC_TitleBarMinButton: painter.drawLine(sign.bottomLeft(), sign.bottomRight()); break;
    case QStyle::SC_TitleBarMaxButton: painter.drawRect(sign); break;
    default:
        // The restore button: a front square at the lower left and, behind it, the two visible
        // edges of another. In a sign of 8, the front one runs from 0,2 to 6,8 and the line goes
        // through 2,0 then 8,0 and 8,6.
        painter.drawRect(sign.adjusted(0, 2, -2, 0));
        painter.drawPolyline(
            QPolygonF({sign.topLeft() + QPointF(2, 0), sign.topRight(), sign.bottomRight() - QPointF(0, 2)}));
    }
}

void draw_title_button(QPainter& painter, QStyle::SubControl button, const QRect& area, const QColor& ink) {
    constexpr int sign_size = 8;
    // The centre is a whole pixel and half of 7 is 3.5, so the corner falls on half a pixel. Lines
    // about one pixel wide then lie along the middle of pixels and stay sharp with antialiasing.
    const QPointF corner = area.center() - QPointF(sign_size - 1, sign_size - 1) / 2;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 1.1));
    painter.setBrush(Qt::NoBrush);
    draw_title_sign(painter, button, {corner, QSizeF(sign_size, sign_size)});
}

QIcon message_badge(ink ground, const char* sign) {
    const icon_lettering lettering{.size = 15, .serif = false, .bold = true, .paint = ink::paper};
    return to_qt(icon().fill(circle_path(12, 12, 10.5), ground).text(12, 17.4, sign, lettering));
}

// A stock picture that is made when it is first drawn. Each document window's system menu holds four of them, and
// making them loads Qt's image readers, which would otherwise slow the start for a menu that is seldom opened.
class deferred_icon final : public QIconEngine {
public:
    using maker = std::function<QIcon()>;
    explicit deferred_icon(maker make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& area, QIcon::Mode mode, QIcon::State state) override {
        made().paint(painter, area, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return made().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return made().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        // The icon takes the scale as its second argument, while the engine receives it last.
        return made().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return made().availableSizes(mode, state);
    }
    // Has to make the picture to answer, so asking this ends the delay.
    bool isNull() override { return made().isNull(); }
    [[nodiscard]] QString key() const override { return QStringLiteral("deferred"); }
    // A copy taken before the picture is made carries the maker and makes its own; a later copy
    // shares the finished icon.
    [[nodiscard]] QIconEngine* clone() const override { return new deferred_icon(*this); }

private:
    // The maker doubles as the mark that nothing has been made yet. Clearing it after the first
    // call makes the picture once and lets go of what the maker captured.
    const QIcon& made() {
        if (make_) {
            made_ = make_();
            make_ = nullptr;
        }
        return made_;
    }

    maker make_;
    QIcon made_;
};

class flat_style final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        switch (hint) {
        // Lets the pointer select a disabled menu item; drawControl then shows that selection.
        case SH_Menu_AllowActiveAndDisabled: return 1;
        case SH_DialogButtonBox_ButtonsHaveIcons:
        case SH_ComboBox_Popup:
        case SH_EtchDisabledText:
        case SH_WindowFrame_Mask: return 0;
        default: return QProxyStyle::styleHint(hint, option, widget, data);
        }
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        constexpr int minimized_width = 230;
        if (metric == PM_MdiSubWindowMinimizedWidth)
            return minimized_width;
        // Follows the font: a height of 17 gives a bar of 27. Without an option there is no font
        // to measure, and the stock height is used.
        if (metric == PM_TitleBarHeight && option != nullptr)
            return option->fontMetrics.height() + title_padding;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // Where the desktop has no icon theme, Qt's own pictures for message boxes are small and dated.
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        switch (which) {
        // The theme's icon wins, and the badge is what fromTheme returns if the theme has none by
        // that name.
        case SP_MessageBoxInformation: return QIcon::fromTheme("dialog-information", message_badge(ink::accent, "i"));
        case SP_MessageBoxQuestion: return QIcon::fromTheme("dialog-question", message_badge(ink::accent, "?"));
        case SP_MessageBoxWarning: return QIcon::fromTheme("dialog-warning", message_badge(ink::amber, "!"));
        case SP_MessageBoxCritical: return QIcon::fromTheme("dialog-error", message_badge(ink::red, "!"));
        // The arrow of a bar that is too short for its buttons: bold, since it is drawn small. Qt's own picture
        // would load its image readers at start-up.
        case SP_ToolBarHorizontalExtensionButton: return to_qt(icon().stroke("M8 4 L16 12 L8 20", ink::foreground, 3));
        case SP_ToolBarVerticalExtensionButton: return to_qt(icon().stroke("M4 8 L12 16 L20 8", ink::foreground, 3));
        case SP_TitleBarNormalButton:
        case SP_TitleBarMinButton:
        case SP_TitleBarMaxButton:
        case SP_TitleBarCloseButton: return stock_icon_when_drawn(which);
        default: return QProxyStyle::standardIcon(which, option, widget);
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameWindow) {
            // The whole rectangle is filled in the border's colour and then all but one pixel at
            // each side is covered, which leaves a thin line.
            painter->fillRect(option->rect, border_color(option->palette));
            painter->fillRect(option->rect.adjusted(1, 1, -1, -1), title_color(*option));
        } else if (element != PE_FrameStatusBarItem) {
            // Frames around status bar items never get here, so nothing is drawn for them.
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_ToolBar)
            return painter->fillRect(option->rect, option->palette.window());
        QProxyStyle::drawControl(element, option, painter, widget);
        // Comes after the stock drawing, so the veil lies over the finished item. It marks a
        // disabled item under the pointer with a tenth of the text colour, taken from the active
        // colours because the disabled ones are paler.
        if (element == CE_MenuItem && option->state.testFlag(State_Selected) &&
            !option->state.testFlag(State_Enabled)) {
            QColor veil = option->palette.color(QPalette::Active, QPalette::WindowText);
            veil.setAlphaF(0.1F);
            painter->fillRect(option->rect, veil);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        // The helpers change the pen, brush and antialiasing, which must not leak into what the
        // caller draws next.
        painter->save();
        // The cast gives null if the option is not a title bar's, and the stock style then draws
        // the control.
        if (const auto* title = qstyleoption_cast<const QStyleOptionTitleBar*>(option); title && control == CC_TitleBar)
            draw_title_bar(*title, *painter, widget);
        else if (control == CC_MdiControls)
            draw_menu_bar_buttons(*option, *painter, widget);
        else
            QProxyStyle::drawComplexControl(control, option, painter, widget);
        painter->restore();
    }

private:
    [[nodiscard]] QIcon stock_icon_when_drawn(StandardPixmap which) const {
        // Names the base class so that the call skips the override above, which would answer with
        // yet another deferred icon. The option and widget are left out because they may be gone
        // by the time the icon is drawn. The style itself is captured and must outlive the icon.
        return QIcon(new deferred_icon([this, which] { return QProxyStyle::standardIcon(which, nullptr, nullptr); }));
    }

    void draw_title_bar(const QStyleOptionTitleBar& option, QPainter& painter, const QWidget* widget) const {
        const QColor ink = QApplication::palette().color(QPalette::WindowText);
        painter.fillRect(option.rect, border_color(option.palette));
        // Inset at the left, top and right but not at the bottom, so no line separates the title
        // from the window below it.
        painter.fillRect(option.rect.adjusted(1, 1, -1, 0), title_color(option));
        // An inactive window's title is moved about a third of the way towards its ground.
        painter.setPen(option.state.testFlag(State_Active) ? ink : blend(ink, title_color(option), 0.35));
        painter.drawText(subControlRect(CC_TitleBar, &option, SC_TitleBarLabel, widget), Qt::AlignCenter, option.text);
        option.icon.paint(&painter, subControlRect(CC_TitleBar, &option, SC_TitleBarSysMenu, widget));
        for (const SubControl button :
             {SC_TitleBarMinButton, SC_TitleBarNormalButton, SC_TitleBarMaxButton, SC_TitleBarCloseButton}) {
            const QRect area = subControlRect(CC_TitleBar, &option, button, widget);
            // A button that the window does not have gets no valid rectangle.
            if (!area.isValid())
                continue;
            // Shades the button that the pointer is using, before the sign is drawn over it.
            if (option.activeSubControls.testFlag(button))
                painter.fillRect(area, blend(title_color(option), ink, 0.15));
            draw_title_button(painter, button, area, ink);
        }
    }

    // Those of a maximized document window.
    void draw_menu_bar_buttons(const QStyleOptionComplex& option, QPainter& painter, const QWidget* widget) const {
        // Qt numbers these buttons apart from those of a title bar, so each is paired with the one
        // whose sign draw_title_sign knows.
        constexpr std::pair<SubControl, SubControl> buttons[] = {{SC_MdiMinButton, SC_TitleBarMinButton},
                                                                 {SC_MdiNormalButton, SC_TitleBarNormalButton},
                                                                 {SC_MdiCloseButton, SC_TitleBarCloseButton}};
        for (const auto& [button, sign] : buttons) {
            if (option.subControls.testFlag(button))
                draw_title_button(painter, sign, subControlRect(CC_MdiControls, &option, button, widget),
                                  option.palette.color(QPalette::WindowText));
        }
    }
};

} // namespace

void install_style() {
    // The application takes ownership of the style and deletes it.
    QApplication::setStyle(new flat_style);
}

// A share of 0 gives the first colour and 1 the second; values between keep the channels in range.
// From 200 to 100 with 0.35 gives 165. Transparency is not carried over, so the result is opaque.
QColor blend(const QColor& from, const QColor& to, double share) {
    const auto mix = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

} // namespace solvane::platform::qt
