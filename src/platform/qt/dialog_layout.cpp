// The widget for each kind of control.
#include "platform/qt/dialog_layout.h"

#include "platform/qt/icon_painter.h"
#include "platform/qt/raster_surface.h"
#include "platform/qt/toolkit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QTreeWidget>

#include <climits>
#include <cmath>

namespace solvane::platform::qt {

namespace {

// The first four are in characters or lines and stand in where a control declares no size; the
// other four are in pixels.
constexpr int edit_width = 12;
constexpr int list_width = 24;
constexpr int list_height = 8;
constexpr int text_area_height = 3;
constexpr int control_padding = 14;
constexpr int control_spacing = 8;
constexpr int dialog_margin = 14;
constexpr int button_icon_size = 22;

// A widget that asks for a size in characters and lines, instead of its class's own.
template <typename Widget>
class sized final : public Widget {
public:
    // With 0 lines the widget keeps the height of its own class, as a line edit does.
    sized(int characters, int lines) : characters_(characters), lines_(lines) {}

    [[nodiscard]] QSize sizeHint() const override {
        const QFontMetrics metrics = this->fontMetrics();
        // With a line spacing of 17, 8 lines take 8 * (17 + 2) + 14 = 166 pixels. The width goes
        // by the digit 0: 12 characters of 8 pixels take 110.
        const int height =
            lines_ > 0 ? lines_ * (metrics.lineSpacing() + 2) + control_padding : Widget::sizeHint().height();
        return {characters_ * metrics.horizontalAdvance('0') + control_padding, height};
    }

    // The minimum equals the hint, so a layout may enlarge the widget but does not squeeze it
    // below the size asked for.
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int characters_;
    int lines_;
};

// Qt delays the click of a mnemonic for an animation, so that the keys typed next would overtake it.
template <typename Button>
class unanimated final : public Button {
public:
    using Button::Button;

private:
    bool event(QEvent* what) override {
        // An ambiguous shortcut is a mnemonic that several controls share. Qt's own handling then
        // moves the focus without clicking, so it is left to the base class.
        if (what->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(what)->isAmbiguous())
            return Button::event(what);
        // Check boxes and radio buttons take the focus with their mnemonic; a plain push button
        // leaves it where it was.
        if (this->isCheckable())
            this->setFocus(Qt::ShortcutFocusReason);
        this->click();
        return true;
    }
};

// In a dialog, a letter typed with Alt is the mnemonic of a control; one that no control has does nothing, as it
// would where the focus is on a button, instead of going into the text where the focus is.
class alt_letters_kept_out final : public QObject {
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject* target, QEvent* what) override {
        if (what->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(what);
            // Shift is left out of the mask, so Alt with Shift and a letter is held back too.
            // Control with Alt passes, since some keyboard layouts type characters that way, and
            // so do keys without printable text, such as Alt with an arrow. Qt tries shortcuts
            // before it delivers a key press, so a mnemonic that matched does not get this far.
            const Qt::KeyboardModifiers held = key->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
            if (held == Qt::AltModifier && !key->text().isEmpty() && key->text()[0].isPrint())
                return true;
        }
        return QObject::eventFilter(target, what);
    }
};

// The columns of a list under headings share its width, and one whose entries need more grows, with a scroll bar
// when they no longer fit, so that no entry is cut short.
class columns_share_width final : public QObject {
public:
    // The list is the parent and deletes this object, so the caller need not keep the pointer.
    explicit columns_share_width(QTreeWidget* list) : QObject(list), list_(list) {
        list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        list->viewport()->installEventFilter(this);
    }

private:
    bool eventFilter(QObject* target, QEvent* what) override {
        // The viewport's width leaves out a vertical scroll bar. At 300 pixels and 3 columns, no
        // column gets narrower than 100, and the header's resize mode widens those whose entries
        // need more.
        if (what->type() == QEvent::Resize && list_->columnCount() > 0)
            list_->header()->setMinimumSectionSize(list_->viewport()->width() / list_->columnCount());
        return QObject::eventFilter(target, what);
    }

