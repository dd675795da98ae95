// The parts of Qt's print dialog that would choose what the program does not read, taken away by the names that Qt
// gives them.
#include "platform/qt/print_setup.h"

#include <QChildEvent>
#include <QComboBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>

#include <memory>
#include <optional>

namespace solvane::platform::qt {

namespace {

// A printer's job options (when to print, billing, priority, banner pages) would be set on the dialog's printer, of
// which only the name, the paper and the options are kept.
void remove_job_options(QWidget& properties) {
    for (QTabWidget* tabs : properties.findChildren<QTabWidget*>()) {
        for (int index = tabs->count() - 1; index >= 0; --index) {
            if (QWidget* page = tabs->widget(index); page->inherits("QCupsJobWidget")) {
                tabs->removeTab(index);
                page->hide();
            }
        }
    }
}

// A file is always written with the PDF printer's fixed border, whatever margins its properties give; a real
// printer's margins set where it prints. Qt lists the PDF printer last.
void offer_margins_only_for_printers(QWidget& properties, const QPrintDialog& dialog) {
    const auto* printers = dialog.findChild<QComboBox*>("printers");
    const auto* top_margin = properties.findChild<QWidget*>("topMargin");
    if (printers == nullptr || top_margin == nullptr || top_margin->parentWidget() == nullptr)
        return;
    top_margin->parentWidget()->setEnabled(printers->currentIndex() != printers->count() - 1);
}

// Qt makes the printer's properties dialog only when it is asked for, and fills it before showing it.
class properties_trimmer final : public QObject {
public:
    explicit properties_trimmer(QPrintDialog* dialog) : QObject(dialog), dialog_(*dialog) {}

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
                child->installEventFilter(this);
        } else if (event->type() == QEvent::Show && watched != parent()) {
            remove_job_options(*static_cast<QWidget*>(watched));
            offer_margins_only_for_printers(*static_cast<QWidget*>(watched), dialog_);
        }
        return false;
    }

    const QPrintDialog& dialog_;
};

// The properties take their margins from the dialog's printer when they are first shown for the printer chosen. A
// printer chosen after the PDF printer gets back the margins that it had.
void show_file_border(QPrintDialog& dialog, double border) {
    auto* printers = dialog.findChild<QComboBox*>("printers");
    QPrinter* device = dialog.printer();
    if (printers == nullptr || device == nullptr)
        return;
    const auto kept = std::make_shared<std::optional<QMarginsF>>();
    const auto follow = [printers, device, border, kept] {
        const bool to_file = printers->currentIndex() == printers->count() - 1;
        if (to_file && !*kept) {
            *kept = device->pageLayout().margins(QPageLayout::Inch);
            device->setPageMargins({border, border, border, border}, QPageLayout::Inch);
        } else if (!to_file && *kept) {
            device->setPageMargins(**kept, QPageLayout::Inch);
            kept->reset();
        }
    };
    follow();
    QObject::connect(printers, &QComboBox::currentIndexChanged, &dialog, follow);
}

} // namespace

void offer_only_printer_settings(QPrintDialog& dialog, double file_border) {
    dialog.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintShowPageSize);
    dialog.installEventFilter(new properties_trimmer(&dialog));
    show_file_border(dialog, file_border);
    auto* tabs = dialog.findChild<QTabWidget*>("tabs");
    auto* pages_and_copies = dialog.findChild<QWidget*>("copiesTab");
    if (tabs == nullptr || pages_and_copies == nullptr)
        return;
    tabs->removeTab(tabs->indexOf(pages_and_copies));
    pages_and_copies->hide();
}

} // namespace solvane::platform::qt
