// The columns of Qt's file picker in its detail view.
#include "platform/qt/file_columns.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace solvane::platform::qt {
namespace {

// The file dialog's own name for its detail view, whose first column holds the names; the details follow it.
constexpr const char* detail_view_name = "treeView";
constexpr int first_detail_column = 1;

int wanted_width(const QTreeView& view, int column) {
    const QAbstractItemView& items = view; // where the measure is public
    return std::max(items.sizeHintForColumn(column), view.header()->sectionSizeHint(column));
}

void widen_columns(QTreeView& view) {
    QHeaderView& header = *view.header();
    for (int column = first_detail_column; column < header.count(); ++column) {
        if (!header.isSectionHidden(column) && header.sectionSize(column) < wanted_width(view, column))
            header.resizeSection(column, wanted_width(view, column));
    }
}

// The last column may be stretched to the room that is left, so its own width is asked for, not its section's.
int columns_width(const QTreeView& view) {
    const QHeaderView& header = *view.header();
    int width = 0;
    for (int column = 0; column < header.count(); ++column) {
        if (!header.isSectionHidden(column))
            width += column == header.count() - 1 ? wanted_width(view, column) : header.sectionSize(column);
    }
    return width;
}

void widen_to_columns(QFileDialog& dialog, const QTreeView& view) {
    const int shortfall = columns_width(view) - view.viewport()->width();
    if (shortfall <= 0)
        return;
    const QRect room = dialog.screen()->availableGeometry();
    const QRect frame = dialog.frameGeometry();
    const int width = std::min(dialog.width() + shortfall, dialog.width() + room.width() - frame.width());
    dialog.resize(width, dialog.height());
    const int overhang = dialog.frameGeometry().right() - room.right();
    if (overhang > 0)
        dialog.move(std::max(room.left(), dialog.x() - overhang), dialog.y());
}

void fit_columns(QFileDialog& dialog) {
    auto* view = dialog.findChild<QTreeView*>(detail_view_name);
    auto* files = dialog.findChild<QFileSystemModel*>();
    if (view == nullptr || view->model() == nullptr || files == nullptr)
        return;
    // Rows and their details come in batches from another thread: one fit for each burst.
    auto* fit = new QTimer(view);
    fit->setSingleShot(true);
    fit->setInterval(0);
    QObject::connect(fit, &QTimer::timeout, view, [view] { widen_columns(*view); });
    const auto fit_soon = [fit] { fit->start(); };
    QObject::connect(view->model(), &QAbstractItemModel::rowsInserted, fit, fit_soon);
    QObject::connect(view->model(), &QAbstractItemModel::dataChanged, fit, fit_soon);
    QObject::connect(view->model(), &QAbstractItemModel::layoutChanged, fit, fit_soon);
    // Once the dialog has been laid out on the screen, which it is by the time a timer runs.
    const auto widen_all = [&dialog, view] {
        widen_columns(*view);
        widen_to_columns(dialog, *view);
    };
    QObject::connect(files, &QFileSystemModel::directoryLoaded, view,
                     [&dialog, view, widen_all, widened = false](const QString& folder) mutable {
                         if (widened || QDir(folder) != dialog.directory())
                             return;
                         widened = true;
                         QTimer::singleShot(0, view, widen_all);
                     });
}

// Unless the desktop's own picker takes its place, Qt makes the widgets of its own only when it is shown.
class first_showing final : public QObject {
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            deleteLater();
            fit_columns(static_cast<QFileDialog&>(*watched));
        }
        return false;
    }
};

} // namespace

void show_columns_whole(QFileDialog& dialog) {
    dialog.installEventFilter(new first_showing(&dialog));
}

} // namespace solvane::platform::qt
