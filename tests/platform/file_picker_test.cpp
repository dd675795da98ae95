// Qt's file picker in its detail view: every size, type and date is shown whole.
#include "platform/qt/file_columns.h"
#include "platform/qt/toolkit.h"
#include "support/event_turns.h"
#include "support/temporary_folder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QStyle>
#include <QThread>
#include <QTreeView>

#include <gmock/gmock.h>

#include <cstdlib>

namespace solvane::platform::qt {
namespace {

constexpr int loading_time_ms = 10'000;

// Until the picker's model has read the folder in another thread, and the picker has dealt with it.
void wait_for_folder(QFileDialog& dialog) {
    bool loaded = false;
    QObject::connect(dialog.findChild<QFileSystemModel*>(), &QFileSystemModel::directoryLoaded, &dialog,
                     [&loaded] { loaded = true; });
    QElapsedTimer waited;
    waited.start();
    while (!loaded && waited.elapsed() < loading_time_ms) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
    ASSERT_TRUE(loaded);
    test::settle_events();
}

TEST(file_picker, shows_every_column_whole) {
    const test::temporary_folder folder;
    ::setenv("XDG_CONFIG_HOME", folder.path("config").c_str(), 1); // no widths kept from an earlier use
    folder.write("books/some notes.txt", std::string(740, 'x'));
    folder.write("books/chapter/one.txt", "");
    ensure_application();

    QFileDialog dialog(nullptr, "Open Book");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setDirectory(to_qt_path(folder.path("books")));
    show_columns_whole(dialog);
    dialog.show();
    wait_for_folder(dialog);

    const QTreeView& view = *dialog.findChild<QTreeView*>("treeView");
    const QHeaderView& header = *view.header();
    // What an item view leaves on either side of a cell's text.
    const int margins = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
    const QModelIndex shown = view.rootIndex();
    ASSERT_EQ(view.model()->rowCount(shown), 2);
    for (int row = 0; row < 2; ++row) {
        for (int column = 1; column < header.count(); ++column) {
            const QString text = view.model()->index(row, column, shown).data().toString();
            EXPECT_LE(view.fontMetrics().horizontalAdvance(text) + margins, header.sectionSize(column))
                << text.toStdString();
        }
    }
    EXPECT_LE(header.length(), view.viewport()->width()); // nothing beyond the picker's edge
}

} // namespace
} // namespace solvane::platform::qt
