// The file, colour and font pickers.
#include "platform/pickers.h"

#include "platform/application.h"
#include "platform/files.h"
#include "platform/qt/file_columns.h"
#include "platform/qt/modal.h"
#include "platform/qt/toolkit.h"
#include "platform/qt/typeface.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace solvane::platform {

namespace {

// Each picker tests its own responder on every call and uses it in place of the dialog, so
// scripted answers work without a display.
picker_responders scripted;

QStringList name_filters(const file_request& request) {
    QStringList filters;
    for (const file_filter& filter : request.filters) {
        // As a wildcard, "*.*" would hide names without a dot, such as "Makefile".
        const QString pattern = filter.pattern == "*.*" ? "*" : qt::display_text(filter.pattern);
        // Both values go in through one call, so a "%2" inside a description stays as it is.
        filters << QString("%1 (%2)").arg(qt::display_text(filter.description), pattern);
    }
    return filters;
}

// With the default extension "txt", "report" becomes "report.txt" while "report.md" is kept. The
// dot is added here, so the default comes without one.
std::string completed_path(const file_request& request, const std::string& name) {
    const std::string path = full_path_of_file(join_path(request.directory, name));
    const bool complete = request.default_extension.empty() || !extension_of(path).empty();
    return complete ? path : path + "." + request.default_extension;
}

// The desktop's own picker has no room for another line, so this makes Qt draw the dialog itself.
void add_detail_line(QFileDialog& dialog, const file_request& request) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Qt makes this grid and the name field only for a dialog it draws itself, so the option has
    // to be set first. If either is not found, the dialog just goes without the line.
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    auto* name = dialog.findChild<QLineEdit*>();
    if (grid == nullptr || name == nullptr)
        return;
    auto* detail = new QLabel;
    detail->setTextFormat(Qt::PlainText);
    // Read once before adding, because the first widget makes the count grow and the second would
    // land a row lower.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(qt::display_text(request.detail_label)), row, 0);
    grid->addWidget(detail, row, 1, 1, -1);
    // The dialog and the request are captured by reference and must outlive the label. The name is
    // completed first, so typing "report" can show the detail of an existing "report.txt".
    QObject::connect(name, &QLineEdit::textChanged, detail, [&dialog, &request, detail](const QString& text) {
        const std::string path = completed_path(request, qt::from_qt_path(dialog.directory().filePath(text)));
        detail->setText(file_exists(path) ? qt::display_text(request.detail(path)) : QString());
    });
}

std::optional<std::string> ask_for_file(const file_request& request, const std::string& start) {
    QFileDialog dialog(qt::dialog_parent(), qt::display_text(request.title));
    // Connected before a name is preselected below, so that this name fills the detail too.
    if (request.detail)
        add_detail_line(dialog, request);
    qt::show_columns_whole(dialog);
    dialog.setNameFilters(name_filters(request));
    dialog.setDefaultSuffix(qt::display_text(request.default_extension));
    dialog.setAcceptMode(request.purpose == file_purpose::save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.purpose == file_purpose::open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // A start of "/a/b.txt" opens "/a" with "b.txt" selected; a start that is a directory selects
    // nothing.
    dialog.setDirectory(qt::to_qt_path(is_directory(start) ? start : directory_of(start)));
    if (!is_directory(start))
        dialog.selectFile(qt::to_qt_path(file_name_of(start)));
    if (qt::run_modally(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return qt::from_qt_path(dialog.selectedFiles().front());
}

} // namespace

// Asks again until `accept` agrees or the answer is empty, each refused path being where the next
// dialog starts. A responder is asked again too, so it must in the end give an acceptable path or
// none.
std::optional<std::string> pick_file(const file_request& request) {
    std::optional<std::string> path = full_path_of_file(join_path(request.directory, request.name));
    while (scripted.file || has_display()) {
        path = scripted.file ? scripted.file(request) : ask_for_file(request, *path);
        // The dialog adds the default suffix itself; a scripted answer has to be completed here.
        if (path && scripted.file)
            path = completed_path(request, *path);
        if (!path || !request.accept || request.accept(*path))
            return path;
    }
    return std::nullopt;
}

std::optional<color_choice> pick_color(const std::string& title, color initial) {
    if (scripted.color)
        return scripted.color(title);
    if (!has_display())
        return std::nullopt;
    // Must differ from Rejected (0) and Accepted (1), so that the switch below can tell the three
    // endings apart.
    constexpr int reverted = QDialog::Accepted + 1;
    QColorDialog dialog(qt::dialog_parent());
    // The button box searched for below exists only in a dialog that Qt draws.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.setCurrentColor(qt::to_qt(initial));
    dialog.setWindowTitle(qt::display_text(title));
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        QPushButton* revert = buttons->addButton("Revert", QDialogButtonBox::ResetRole);
        // A button with the reset role does not close the dialog by itself. `done` is protected in
        // QColorDialog, hence the call through QDialog.
        QObject::connect(revert, &QPushButton::clicked, &dialog, [&dialog] { dialog.QDialog::done(reverted); });
    }
    switch (qt::run_modally(dialog)) {
    case QDialog::Accepted: return color_choice{qt::from_qt(dialog.selectedColor())};
    case reverted: return color_choice{initial, true};
    default: return std::nullopt;
    }
}

std::optional<font_choice> pick_font(const std::string& title, const font_choice& initial, int largest_points) {
    std::optional<font_choice> choice;
    if (scripted.font) {
        choice = scripted.font(title);
    } else if (has_display()) {
        QFont face(qt::families_for(initial.face), initial.points, initial.bold ? bold_weight : normal_weight,
                   initial.italic);
        // The family that Qt really draws with becomes the only one set, so that an unchanged
        // choice can be recognised by its name afterwards.
        const QString stand_in = QFontInfo(face).family();
        face.setFamilies({stand_in});
        face.setUnderline(initial.underline);
        QFontDialog dialog(face, qt::dialog_parent());
        dialog.setWindowTitle(qt::display_text(title));
        if (qt::run_modally(dialog) == QDialog::Accepted) {
            face = dialog.selectedFont();
            // A document keeps its own name for a face that is only drawn by a stand-in.
            choice = {face.family() == stand_in ? initial.face : qt::program_text(face.family()), face.pointSize(),
                      face.bold(), face.italic(), face.underline()};
        }
    }
    // Scripted choices are limited too: with a largest size of 40, 72 becomes 40. Zero or less
    // sets no limit.
    if (choice && largest_points > 0)
        choice->points = std::min(choice->points, largest_points);
    return choice;
}

void set_picker_responders(picker_responders responders) {
    scripted = std::move(responders);
}

} // namespace solvane::platform