    QTreeWidget* list_;
};

class painted_canvas final : public QWidget {
public:
    explicit painted_canvas(const control& declared) : painter_(declared.painter) {
        setFixedSize(declared.width, declared.height);
    }

private:
    void paintEvent(QPaintEvent* /*what*/) override {
        // The scale is rounded up to a whole number: a ratio of 1.25 gives 2. Drawing into rect()
        // then fits the picture to the widget, with smoothing, since its pixels need not match the
        // screen's.
        raster_surface picture(from_qt(size()), std::ceil(devicePixelRatio()),
                               from_qt(palette().color(QPalette::Window)));
        if (painter_)
            painter_(picture);
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), picture.pixels());
    }

    canvas_painter painter_;
};

// Zero or less counts as not declared.
int or_default(int value, int fallback) {
    return value > 0 ? value : fallback;
}

bool is_container(const control& declared) {
    return declared.kind == control_kind::row || declared.kind == control_kind::column ||
           declared.kind == control_kind::grid || declared.kind == control_kind::group;
}

// Whether it has a use for more height when the dialog is enlarged.
bool grows(const control& declared) {
    return declared.kind == control_kind::list || declared.kind == control_kind::text_area ||
           std::ranges::any_of(declared.children, grows);
}

// Builds the widgets depth first: build calls make, whose functions for containers call build for
// their children. Labels, radio groups and the tab order rely on this, as the builder's fields
// carry them from one control to the next in the order of declaration.
class dialog_builder {
public:
    // The dialog owns the button group and the event filter, because the widgets still need them
    // after the builder is gone.
    dialog_builder(QDialog& dialog, std::function<void(dialog_event)> report)
        : dialog_(dialog), report_(std::move(report)), radios_(new QButtonGroup(&dialog)),
          alt_letters_(new alt_letters_kept_out(&dialog)) {}

    QWidget* build(const control& declared) {
        QWidget* widget = make(declared);
        if (declared.id != 0)
            widget->setObjectName(QString::number(declared.id.value));
        // The first control after a label that can take the focus becomes its buddy, so in a
        // label, a canvas and an edit, the edit gets it. The exchange empties last_label_, or
        // later controls would take the label over in turn.
        if (declared.children.empty() && widget->focusPolicy() != Qt::NoFocus) {
            if (QLabel* label = std::exchange(last_label_, nullptr))
                label->setBuddy(widget);
            tab_order_.push_back(widget);
        }
        return widget;
    }

    // Call it once the whole tree is in the dialog: Qt links two widgets only within one window,
    // and until then the containers are windows of their own.
    void set_tab_order() const {
        for (std::size_t i = 1; i < tab_order_.size(); ++i)
            QWidget::setTabOrder(tab_order_[i - 1], tab_order_[i]);
    }

private:
    QWidget* make(const control& declared) {
        switch (declared.kind) {
        case control_kind::row: return make_row(declared);
        case control_kind::column: return make_column(declared);
        case control_kind::grid: return make_grid(declared);
        case control_kind::group: return make_group(declared);
        case control_kind::button_row: return make_button_row(declared);
        case control_kind::label: return make_label(declared);
        case control_kind::edit: return make_edit(declared);
        case control_kind::text_area: return make_text_area(declared);
        case control_kind::check: return make_check(declared);
        case control_kind::radio: return make_radio(declared);
        case control_kind::list: return make_list(declared);
        case control_kind::combo:
        case control_kind::editable_combo: return make_combo(declared);
        case control_kind::button: return make_button(declared);
        case control_kind::canvas: return new painted_canvas(declared);
        // A stretch in a grid ends up here and becomes an empty cell; rows and columns deal with
        // theirs before calling build.
        default: return new QWidget;
        }
    }

    template <typename Widget, typename Signal>
    void report_on(Widget* widget, Signal signal, dialog_action action, const control& declared) {
        // The lambda holds copies of the report and the id, not the builder or the declaration,
        // which may be gone when the signal comes. It takes no parameters, so Qt drops those of
        // the signal, and one function serves them all.
        QObject::connect(widget, signal, &dialog_, [report = report_, action, id = declared.id.value] {
            report({action, id});
        });
    }

