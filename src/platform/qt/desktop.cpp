// Watching the settings file, the fonts and the session.
#include "platform/desktop.h"

#include "platform/files.h"
#include "platform/profile.h"
#include "platform/qt/toolkit.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QSessionManager>

namespace solvane::platform {

namespace {

class native_watch final : public desktop_watch {
public:
    explicit native_watch(desktop_handlers handlers) : handlers_(std::move(handlers)) {
        const auto check = [this] { check_settings(); };
        QObject::connect(&files_, &QFileSystemWatcher::fileChanged, &files_, check);
        QObject::connect(&files_, &QFileSystemWatcher::directoryChanged, &files_, check);
        // A font change calls the handler directly, without the comparison that check_settings
        // makes.
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, &files_, handlers_.settings_changed);
        QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &files_, [this](QSessionManager& session) {
            if (session.allowsInteraction() && !handlers_.may_end_session())
                session.cancel();
        });
        watch_settings();
    }

private:
    // Editors replace a file, which ends the watch on it; and until its folder is made, the one above stands in.
    void watch_settings() {
        QString folder = qt::to_qt_path(path_);
        // The step up comes first because path_ names the file: for /a/b/c with /a/b missing, the
        // folder becomes /a/b, then /a, which is watched.
        do
            folder = QFileInfo(folder).absolutePath();
        while (!QFileInfo::exists(folder));
        files_.addPath(folder);
        if (file_exists(path_))
            files_.addPath(qt::to_qt_path(path_));
    }

    void check_settings() {
        // Watching comes before reading, so that a change between the two still raises a signal
        // and another check.
        watch_settings();
        const std::optional<std::string> now = read_file(path_);
        // Signals come for other files in the folder too; comparing with what was last read keeps
        // those from the handler. No value at all differs from an empty text.
        if (std::exchange(settings_, now) != now)
            handlers_.settings_changed();
    }

    desktop_handlers handlers_;
    std::string path_ = system_profile().path();
    std::optional<std::string> settings_ = read_file(path_);
    // Declared last and so destroyed first: as the context object of the connections, it ends
    // those to the application before the members they use are gone.
    QFileSystemWatcher files_;
};

} // namespace

std::unique_ptr<desktop_watch> watch_desktop(desktop_handlers handlers) {
    qt::ensure_application();
    return std::make_unique<native_watch>(std::move(handlers));
}

} // namespace solvane::platform
