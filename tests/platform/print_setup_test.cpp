// Print Setup chooses the printer and its paper; the pages and the copies are the Print dialog's.
#include "platform/qt/print_setup.h"
#include "platform/qt/toolkit.h"
#include "support/event_turns.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include <gmock/gmock.h>

namespace solvane::platform::qt {
namespace {

// Opens a real print dialog for a PDF printer, narrowed by offer_only_printer_settings with a
// border of 0.25 inch, and checks it in three stages. First it looks at which widgets of the
// dialog are visible, then at the properties dialog behind its button, then at the page layout of
// the printer itself. The properties dialog is modal, so a timer set before the click reads it
// into local vectors and closes it, and the expectations follow once the click returns.
TEST(print_setup, offers_the_printer_and_its_options_but_no_pages_copies_or_order) {
    ensure_application();
    QPrinter device;
    device.setOutputFormat(QPrinter::PdfFormat);
    QPrintDialog dialog(&device);
    offer_only_printer_settings(dialog, 0.25);
    dialog.show();
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text().contains("Options"))
            button->click(); // shows the options, which are hidden at first
    }
    // isVisible() is false for a widget inside a hidden parent. Unless the options are open by
    // now, the checks for hidden widgets would pass without proving anything.
    test::settle_events();

    // Spin boxes choose the pages and the number of copies.
    ASSERT_THAT(dialog.findChildren<QSpinBox*>(), testing::Not(testing::IsEmpty()));
    for (const QSpinBox* box : dialog.findChildren<QSpinBox*>())
        EXPECT_FALSE(box->isVisible()) << box->objectName().toStdString();
    // The pattern matches object names by their beginning. The "printers" box checked below would
    // match as well, but it is a combo box and this search takes radio buttons alone.
    for (const QRadioButton* range : dialog.findChildren<QRadioButton*>(QRegularExpression("^print|^pages")))
        EXPECT_FALSE(range->isVisible()) << range->objectName().toStdString();
    for (const QCheckBox* order : dialog.findChildren<QCheckBox*>(QRegularExpression("^(collate|reverse)$")))
        EXPECT_FALSE(order->isVisible()) << order->objectName().toStdString();

    for (const char* setting : {"printers", "color", "grayscale", "noDuplex"}) {
        const auto* control = dialog.findChild<QWidget*>(setting);
        ASSERT_NE(control, nullptr) << setting;
        EXPECT_TRUE(control->isVisible()) << setting;
    }

    // The printer's properties keep its paper, but no options for the job, and for a file no margins but its fixed
    // border: the PDF printer, the last of the list, is the chosen one.
    const auto* printers = dialog.findChild<QComboBox*>("printers");
    ASSERT_NE(printers, nullptr);
    ASSERT_EQ(printers->currentIndex(), printers->count() - 1);
    // These live outside the lambda, which fills them by reference while click() is still running.
    std::vector<std::string> property_tabs;
    std::vector<std::string> margins;
    std::vector<std::string> enabled_margins;
    std::vector<double> margin_inches;
    // A border of 0.25 inch shows as 6.35 in a box that counts in mm, and 6.35 / 25.4 gives 0.25
    // again.
    constexpr double millimetres_per_inch = 25.4;
    // This must be queued before the click: click() does not return while the modal dialog is
    // open, so the timer fires inside that dialog's own event loop.
    QTimer::singleShot(0, &dialog, [&] {
        auto* properties = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(properties, nullptr);
        for (const QTabWidget* tabs : properties->findChildren<QTabWidget*>()) {
            for (int index = 0; index < tabs->count(); ++index)
                property_tabs.push_back(tabs->widget(index)->metaObject()->className());
        }
        for (const QWidget* margin : properties->findChildren<QWidget*>(QRegularExpression("Margin$"))) {
            margins.push_back(margin->objectName().toStdString());
            if (margin->isEnabled())
                enabled_margins.push_back(margin->objectName().toStdString());
            if (const auto* width = qobject_cast<const QDoubleSpinBox*>(margin))
                margin_inches.push_back(width->suffix() == "mm" ? width->value() / millimetres_per_inch
                                                                : width->value());
        }
        // Ends the modal loop. Without it click() would not return and the test would hang.
        properties->reject();
    });
    dialog.findChild<QPushButton*>("properties")->click();
    // Shows that the timer ran and found tabs; with an empty list the next expectation would hold
    // by itself.
    EXPECT_THAT(property_tabs, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(property_tabs, testing::Not(testing::Contains("QCupsJobWidget")));
    // Likewise, four margins must be found before an empty list of enabled ones means anything.
    EXPECT_THAT(margins, testing::SizeIs(4));
    EXPECT_THAT(enabled_margins, testing::IsEmpty());
    EXPECT_THAT(margin_inches,
                testing::ElementsAre(testing::DoubleNear(0.25, 0.001), testing::DoubleNear(0.25, 0.001),
                                     testing::DoubleNear(0.25, 0.001), testing::DoubleNear(0.25, 0.001)));
    EXPECT_NEAR(device.pageLayout().margins(QPageLayout::Inch).left(), 0.25, 0.001);
}

} // namespace
} // namespace solvane::platform::qt
