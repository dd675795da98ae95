// Printers and jobs, through Qt's print support.
#include "platform/printer.h"

#include "platform/application.h"
#include "platform/files.h"
#include "platform/pickers.h"
#include "platform/profile.h"
#include "platform/qt/modal.h"
#include "platform/qt/painter_surface.h"
#include "platform/qt/print_setup.h"
#include "platform/qt/toolkit.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QPdfWriter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include <algorithm>
#include <deque>
#include <functional>

namespace solvane::platform {

namespace {

// Describes printers as plain values and turns those values back into Qt's settings when a dialog
// or job needs them. A job hands out one surface per page, drawn in dots twelve times finer than
// the device unit and with its origin at the printable corner. A PDF job writes those dots into
// memory and replaces the file when finished, while a spooled job records pictures and plays them
// to the printer in finish. In both, begin_page must come before drawing on a page, and nothing
// reaches the file or the printer until finish is called.
constexpr double points_per_unit = 72.0 / units_per_inch;
// Twelve dots to the device unit.
constexpr int dots_per_unit = 12;
// At 96 units to the inch this is 12 * 96 = 1152 dots to the inch.
constexpr int job_resolution = dots_per_unit * units_per_inch;
constexpr extent letter_paper{816, 1056};
constexpr int pdf_border = units_per_inch / 4;

// The result holds edges, not a width and height: with a border of 24, paper of 816 by 1056 gives
// left 24, top 24, right 792 and bottom 1032.
rect inside_border(extent paper) {
    return {pdf_border, pdf_border, paper.width - pdf_border, paper.height - pdf_border};
}

// The values are given by position, so they depend on the order in which printer declares its
// members.
printer pdf_printer(std::string path) {
    return {std::string(pdf_printer_name), std::move(path), true, letter_paper, inside_border(letter_paper)};
}

// The resolution is not read here, so a caller that wants to keep one must copy it over, as
// pick_printer does.
printer describe(const QPrinter& device) {
    const QPageLayout layout = device.pageLayout();
    const bool to_file = device.outputFormat() == QPrinter::PdfFormat;
    printer result = to_file ? pdf_printer(qt::from_qt_path(device.outputFileName()))
                             : printer{qt::program_text(device.printerName())};
    // The full rectangle follows the orientation, so landscape paper comes out wider than it is
    // high. That is how layout_of recognises it later.
    result.paper = qt::from_qt(layout.fullRectPixels(units_per_inch).size());
    // A file gets the fixed border whatever margins the layout holds; a real printer reports its
    // own printable area.
    result.printable = to_file ? inside_border(result.paper) : qt::from_qt(layout.paintRectPixels(units_per_inch));
    result.color = device.colorMode() == QPrinter::Color;
    result.two_sided = device.duplex() != QPrinter::DuplexNone;
    result.copies = device.copyCount();
    return result;
}

// Qt describes a page size upright and keeps the orientation apart, so wide paper is turned first.
// At 96 units to the inch, 1056 by 816 becomes 792 by 612 points, then 612 by 792 with Landscape.
// The fuzzy match lets sizes that were rounded to whole units still be taken for a standard paper.
QPageLayout layout_of(const printer& device) {
    const QSizeF paper = QSizeF(qt::to_qt(device.paper)) * points_per_unit;
    const bool landscape = paper.width() > paper.height();
    const QPageSize size(landscape ? paper.transposed() : paper, QPageSize::Point, {}, QPageSize::FuzzyMatch);
    return {size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()};
}

void configure(QPrinter& target, const printer& device) {
    if (device.name == pdf_printer_name) {
        target.setOutputFormat(QPrinter::PdfFormat);
        target.setOutputFileName(qt::to_qt_path(device.output_path));
    } else {
        target.setPrinterName(qt::display_text(device.name));
    }
    // Size and orientation are set one by one rather than as a whole layout, because the layout's
    // zero margins would otherwise replace the printer's own, which describe reads back.
    target.setPageSize(layout_of(device).pageSize());
    target.setPageOrientation(layout_of(device).orientation());
    target.setColorMode(device.color ? QPrinter::Color : QPrinter::GrayScale);
    target.setDuplex(device.two_sided ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
    target.setCopyCount(device.copies);
}

// Drawn in dots of the job's resolution, and scaled to the printer's when played; what the page cannot show is
// composed in the printer's own dots.
class page_surface final : public qt::painter_surface {
public:
    page_surface(extent size, int printer_resolution) : painter_surface(medium::paper, dots_per_unit), size_(size) {
        // The cast keeps the fraction: at 96 units to the inch, a printer of 600 dots has 6.25
        // dots to the unit, not 6.
        set_composing_density(static_cast<double>(printer_resolution) / units_per_inch);
    }

    [[nodiscard]] extent size() const override { return size_; }
    void unseen_letters(const rect& area, int baseline, std::string_view letters) override {
        lay_unseen_letters(area, baseline, letters);
    }
    using painter_surface::reset_state;

    // Public because the jobs begin and end it: they decide which device receives the page.
    QPainter painter;

private:
    // Without a page begun there is nothing to paint on, and the null pointer says so.
    QPainter* open_painter() override { return painter.isActive() ? &painter : nullptr; }

    extent size_;
};

// Zero or less means that no resolution was chosen, and the job's own is used.
int chosen_resolution(const printer& device) {
    return device.resolution > 0 ? device.resolution : job_resolution;
}

// Page surfaces start at the printable area, but the devices start at the paper's corner, so both
// jobs shift by this much. A left edge of 24 units is 288 dots.
QPoint printable_corner(const printer& device) {
    return QPoint(device.printable.left, device.printable.top) * dots_per_unit;
}

// Made in memory, so that an abandoned or failed job leaves the old file as it was. A file holds no count of copies,
// so it holds every page as many times.
class pdf_job final : public print_job {
public:
    pdf_job(const printer& device, std::string_view title, std::unique_ptr<file_replacement> file)
        : file_(std::move(file)), corner_(printable_corner(device)), copies_(std::max(device.copies, 1)),
          writer_(&buffer_), page_(device.printable.size(), job_resolution) {
        buffer_.open(QIODevice::WriteOnly);
        // With the writer at the resolution that page_surface draws in, begin_page has to shift
        // the page but not scale it.
        writer_.setResolution(job_resolution);
        writer_.setPageLayout(layout_of(device));
        writer_.setTitle(qt::display_text(title));
        writer_.setCreator("Solvane");
    }

    // The first page begins the painter and later ones ask the writer for a new page, since
    // beginning again would start another document. A null result means that the page could not be
    // started.
    [[nodiscard]] surface* begin_page() override {
        QPainter& painter = page_.painter;
        if (!(painter.isActive() ? writer_.newPage() : painter.begin(&writer_)))
            return nullptr;
        // The shift is worked out from the window, which stays put, so it does not add up from
        // page to page. It also lies outside the painter's world transform.
        painter.setViewport(painter.window().translated(corner_));
        page_.reset_state();
        return &page_;
    }

    // Without a page the job succeeds and leaves the old file alone. Otherwise the order matters:
    // ending the painter completes the PDF in the buffer, then the bytes are written, and the
    // commit is reached only if both went well.
    [[nodiscard]] bool finish() override {
        if (!page_.painter.isActive())
            return true;
        return page_.painter.end() && file_->write(buffer_.data().toStdString()) && file_->commit();
    }

    [[nodiscard]] int copies_to_draw() const override { return copies_; }

private:
    std::unique_ptr<file_replacement> file_;
    QPoint corner_;
    int copies_;
    // Declared before the writer that points to it, and the writer before the page whose painter
    // draws on it. Members are destroyed in reverse, so an abandoned job ends its painter while
    // the writer and buffer still exist.
    QBuffer buffer_;
    QPdfWriter writer_;
    page_surface page_;
};

// The pages are recorded and only spooled at the end, since Qt cannot take back a job that it has begun.
class spooled_job final : public print_job {
public:
    spooled_job(const printer& device, std::string_view title)
        : corner_(printable_corner(device)), page_(device.printable.size(), chosen_resolution(device)) {
        // Must come first, since the lines below replace the count of copies that it sets.
        configure(printer_, device);
        // Where the printer cannot make the copies, the pages are drawn again; either way they are collated.
        if (!printer_.supportsMultipleCopies()) {
            // For three copies, such a printer is told one and copies_to_draw returns 3. A printer
            // that can make them keeps the three from configure, and copies_to_draw returns 1.
            copies_ = std::max(device.copies, 1);
            printer_.setCopyCount(1);
        }
        printer_.setCollateCopies(true);
        // Playing the recorded pages scales them to whichever resolution the user chose.
        printer_.setResolution(chosen_resolution(device));
        // Puts the origin at the paper's corner instead of the printer's margin; finish then adds
        // the printable corner itself.
        printer_.setFullPage(true);
        printer_.setDocName(qt::display_text(title));
    }

    [[nodiscard]] surface* begin_page() override {
        // A recording is complete once its painter has ended, and the painter must be free before
        // it can begin on the next picture.
        if (page_.painter.isActive())
            page_.painter.end();
        page_.reset_state();
        return page_.painter.begin(&pages_.emplace_back()) ? &page_ : nullptr;
    }

    [[nodiscard]] bool finish() override {
        if (pages_.empty())
            return true;
        // begin_page ended the earlier recordings; the last one is still open here.
        page_.painter.end();
        QPainter painter;
        if (!painter.begin(&printer_))
            return false;
        // Playing a recording scales it from the screen's resolution to the printer's.
        const double scale = static_cast<double>(pages_.front().logicalDpiX()) / job_resolution;
        // Shifted before scaling, so the distance is in printer dots: a corner at 288 job dots
        // lies 288 * 600 / 1152 = 150 dots in on a printer of 600 dots to the inch.
        painter.translate(QPointF(corner_) * printer_.logicalDpiX() / job_resolution);
        // With recordings at 96 dots to the inch the factor is 96 / 1152, and playing adds 600 /
        // 96, so an inch of 1152 job dots ends up as 600 printer dots.
        painter.scale(scale, scale);
        for (const QPicture& page : pages_) {
            // Beginning the painter has already opened the first sheet, so a new one is asked for
            // from the second recording on. Comparing addresses tells the first apart.
            if (&page != &pages_.front() && !printer_.newPage())
                return false;
            painter.drawPicture(0, 0, page);
        }
        // The state is read after the painter has ended, so that an error in closing the job
        // counts too.
        return painter.end() && printer_.printerState() != QPrinter::Error;
    }

    [[nodiscard]] int copies_to_draw() const override { return copies_; }

private:
    QPrinter printer_;
    int copies_ = 1;
    QPoint corner_;
    // Must stay above page_, whose painter may still be recording into the last picture when an
    // unfinished job is destroyed.
    std::deque<QPicture> pages_;
    page_surface page_;
};

// Loading Qt's printing plug-in is a seventh of the start-up, wasted where CUPS is neither installed nor named.
bool may_have_print_service() {
    return environment_variable("CUPS_SERVER") || is_directory("/etc/cups") || is_directory("/run/cups") ||
           is_directory(join_path(environment_variable("HOME").value_or("/"), ".cups"));
}

// The desktop's print dialog serves for the setup too, where its button would offer to print.
void name_accept_buttons(QDialog& dialog, const QString& text) {
    for (const QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : box->buttons()) {
            // Buttons with other roles, such as Cancel, keep their text.
            if (box->buttonRole(button) == QDialogButtonBox::AcceptRole)
                button->setText(text);
        }
    }
}

} // namespace

// The setting is a list with commas: the name comes first and, for the PDF printer, everything
// after the second comma is the path, which may therefore hold commas itself. An empty name asks
// for the system's default.
std::optional<printer> default_printer() {
    const std::string setting = system_profile().text("windows", "device");
    const std::string name = setting.substr(0, setting.find(','));
    if (name == pdf_printer_name) {
        const std::size_t second_comma = setting.find(',', name.size() + 1);
        return pdf_printer(second_comma == std::string::npos ? "" : setting.substr(second_comma + 1));
    }
    if (may_have_print_service()) {
        qt::ensure_application();
        const QPrinterInfo info =
            name.empty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(qt::display_text(name));
        if (!info.isNull())
            return describe(QPrinter(info));
    }
    // With no name set, the PDF printer stands in. A named printer that was not found gives
    // nothing instead, so that the caller does not silently print elsewhere.
    return name.empty() ? std::optional(pdf_printer({})) : std::nullopt;
}

std::optional<printer> pick_printer(const printer& current) {
    if (!has_display())
        return std::nullopt;
    QPrinter device;
    // Done before the dialog is made, so that it opens with the current choices.
    configure(device, current);
    QPrintDialog dialog(&device, qt::dialog_parent());
    dialog.setWindowTitle("Print Setup");
    qt::offer_only_printer_settings(dialog, static_cast<double>(pdf_border) / units_per_inch);
    name_accept_buttons(dialog, "OK");
    if (qt::run_modally(dialog) != QDialog::Accepted)
        return std::nullopt;
    printer chosen = describe(device);
    // The dialog does not offer copies, so the old count is carried over. A resolution belongs to
    // one printer and is kept only if the name is unchanged.
    chosen.copies = current.copies;
    if (chosen.name == current.name)
        chosen.resolution = current.resolution;
    return chosen;
}

std::vector<int> printer_resolutions(const printer& device) {
    // A file is written in curves and text, whose resolution is that of its coordinates.
    if (device.name == pdf_printer_name)
        return {job_resolution};
    qt::ensure_application();
    std::vector<int> offered;
    for (const int dots : QPrinterInfo::printerInfo(qt::display_text(device.name)).supportedResolutions()) {
        // Zero is left out because chosen_resolution takes it for no choice.
        if (dots > 0)
            offered.push_back(dots);
    }
    // Sorting brings equal values together, which unique needs: 300, 600, 300 becomes 600, 300.
    std::ranges::sort(offered, std::greater());
    offered.erase(std::unique(offered.begin(), offered.end()), offered.end());
    return offered;
}

// There are three outcomes: a job, an empty result for failure, and a result marked as cancelled
// when the user leaves the file dialog.
started_job start_print_job(const printer& device, std::string_view title) {
    qt::ensure_application();
    // Either the flag or the PDF printer's name sends the job to a file, so a real printer's paper
    // and printable area can be used for a PDF as well.
    if (!device.print_to_file && device.name != pdf_printer_name) {
        if (QPrinterInfo::printerInfo(qt::display_text(device.name)).isNull())
            return {};
        return {std::make_unique<spooled_job>(device, title)};
    }
    std::optional<std::string> path = device.output_path;
    // A path that is already known is used without asking. If the dialog is cancelled, the
    // optional becomes empty, which the check below tells apart from a failure.
    if (path->empty())
        path = pick_file({.purpose = file_purpose::save,
                          .title = "Print to File",
                          .filters = {{"PDF Files", "*.pdf"}},
                          .name = file_name_of(title) + ".pdf",
                          .default_extension = "pdf"});
    if (!path)
        return {.cancelled = true};
    // Opened before any page is drawn, so a path that cannot be used is found at once.
    auto file = std::make_unique<file_replacement>(*path);
    if (!file->good())
        return {};
    return {std::make_unique<pdf_job>(device, title, std::move(file))};
}

} // namespace solvane::platform