    template <typename Layout>
    static Layout* layout_in_new_widget() {
        // The layout belongs to the new widget, which callers get back through parentWidget(). Its
        // margins are zero, since nested containers would otherwise indent their contents at each
        // level.
        auto* layout = new Layout(new QWidget);
        layout->setContentsMargins({});
        layout->setSpacing(control_spacing);
        return layout;
    }

    QWidget* make_row(const control& declared) {
        auto* layout = layout_in_new_widget<QHBoxLayout>();
        for (const control& child : declared.children) {
            if (child.kind == control_kind::stretch)
                layout->addStretch(1);
            else
                layout->addWidget(build(child), grows(child) ? 1 : 0);
        }
        return layout->parentWidget();
    }

    QWidget* make_column(const control& declared) {
        auto* layout = layout_in_new_widget<QVBoxLayout>();
        for (const control& child : declared.children) {
            // Where nothing in the column grows, a stretch ahead of the button row pushes it to
            // the bottom; otherwise the control that grows takes the spare height and does the
            // same.
            if (child.kind == control_kind::stretch || (child.kind == control_kind::button_row && !grows(declared)))
                layout->addStretch(1);
            if (child.kind != control_kind::stretch)
                layout->addWidget(build(child), grows(child) ? 1 : 0,
                                  child.kind == control_kind::canvas ? Qt::AlignHCenter : Qt::Alignment());
        }
        // This stretch has factor 0, so it takes the spare height only where no stretch above has
        // a factor of 1. It keeps the controls together at the top.
        if (!grows(declared))
            layout->addStretch();
        return layout->parentWidget();
    }

    QWidget* make_grid(const control& declared) {
        auto* layout = layout_in_new_widget<QGridLayout>();
        const int columns = or_default(declared.width, 1);
        std::vector<QWidget*> cells;
        for (const control& child : declared.children) {
            const int cell = static_cast<int>(cells.size());
            cells.push_back(build(child));
            // Cells fill row by row: with 3 columns, cell 4 goes to row 1, column 1, counted from
            // 0.
            layout->addWidget(cells.back(), cell / columns, cell % columns);
        }
        give_labels_the_controls_below(cells, static_cast<std::size_t>(columns));
        // Rows of plain controls stay together at the top instead of spreading over spare height;
        // a container or a control that grows gets the full height.
        if (!grows(declared) && std::ranges::none_of(declared.children, is_container))
            layout->setAlignment(Qt::AlignTop);
        return layout->parentWidget();
    }

    // A grid may put its labels in a row above their controls, where the control that follows a label is the next
    // one to its right. So a label with no control beside it moves to the first control below it in its column.
    void give_labels_the_controls_below(const std::vector<QWidget*>& cells, std::size_t columns) {
        for (std::size_t cell = 0; cell < cells.size(); ++cell) {
            auto* label = qobject_cast<QLabel*>(cells[cell]);
            // A label without a mnemonic has no buddy, whereas make_label gives one with a
            // mnemonic at least the dialog.
            if (label == nullptr || label->buddy() == nullptr)
                continue;
            // Its control is beside it.
            if (cell % columns + 1 < columns && cells[cell + 1]->focusPolicy() != Qt::NoFocus)
                continue;
            // Take 2 columns with labels in cells 0 and 1 and edits in 2 and 3. While building,
            // label 1 replaced label 0 as the last one and got edit 2. Here label 0 gets edit 2,
            // and label 1, at the end of its row, gets edit 3.
            for (std::size_t below = cell + columns; below < cells.size(); below += columns) {
                if (cells[below]->focusPolicy() == Qt::NoFocus)
                    continue;
                label->setBuddy(cells[below]);
                // A label still waiting now has its control; left in last_label_, it would go to
                // the next control built after the grid.
                if (last_label_ == label)
                    last_label_ = nullptr;
                break;
            }
        }
    }

