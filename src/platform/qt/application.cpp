// The application object, and what it knows of the desktop.
#include "platform/application.h"

#include "platform/qt/background.h"
#include "platform/qt/dispatch.h"
#include "platform/qt/style.h"
#include "platform/qt/toolkit.h"
#include "platform/qt/typeface.h"

#include <QApplication>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace solvane::platform {

namespace {

struct application_state {
    // Qt keeps referring to both.
    int argument_count = 0;
    std::vector<char*> arguments;
    std::optional<cursor> override_shape;
};

application_state application;

// The desktop's own caption colours may be unreadable on paper.
constexpr color caption_blue{0, 0, 128};
constexpr color caption_grey{128, 128, 128};

// Off screen, standard error is for message boxes, and Qt would remark there on each window that it cannot raise.
void drop_platform_remarks() {
    static const QtMessageHandler usual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith("This plugin does not support"))
                usual(type, context, text);
        });
}

// With no display to connect to, Qt would advise reinstalling the program, and dump core.
void explain_failed_start(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
    if (type != QtFatalMsg) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        return;
    }
    std::fputs("Solvane cannot open a window. Start it on a desktop, or without one set QT_QPA_PLATFORM=offscreen.\n",
               stderr);
    std::_Exit(EXIT_FAILURE);
}

// Qt blends long runs of pixels on a pool of threads, which it starts the first time: the frame's first paint would
// wait for that, so a line drawn on the second thread starts them beforehand.
void start_painting_threads() {
    QImage canvas(1, 128, QImage::Format_RGB32);
    QPainter painter(&canvas);
    painter.setPen(QColor(0, 0, 0, 128));
    painter.drawLine(QLine(0, 0, 0, canvas.height() - 1));
}

// A write past the user's limit on file size (ulimit -f) would end the program, and lose the work in every window;
// ignored, it fails as one to a full disk does, and the save that made it reports that and keeps the old file.
void let_oversized_writes_fail() {
    std::signal(SIGXFSZ, SIG_IGN);
}

// `exit` destroys the objects of the calling thread's own storage first, and only then the static objects and what was
// given to `atexit`, in the reverse order they came in. Qt makes most of its own static objects when it first needs
// them, after the program's; so they go first, and whatever still uses Qt after them crashes: the second thread's
// painting, and the program's windows as they close. The program's own end closes its windows and stops Qt; but an
// extension may call `exit` while it loads or calculates, with every window open.
//
// So the thread that starts the program stops the background work as soon as `exit` begins, and then, if widgets are
// left, ends the process with the status asked for, its output flushed, before anything else is destroyed: a function
// given to `on_exit` at this point comes before all that were given earlier.
class stop_at_exit {
public:
    stop_at_exit() = default;
    stop_at_exit(const stop_at_exit&) = delete;
    stop_at_exit& operator=(const stop_at_exit&) = delete;

    ~stop_at_exit() {
        // A child process that calls `exit` has no second thread, nor windows of its own.
        if (::getpid() != owner_)
            return;
        qt::stop_background_work();
        if (qApp != nullptr && !QApplication::allWidgets().isEmpty())
            ::on_exit(end_now, nullptr);
    }

private:
    static void end_now(int status, void* /*unused*/) {
        std::fflush(nullptr);
        std::_Exit(status);
    }

    pid_t owner_ = ::getpid();
};

void create_application(std::vector<char*> arguments) {
    let_oversized_writes_fail();
    application.arguments = std::move(arguments);
    application.argument_count = static_cast<int>(application.arguments.size());
    application.arguments.push_back(nullptr);
    const bool prepares = qt::background_work_enabled();
    if (prepares)
        qt::start_reading_font_configuration();
    const QtMessageHandler usual = qInstallMessageHandler(explain_failed_start);
    new QApplication(application.argument_count, application.arguments.data());
    qInstallMessageHandler(usual);
    if (prepares) {
        qt::start_filling_font_database();
        qt::run_in_background(start_painting_threads, qt::order::later);
    }
    // Qt has taken on the user's locale, but numbers and letters in documents must not depend on it.
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_CTYPE, "C.UTF-8");
    QApplication::setApplicationName("Solvane");
    QApplication::setDesktopFileName("solvane");
    QApplication::setQuitOnLastWindowClosed(false);
    drop_platform_remarks();
    qt::install_style();
    qt::install_dispatch();
}

} // namespace

void set_environment_variable(const std::string& name, const std::string& value) {
    qt::finish_background_work();
    ::setenv(name.c_str(), value.c_str(), 1);
}

std::vector<std::string> start_application(int argc, char** argv) {
    if (qApp != nullptr)
        return {argv + std::min(argc, 1), argv + argc};
    thread_local const stop_at_exit stop;
    qt::enable_background_work();
    create_application({argv, argv + argc});
    const auto first = application.arguments.begin();
    return {first + std::min(application.argument_count, 1), first + application.argument_count};
}

void stop_application() {
    if (qApp == nullptr)
        return;
    qt::finish_background_work();
    qt::delete_retired_objects();
    qt::announce_stop();
    delete qApp;
}

bool has_display() {
    return qApp != nullptr && QApplication::platformName() != "offscreen" && QApplication::platformName() != "minimal";
}

extent screen_size() {
    qt::ensure_application();
    return qt::from_qt(QApplication::primaryScreen()->availableSize());
}

color get_system_color(system_color which) {
    const auto themed = [](QPalette::ColorRole role) {
        qt::ensure_application();
        return qt::from_qt(QApplication::palette().color(role));
    };
    switch (which) {
    case system_color::window: return white;
    case system_color::window_text: return black;
    case system_color::active_caption: return caption_blue;
    case system_color::inactive_caption: return caption_grey;
    case system_color::button_face: return themed(QPalette::Button);
    case system_color::button_text: return themed(QPalette::ButtonText);
    case system_color::highlight: return themed(QPalette::Highlight);
    }
    return black;
}

void set_override_cursor(std::optional<cursor> shape) {
    const std::optional<cursor> old = std::exchange(application.override_shape, shape);
    if (old == shape || !has_display())
        return;
    if (!shape)
        QApplication::restoreOverrideCursor();
    else if (old)
        QApplication::changeOverrideCursor(qt::to_qt(*shape));
    else
        QApplication::setOverrideCursor(qt::to_qt(*shape));
}

std::optional<cursor> override_cursor() {
    return application.override_shape;
}

void qt::ensure_application() {
    if (qApp != nullptr)
        return;
    static std::string words[] = {"slvn", "-platform", "offscreen"};
    create_application({words[0].data(), words[1].data(), words[2].data()});
}

int qt::screen_density() {
    ensure_application();
    return static_cast<int>(std::ceil(qApp->devicePixelRatio()));
}

QWidget* qt::dialog_parent() {
    ensure_application();
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(widget) != nullptr && widget->isVisible())
            return widget;
    }
    return nullptr;
}

} // namespace solvane::platform

#ifdef SOLVANE_SANITIZE
// Fontconfig links its patterns by offsets, which the leak checker cannot follow.
extern "C" [[gnu::visibility("default")]] const char*
__lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\n";
}
#endif
