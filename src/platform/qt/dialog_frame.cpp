// A dialog's title bar: its buttons, and room for its caption.
#include "platform/qt/dialog_frame.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

namespace solvane::platform::qt {

namespace {

// Window managers centre the caption over the whole title bar, with the window's icon at one end and at the other
// up to three buttons: some draw minimise and maximise whatever a dialog asks. Each is about a caption high.
constexpr int title_bar_buttons = 3;
// The margins and the gaps between the buttons, in captions' heights.
constexpr int title_bar_padding = 1;

constexpr Qt::WindowFlags dialog_flags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// The platform theme's title-bar font where it names one, else the application's. Most window managers draw the
// caption bold: a width measured bold costs a little room, one measured too narrow cuts the caption.
QFont title_bar_font() {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return font;
}

// An empty item of the dialog's layout, which holds it open to the width of the caption.
class caption_room final : public QSpacerItem {
public:
    caption_room() : QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed) {}
};

caption_room* add_room(QLayout& layout) {
    auto* room = new caption_room;
    // In a grid it has a row of its own across all the columns, which takes no height, being empty.
    if (auto* grid = qobject_cast<QGridLayout*>(&layout))
        grid->addItem(room, grid->rowCount(), 0, 1, -1);
    else
        layout.addItem(room);
    return room;
}

caption_room& room_in(QLayout& layout) {
    for (int i = 0; i < layout.count(); ++i) {
        if (auto* room = dynamic_cast<caption_room*>(layout.itemAt(i)))
            return *room;
    }
    return *add_room(layout);
}

} // namespace

void frame_as_dialog(QDialog& dialog) {
    dialog.setWindowFlags(dialog_flags);
}

int caption_width(const QString& caption) {
    const QFontMetrics metrics(title_bar_font());
    const int end = (title_bar_buttons + title_bar_padding) * metrics.height();
    return metrics.horizontalAdvance(caption) + 2 * end;
}

void make_room_for_caption(QDialog& dialog) {
    QLayout* layout = dialog.layout();
    if (layout == nullptr)
        return;
    const int wanted = std::min(caption_width(dialog.windowTitle()), dialog.screen()->availableGeometry().width());
    const QMargins margins = layout->contentsMargins();
    room_in(*layout).changeSize(std::max(wanted - margins.left() - margins.right(), 0), 0, QSizePolicy::Minimum,
                                QSizePolicy::Fixed);
    layout->invalidate();
}

} // namespace solvane::platform::qt