    QWidget* make_group(const control& declared) {
        QWidget* box = declared.text.empty() ? new QWidget : new QGroupBox(display_text(declared.text));
        auto* layout = new QVBoxLayout(box);
        if (declared.text.empty())
            layout->setContentsMargins({});
        // Radio buttons in here exclude one another but not those outside. The outer group comes
        // back afterwards, so that radio buttons declared after this box join the ones before it.
        QButtonGroup* const outer_radios = std::exchange(radios_, new QButtonGroup(&dialog_));
        for (const control& child : declared.children)
            layout->addWidget(build(child));
        radios_ = outer_radios;
        return box;
    }

    QWidget* make_button_row(const control& declared) {
        auto* box = new QDialogButtonBox;
        box->setContentsMargins(0, control_spacing, 0, 0);
        for (const control& child : declared.children) {
            if (child.kind != control_kind::button)
                continue;
            // An accept role also decides the default button: when the box is shown with none set,
            // Qt picks the first button of that role. Cancel is tested last, so it keeps the
            // reject role even if it is declared the default.
            auto role =
                child.id == ok_id || child.is_default ? QDialogButtonBox::AcceptRole : QDialogButtonBox::ActionRole;
            if (child.id == cancel_id)
                role = QDialogButtonBox::RejectRole;
            // The cast holds because other kinds were skipped above and make_button creates a
            // QPushButton.
            box->addButton(static_cast<QPushButton*>(build(child)), role);
        }
        return box;
    }

    QWidget* make_label(const control& declared) {
        auto* label = new QLabel(display_text(declared.text));
        // Otherwise Qt would guess the format and could read a text with tags in it as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(declared.width > 0);
        label->setMinimumSize(declared.width * label->fontMetrics().horizontalAdvance('0'),
                              declared.height * label->fontMetrics().lineSpacing());
        if (declared.height > 1)
            label->setAlignment(Qt::AlignTop);
        if (declared.text.find('&') != std::string::npos) {
            // Without a buddy the '&' would show.
            label->setBuddy(&dialog_);
            // This replaces a label that is still waiting; in a grid,
            // give_labels_the_controls_below can still find that one a control.
            last_label_ = label;
        }
        return label;
    }

    QWidget* make_edit(const control& declared) {
        QLineEdit* edit = new sized<QLineEdit>(or_default(declared.width, edit_width), 0);
        // Without a declared limit this lifts Qt's own, which is 32767 characters.
        edit->setMaxLength(or_default(declared.length_limit, INT_MAX));
        edit->setReadOnly(declared.is_read_only);
        edit->installEventFilter(alt_letters_);
        // textEdited is raised by the user's typing and not by setText, unlike the textChanged
        // that a text area reports.
        report_on(edit, &QLineEdit::textEdited, dialog_action::edited, declared);
        return edit;
    }

    QWidget* make_text_area(const control& declared) {
        QPlainTextEdit* area = new sized<QPlainTextEdit>(or_default(declared.width, list_width),
                                                         or_default(declared.height, text_area_height));
        // Tab would otherwise be typed into the text and not lead to the next control.
        area->setTabChangesFocus(true);
        area->setReadOnly(declared.is_read_only);
        area->installEventFilter(alt_letters_);
        // Connected ahead of the report: Qt runs slots in the order of their connection, so an
        // undo comes before the edit is reported.
        QObject::connect(area, &QPlainTextEdit::textChanged, area,
                         [area, limit = or_default(declared.length_limit, INT_MAX)] {
                             if (area->toPlainText().size() > limit)
                                 area->undo();
                         });
        report_on(area, &QPlainTextEdit::textChanged, dialog_action::edited, declared);
        return area;
    }

    QWidget* make_check(const control& declared) {
        QCheckBox* box = new unanimated<QCheckBox>(display_text(declared.text));
        // Qt makes a box tristate when it is set to partly checked. The first click ends that, so
        // the clicks after it switch between on and off.
        QObject::connect(box, &QCheckBox::clicked, box, [box] { box->setTristate(false); });
        report_on(box, &QCheckBox::clicked, dialog_action::clicked, declared);
        return box;
    }

