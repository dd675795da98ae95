// The main window.
#include "platform/frame.h"

#include "platform/event_loop.h"
#include "platform/qt/background.h"
#include "platform/qt/floating_windows.h"
#include "platform/qt/icon_painter.h"
#include "platform/qt/keys.h"
#include "platform/qt/menu_bar.h"
#include "platform/qt/status_bar.h"
#include "platform/qt/tool_bar.h"
#include "platform/qt/toolkit.h"
#include "platform/qt/typeface.h"
#include "platform/qt/widget_window.h"
#include "platform/qt/work_area.h"

#include <QApplication>
#include <QBackingStore>
#include <QMainWindow>
#include <QMimeData>
#include <QToolBar>

#include <algorithm>

namespace solvane::platform {

namespace {

// Ties a QMainWindow, its menu bar, tool bars and a central work area into the program's frame.
// `main_frame` is the outside face and passes document calls to the work area, while its
// `frame_window` answers events of the main window. Menu choices and accelerators both end as a
// `command_event` delivered to the frame's handler, and dropped files follow as a posted
// `drop_event`. Document and popup windows are handed a share in the outer widget, which can thus
// outlive the frame object.
constexpr QSize default_frame_size(900, 700);

// Keeps local files and skips other addresses, so dragging a web link gives an empty list and the
// drag is refused.
std::vector<std::string> dropped_paths(const QDropEvent& drop) {
    std::vector<std::string> paths;
    for (const QUrl& url : drop.mimeData()->urls()) {
        if (url.isLocalFile())
            paths.push_back(qt::from_qt_path(url.toLocalFile()));
    }
    return paths;
}

class frame_window final : public qt::widget_window {
public:
    explicit frame_window(event_handler handler)
        : widget_window(new QMainWindow, {.size = {1, 1}}, std::move(handler)), area_(new qt::work_area) {
        // The work area takes the place of the base's own body, which is why sizes and points
        // below are those of the outer widget.
        body().hide();
        main_window().setCentralWidget(area_);
        main_window().setAcceptDrops(true);
        main_window().setAnimated(false);
        main_window().resize(default_frame_size);
    }

    [[nodiscard]] QMainWindow& main_window() const { return static_cast<QMainWindow&>(outer()); }
    [[nodiscard]] qt::work_area& area() const { return *area_; }

    [[nodiscard]] extent client_size() const override { return qt::from_qt(outer().size()); }
    void invalidate(const rect& /*area*/) override {}
    [[nodiscard]] bool has_focus() const override { return outer().isActiveWindow(); }
    [[nodiscard]] point to_screen(point in_client) const override {
        return qt::from_qt(outer().mapToGlobal(qt::to_qt(in_client)));
    }

    // The corner is that of the desktop's title bar, which must stay on the screen.
    void set_bounds(const rect& area) override {
        outer().resize(qt::to_qt(area.size()));
        outer().move(area.left, area.top);
    }

    void set_visible(bool visible) override {
        // The status bar is added before the window shows, but the backing store is prepared
        // after, since a widget has none until its window exists.
        if (visible)
            add_status_bar();
        widget_window::set_visible(visible);
        if (visible)
            prepare_backing_store();
    }

    void focus() override {
        // This shows the window without going through `set_visible`, so it must see to the status
        // bar itself.
        add_status_bar();
        // Clearing just the minimized bit keeps a maximized frame maximized.
        outer().setWindowState(outer().windowState() & ~Qt::WindowMinimized);
        outer().show();
        outer().raise();
        outer().activateWindow();
    }

private:
    bool intercept(QEvent& what) override {
        switch (what.type()) {
        case QEvent::KeyPress: {
            // No document took the key.
            const auto& pressed = static_cast<QKeyEvent&>(what);
            return area_->run_key({qt::key_of(pressed), qt::from_qt(pressed.modifiers())});
        }
        case QEvent::DragEnter: what.setAccepted(!dropped_paths(static_cast<QDropEvent&>(what)).empty()); return true;
        case QEvent::Drop: accept_drop(static_cast<QDropEvent&>(what)); return true;
        case QEvent::Resize: canvas_resized(); return false;
        default: return widget_window::intercept(what);
        }
    }

    // The status bar is the first part of the frame to measure text, and so to wait for the fonts to be found: the
    // rest of the frame is built meanwhile. Until it shows, the fields keep what they are given.
    void add_status_bar() {
        if (status_bar_added_)
            return;
        status_bar_added_ = true;
        qt::wait_for_font_database();
        qt::add_status_fields(*main_window().statusBar());
    }

