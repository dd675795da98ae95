// The popup and the splash window.
#include "platform/qt/floating_windows.h"

#include "platform/qt/menu_bar.h"
#include "platform/qt/toolkit.h"
#include "platform/qt/widget_window.h"

#include <QApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace solvane::platform {

namespace {

// Builds two windows on a shared base that lays the body out in a bare top-level widget: a popup
// belonging to the frame, with an optional menu bar, and a splash window. Callers get them as
// plain `window` pointers from `qt::make_popup_window` and `create_splash_window`. The popup's
// menu sits in the outer widget above the body, so its bounds are converted on the way in and out.
// A splash that is not modal handles events as it is shown, so that it can appear before its
// caller goes on.
class floating_window : public qt::widget_window {
public:
    floating_window(QWidget* parent, Qt::WindowFlags kind, const window_options& options, event_handler handler)
        : widget_window(new QWidget(parent, kind), options, std::move(handler)) {
        auto* layout = new QVBoxLayout(&outer());
        layout->setContentsMargins({});
        layout->addWidget(&body());
        client().setFocus();
    }
};

class popup_window final : public floating_window {
public:
    // The base is built before `frame_`, so `frame` has not been moved from when `frame.get()` is
    // read.
    popup_window(std::shared_ptr<QWidget> frame, const window_options& options, event_handler handler)
        : floating_window(frame.get(), Qt::Tool, options, std::move(handler)), frame_(std::move(frame)) {
        if (options.menu.empty())
            return;
        auto* bar = new QMenuBar;
        outer().layout()->setMenuBar(bar);
        menus_ = std::make_unique<qt::native_menu_bar>(*bar, [this](int id) { deliver(command_event{id}); });
        menus_->set_popups(options.menu);
    }

    // Leaves out the menu bar, the reverse of `set_bounds`: with a bar 24 high, an area at top 100
    // and 200 high makes an outer widget at 76 and 224 high, and this gives 100 and 200 back.
    [[nodiscard]] rect bounds() const override {
        return qt::from_qt(outer().geometry().adjusted(0, menu_height(), 0, 0));
    }

    // A note is as large as what it holds, and the reader moves it but has no use for another size. A window of one
    // size also has no resize handle, which window managers draw as an empty strip along its foot.
    void set_bounds(const rect& area) override {
        const QRect outer_area = qt::to_qt(area).adjusted(0, -menu_height(), 0, 0);
        outer().setFixedSize(outer_area.size());
        outer().setGeometry(outer_area);
    }

private:
    [[nodiscard]] int menu_height() const { return menus_ ? outer().layout()->menuBar()->sizeHint().height() : 0; }

    // The frame's widget owns this one, and so must last as long.
    std::shared_ptr<QWidget> frame_;
    std::unique_ptr<qt::native_menu_bar> menus_;
};

class splash_window final : public floating_window {
public:
    splash_window(extent size, bool modal, event_handler handler)
        : floating_window(modal ? qt::dialog_parent() : nullptr,
                          modal ? Qt::Dialog | Qt::FramelessWindowHint : Qt::SplashScreen,
                          {.title = "Solvane", .size = size}, std::move(handler)) {
        outer().setFixedSize(qt::to_qt(size));
        outer().setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
        outer().setAttribute(Qt::WA_ShowWithoutActivating, !modal);
        // Takes the splash's own middle from the screen's: 400 by 300 on a screen of 1920 by 1080
        // goes to (760, 390).
        if (!modal)
            outer().move(outer().screen()->availableGeometry().center() - outer().rect().center());
    }

    void set_visible(bool visible) override {
        floating_window::set_visible(visible);
        if (!visible)
            return;
        update();
        // Lets the first paint happen now, for a caller that does not return to the event loop
        // soon; user input stays queued meanwhile.
        if (!outer().isModal())
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
};

} // namespace

std::unique_ptr<window> qt::make_popup_window(std::shared_ptr<QWidget> frame, const window_options& options,
                                              event_handler handler) {
    return std::make_unique<popup_window>(std::move(frame), options, std::move(handler));
}

std::unique_ptr<window> create_splash_window(extent size, bool modal, event_handler handler) {
    qt::ensure_application();
    return std::make_unique<splash_window>(size, modal, std::move(handler));
}

} // namespace solvane::platform