    QWidget* make_radio(const control& declared) {
        QRadioButton* button = new unanimated<QRadioButton>(display_text(declared.text));
        // The group is needed because Qt by itself makes radio buttons exclusive only among
        // children of one parent, and rows and columns give them different ones.
        radios_->addButton(button);
        report_on(button, &QRadioButton::clicked, dialog_action::clicked, declared);
        return button;
    }

    QWidget* make_list(const control& declared) {
        // The headings take a line of their own, so a list of 8 lines asks for 9 and still shows
        // as many entries.
        const int lines = or_default(declared.height, list_height) + (declared.headings.empty() ? 0 : 1);
        QTreeWidget* list = new sized<QTreeWidget>(or_default(declared.width, list_width), lines);
        list->setRootIsDecorated(false);
        list->setUniformRowHeights(true);
        list->setAllColumnsShowFocus(true);
        list->setSelectionMode(declared.is_multiple ? QTreeWidget::ExtendedSelection : QTreeWidget::SingleSelection);
        list->setHeaderHidden(declared.headings.empty());
        QStringList headings;
        for (const std::string& heading : declared.headings)
            headings << display_text(heading);
        if (!headings.isEmpty()) {
            list->setHeaderLabels(headings);
            new columns_share_width(list);
            list->header()->setSectionsMovable(false);
        }
        report_on(list, &QTreeWidget::itemSelectionChanged, dialog_action::selected, declared);
        report_on(list, &QTreeWidget::itemDoubleClicked, dialog_action::double_clicked, declared);
        return list;
    }

    QWidget* make_combo(const control& declared) {
        auto* combo = new QComboBox;
        combo->setMinimumContentsLength(declared.width);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        if (declared.kind == control_kind::editable_combo) {
            // This must come before the calls on lineEdit(), which is null while the combo box is
            // not editable.
            combo->setEditable(true);
            // Qt's default completer would fill in entries while the user types, and its default
            // insert policy would add the typed text to the list on Enter.
            combo->setCompleter(nullptr);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setMinimumContentsLength(or_default(declared.width, edit_width));
            combo->lineEdit()->setMaxLength(or_default(declared.length_limit, INT_MAX));
            combo->lineEdit()->installEventFilter(alt_letters_);
            report_on(combo->lineEdit(), &QLineEdit::textEdited, dialog_action::edited, declared);
        }
        // activated is raised by the user's choice, even of the entry already shown, and not when
        // the program sets the index.
        report_on(combo, &QComboBox::activated, dialog_action::selected, declared);
        return combo;
    }

    QWidget* make_button(const control& declared) {
        QPushButton* button = new unanimated<QPushButton>;
        if (declared.icon.layers.empty()) {
            button->setText(display_text(declared.text));
        } else {
            button->setIcon(to_qt(declared.icon));
            button->setIconSize({button_icon_size, button_icon_size});
            button->setToolTip(display_text(declared.text));
            button->setAccessibleName(display_text(declared.text));
            // Push buttons in a dialog are auto-default, so Enter would press this one while it
            // has the focus instead of the dialog's default button.
            button->setAutoDefault(false);
        }
        report_on(button, &QPushButton::clicked, dialog_action::clicked, declared);
        return button;
    }

    QDialog& dialog_;
    std::function<void(dialog_event)> report_;
    QButtonGroup* radios_;
    // The latest label with a mnemonic that has no control yet, or null.
    QLabel* last_label_ = nullptr;
    QObject* alt_letters_;
    std::vector<QWidget*> tab_order_;
};

} // namespace

// Call it for a dialog without a layout, as Qt does not replace an existing one.
void lay_out_dialog(QDialog& dialog, const control& contents, const std::function<void(dialog_event)>& report) {
    dialog_builder builder(dialog, report);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(dialog_margin, dialog_margin, dialog_margin, dialog_margin);
    // With nothing that grows, the dialog is held at the size its contents ask for and the user
    // cannot resize it; otherwise that size is just the smallest.
    layout->setSizeConstraint(grows(contents) ? QLayout::SetMinimumSize : QLayout::SetFixedSize);
    layout->addWidget(builder.build(contents));
    builder.set_tab_order();
}

} // namespace solvane::platform::qt
