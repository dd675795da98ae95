// The help viewer.
#include "platform/help.h"

#include "platform/qt/dispatch.h"
#include "platform/qt/icon_painter.h"
#include "platform/qt/style.h"
#include "platform/qt/toolkit.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

namespace solvane::platform {

namespace {

// Shows the pages of Markdown books in one lasting window with back, forward and contents.
// `show_help` checks the page, makes the viewer if there is none and calls `open`, which records a
// visit; `go_to` then fetches the text through the book's `read_page` and gives it to the browser.
// Links and the contents button reach `open` through `follow`. Closing the window hides it and
// keeps its history, whereas `close_help` gives the viewer up for deletion.
constexpr QSize viewer_size(680, 620);
// What the desktop's caption and borders add around the viewer.
constexpr QSize frame_room(16, 40);
constexpr int page_margin = 22;
constexpr int paragraph_gap = 7;
constexpr int cell_padding = 5;

class page_browser final : public QTextBrowser {
public:
    page_browser() {
        // Clicks then just emit `anchorClicked`, and the viewer decides whether there is such a
        // page.
        setOpenLinks(false);
        setFrameShape(NoFrame);
    }

    // The spacing and rules go on after `setMarkdown`, which builds the document anew without them
    // for each page.
    void show_markdown(const std::string& markdown) {
        document()->setMarkdown(QString::fromStdString(markdown),
                                {QTextDocument::MarkdownDialectGitHub | QTextDocument::MarkdownNoHTML});
        document()->setDocumentMargin(page_margin);
        space_paragraphs();
        for (QTextFrame* frame : document()->rootFrame()->childFrames()) {
            if (auto* table = qobject_cast<QTextTable*>(frame))
                rule_table(*table);
        }
        moveCursor(QTextCursor::Start);
    }

    // A page can name no file or address.
    QVariant loadResource(int /*type*/, const QUrl& /*name*/) override { return QByteArray(); }

private:
    void space_paragraphs() {
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            QTextCursor cursor(block);
            QTextBlockFormat format = block.blockFormat();
            // Cells have their own padding, and the lines of fenced code are separate blocks that
            // margins would pull apart.
            if (cursor.currentTable() != nullptr || format.hasProperty(QTextFormat::BlockCodeFence))
                continue;
            // Headings below the first level get 14 above and 7 below; the other blocks handled
            // here get 0 and 7.
            format.setTopMargin(format.headingLevel() > 1 ? 2 * paragraph_gap : 0);
            format.setBottomMargin(paragraph_gap);
            cursor.setBlockFormat(format);
        }
    }

    void rule_table(QTextTable& table) {
        QTextTableFormat format = table.format();
        format.setBorderCollapse(true);
        format.setBorder(1);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(qt::blend(palette().color(QPalette::Base), palette().color(QPalette::Text), 0.2));
        format.setCellPadding(cell_padding);
        format.setBottomMargin(paragraph_gap);
        table.setFormat(format);
    }
};

class help_viewer final : public QWidget {
public:
    help_viewer() : QWidget(qt::dialog_parent(), Qt::Window), browser_(new page_browser) {
        auto* bar = new QToolBar;
        bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // `position_` is unsigned, so a step back from 0 would wrap round; `go_to` prevents it by
        // disabling the button there, and likewise Forward at the last visit.
        back_ = bar->addAction(qt::to_qt(icon().stroke("M14 6 L8 12 L14 18")), "Back", QKeySequence::Back,
                               [this] { go_to(position_ - 1); });
        forward_ = bar->addAction(qt::to_qt(icon().stroke("M10 6 L16 12 L10 18")), "Forward", QKeySequence::Forward,
                                  [this] { go_to(position_ + 1); });
        bar->addAction(qt::to_qt(icon().stroke("M5 7 H19 M5 12 H19 M5 17 H19")), "Contents", QKeySequence("Alt+Home"),
                       [this] { follow(book().contents_page); });
        addAction("Close", QKeySequence::Cancel, [this] { close(); });
        connect(browser_, &QTextBrowser::anchorClicked, this,
                [this](const QUrl& link) { follow(link.toString().toStdString()); });
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->setSpacing(0);
        layout->addWidget(bar);
        layout->addWidget(browser_);
        resize(viewer_size);
    }

    // Drops the visits ahead of the current one: after A, B, C and a step back to B, opening D
    // leaves A, B, D. Both arguments are copies, since `follow` passes references into `history_`,
    // which changes here. An empty history is not resized, as that would add a blank visit.
    void open(help_book book, std::string page) {
        if (!history_.empty())
            history_.resize(position_ + 1);
        history_.push_back({std::move(book), std::move(page)});
        go_to(history_.size() - 1);
    }

    [[nodiscard]] const std::string& page() const { return history_[position_].page; }

private:
    struct visit {
        help_book book;
        std::string page;
    };

    [[nodiscard]] const help_book& book() const { return history_[position_].book; }

    void follow(const std::string& page) {
        if (book().read_page(page))
            open(book(), page);
    }

    void go_to(std::size_t position) {
        position_ = position;
        setWindowTitle(qt::display_text(book().title));
        browser_->show_markdown(book().read_page(page()).value_or(""));
        back_->setEnabled(position_ > 0);
        forward_->setEnabled(position_ + 1 < history_.size());
    }

    page_browser* browser_;
    QAction* back_;
    QAction* forward_;
    std::vector<visit> history_;
    std::size_t position_ = 0;
};

// Turns null by itself if the viewer's parent deletes it.
QPointer<help_viewer> viewer;

// The middle of the screen, and no more of it than there is, whatever the window manager would choose.
void place_on_screen(QWidget& window) {
    const QRect screen = window.screen()->availableGeometry();
    // With 1024 by 600 of the screen available, the 680 by 620 viewer becomes 680 by 560.
    window.resize(window.size().boundedTo(screen.size() - frame_room));
    window.move(screen.center() - window.rect().center());
}

// A modal dialog leaves usable only the windows that belong to it, and a dialog's Help is asked for while it is open.
void belong_to_active_window(help_viewer& window) {
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* owner = modal != nullptr && modal != &window ? modal : window.parentWidget();
    // A widget has no window handle until its native window is made, so `show_help` calls this
    // after showing the viewer.
    if (window.windowHandle() != nullptr && owner != nullptr && owner->window()->windowHandle() != nullptr)
        window.windowHandle()->setTransientParent(owner->window()->windowHandle());
}

} // namespace

bool show_help(help_book book, const std::string& page) {
    // Checked before anything is touched, so a missing page leaves an open viewer as it was.
    if (!book.read_page || !book.read_page(page))
        return false;
    if (!viewer) {
        viewer = new help_viewer;
        place_on_screen(*viewer);
    }
    viewer->open(std::move(book), page);
    viewer->showNormal();
    belong_to_active_window(*viewer);
    viewer->raise();
    viewer->activateWindow();
    return true;
}

void close_help() {
    if (!viewer)
        return;
    viewer->hide();
    // Clears the pointer at once, so the next `show_help` makes a new viewer with an empty
    // history. The old one is deleted later by the event loop, as this call may come from within
    // its own handlers.
    qt::retire(std::exchange(viewer, nullptr));
}

std::string shown_help_page() {
    return viewer && viewer->isVisible() ? viewer->page() : "";
}

} // namespace solvane::platform