    // The frame's first paint writes the whole of its backing store, megabytes of fresh memory, and would wait while
    // the kernel mapped it a page at a time. Made now, it is mapped on the second thread while the book is read.
    void prepare_backing_store() {
        QBackingStore* store = outer().backingStore();
        if (store == nullptr || store->size() == outer().size())
            return;
        store->resize(outer().size());
        const QPaintDevice* device = store->paintDevice();
        // The cast holds only for a store that paints into a QImage. At four bytes a pixel, the
        // default 900 by 700 comes to 2,520,000 bytes.
        if (device != nullptr && device->devType() == QInternal::Image) {
            const auto& pixels = static_cast<const QImage&>(*device);
            qt::map_in_background(pixels.constBits(), static_cast<std::size_t>(pixels.sizeInBytes()));
        }
    }

    // The paths are read out before this returns, because the drag's data lasts no longer than the
    // event. The handler gets them from the task queue, or not at all if the window is gone by
    // then.
    void accept_drop(QDropEvent& drop) {
        // A copy even if the source proposed a move, so that the source does not remove its files.
        drop.setDropAction(Qt::CopyAction);
        drop.accept();
        // The program that the files come from waits for this call to return.
        post_event(*this, drop_event{dropped_paths(drop)});
    }

    qt::work_area* area_;
    bool status_bar_added_ = false;
};

class main_frame final : public frame {
public:
    explicit main_frame(event_handler handler)
        : window_(std::move(handler)),
          menus_(*window_.main_window().menuBar(), [this](int id) { window_.deliver(command_event{id}); }) {
        area().run_accelerator = [this](const key_event& pressed) { return run_accelerator(pressed); };
    }

    // The work area can outlive this object through the shared outer widget, and its callback
    // would then hold a dangling `this`. The replacement can still be called and reports the key
    // as unused. Without an application the work area is left alone.
    ~main_frame() override {
        if (qApp != nullptr)
            area().run_accelerator = [](const key_event&) { return false; };
    }

    [[nodiscard]] window& as_window() override { return window_; }

    void set_icon(const icon& picture) override { QApplication::setWindowIcon(qt::to_qt(picture)); }

    [[nodiscard]] menu_bar& menus() override { return menus_; }
    void set_accelerators(std::vector<accelerator> table) override { accelerators_ = std::move(table); }

    [[nodiscard]] std::unique_ptr<bar> create_bar(bar_side side, bar_handler handler) override {
        return qt::make_tool_bar(window_.main_window(), side, std::move(handler));
    }

    [[nodiscard]] std::unique_ptr<window> create_document_window(const window_options& options,
                                                                 event_handler handler) override {
        return area().create_window(window_.shared_outer(), options, std::move(handler));
    }

    [[nodiscard]] std::unique_ptr<window> create_popup_window(const window_options& options,
                                                              event_handler handler) override {
        return qt::make_popup_window(window_.shared_outer(), options, std::move(handler));
    }

    [[nodiscard]] window* active_document() const override { return area().active(); }
    [[nodiscard]] std::vector<window*> documents() const override { return area().front_to_back(); }
    void arrange_documents(arrangement how) override { area().arrange(how); }

    [[nodiscard]] extent work_area_size() const override {
        // Until the area is visible its viewport may not have been laid out, so the outer size
        // serves in its place.
        return qt::from_qt(area().isVisible() ? area().viewport()->size() : window_.outer().size());
    }

    // Reaches the tool bars that exist at the time of the call; one created later is not covered
    // by it.
    void set_input_locked(bool locked) override {
        area().borders_locked = locked;
        window_.main_window().menuBar()->setEnabled(!locked);
        for (QToolBar* strip : window_.main_window().findChildren<QToolBar*>())
            strip->setEnabled(!locked);
    }

private:
    [[nodiscard]] qt::work_area& area() const { return window_.area(); }

    // Code and modifiers must both match exactly: an entry for Ctrl+S does not take Ctrl+Shift+S.
    // Where two entries match, the first in the table wins.
    bool run_accelerator(const key_event& pressed) {
        const auto entry = std::ranges::find_if(accelerators_, [&pressed](const accelerator& candidate) {
            return candidate.code == pressed.code && candidate.held == pressed.held;
        });
        if (entry == accelerators_.end())
            return false;
        window_.deliver(command_event{entry->id.value});
        return true;
    }

    // Declared first, since `menus_` is built from its menu bar, and so destroyed last.
    frame_window window_;
    qt::native_menu_bar menus_;
    std::vector<accelerator> accelerators_;
};

} // namespace

std::unique_ptr<frame> create_frame(event_handler handler) {
    // Qt needs its application object before the first widget is made.
    qt::ensure_application();
    return std::make_unique<main_frame>(std::move(handler));
}

} // namespace solvane::platform
