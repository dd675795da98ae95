// Reading and changing a dialog's controls, and running dialogs.
#include "platform/qt/native_dialog.h"

#include "platform/application.h"
#include "platform/qt/dialog_frame.h"
#include "platform/qt/dialog_layout.h"
#include "platform/qt/dispatch.h"
#include "platform/qt/modal.h"
#include "platform/qt/toolkit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTreeWidget>

#include <algorithm>
#include <array>

namespace solvane::platform {

namespace {

// Builds a dialog from its declared form, reads and changes its controls by id, and passes what
// happens in it to one handler. Clicks, focus changes and activation arrive from Qt through the
// widget's owner and end in `report`, which drops them while the dialog is closed or a setter
// holds `quiet_`. `close` records the result, hides the widget and sends the last event.
// `run_dialog` waits for the result, while `open_dialog` returns as soon as the widget is shown;
// both report the opening before anything is visible.
std::function<void(dialog&)> scripted_responder;

// Column 0 keeps the entire entry under this role, tabs included, so that `entries` gives back
// what was set even when the cells show less.
constexpr int whole_entry_role = Qt::UserRole;

// With two columns, "a\tb\tc" shows a and b, and c survives only in the stored entry; "a" leaves
// the second cell blank. With one column the text is not split at its tabs.
void set_row(QTreeWidgetItem& row, std::string_view text, int columns) {
    const QString entry = qt::display_text(text);
    const QStringList cells = columns > 1 ? entry.split('\t') : QStringList(entry);
    for (int column = 0; column < columns; ++column)
        row.setText(column, cells.value(column));
    row.setData(0, whole_entry_role, entry);
}

} // namespace

namespace qt {

// Qt calls this for Esc. The base method is not called, so the widget stays up until `report`
// closes it, and the handler can prevent that with `stay_open`.
void dialog_widget::reject() {
    if (owner != nullptr)
        owner->report({dialog_action::clicked, cancel_id});
}

bool dialog_widget::event(QEvent* what) {
    // The base class goes first, because the handler called below may destroy the dialog object;
    // after that only the local result is used.
    const bool handled = QDialog::event(what);
    if (owner != nullptr && what->type() == QEvent::WindowActivate)
        owner->report({dialog_action::activated});
    else if (owner != nullptr && what->type() == QEvent::WindowDeactivate)
        owner->report({dialog_action::deactivated});
    return handled;
}

// The focus moves while QDialog is destroyed, when this part of the widget has gone already.
dialog_widget::~dialog_widget() {
    if (qApp != nullptr)
        QObject::disconnect(qApp, nullptr, this, nullptr);
}

void dialog_widget::closeEvent(QCloseEvent* what) {
    // Qt also closes the widget when the dialog is done.
    const bool by_user = owner != nullptr && owner->is_open();
    // A close by the user is refused here and turned into a cancel click, which leaves the
    // decision to the handler.
    what->setAccepted(!by_user);
    if (by_user)
        reject();
}

native_dialog::native_dialog(const dialog_form& form, dialog_handler handler)
    : widget_(new dialog_widget(dialog_parent())), handler_(std::make_shared<dialog_handler>(std::move(handler))) {
    widget_->owner = this;
    frame_as_dialog(*widget_);
    // The callbacks hold the widget and look up its owner each time, since the widget can outlive
    // this object.
    lay_out_dialog(*widget_, form.contents, [widget = widget_.data()](dialog_event what) {
        if (widget->owner != nullptr)
            widget->owner->report(what);
    });
    set_title(form.title);
    fill(form.contents);
    // The signal covers the whole application, hence the test that the focus is in this window. It
    // is connected last, so that focus changes during construction are not reported.
    QObject::connect(qApp, &QApplication::focusChanged, widget_, [widget = widget_.data()](QWidget*, QWidget* focused) {
        if (widget->owner != nullptr && focused != nullptr && focused->window() == widget)
            widget->owner->report_focus(focused);
    });
}

native_dialog::~native_dialog() {
    if (!widget_ || qApp == nullptr)
        return;
    // Cleared before hiding, which can move the focus or deactivate the window and would otherwise
    // report to an object being destroyed. It also tells a `report` still running that the dialog
    // has gone.
    widget_->owner = nullptr;
    widget_->hide();
    retire(widget_);
}

// Combo boxes, text areas and group boxes have no property named "text" and are read by class. The
// rest go through that property, and a control without it, or a missing one, gives an empty
// string. A list gives its selected entry.
std::string native_dialog::text(item_id id) const {
    if (const auto* combo = find<QComboBox>(id))
        return program_text(combo->currentText());
    if (const auto* area = find<QPlainTextEdit>(id))
        return program_text(area->toPlainText());
    if (const auto* box = find<QGroupBox>(id))
        return program_text(box->title());
    if (find<QTreeWidget>(id) != nullptr)
        return selection(id) < 0 ? "" : entries(id)[selection(id)];
    const auto* other = find<QWidget>(id);
    return other != nullptr ? program_text(other->property("text").toString()) : "";
}

void native_dialog::set_text(item_id id, std::string_view text) {
    const QScopedValueRollback quiet(quiet_, true);
    const QString shown = display_text(text);
    if (auto* combo = find<QComboBox>(id)) {
        // An unknown text gives index -1, which also clears an editable box, so the edit text must
        // be set afterwards. A box that is not editable then shows no entry.
        combo->setCurrentIndex(combo->findText(shown));
        combo->setEditText(shown);
    } else if (auto* area = find<QPlainTextEdit>(id)) {
        area->setPlainText(shown);
    } else if (auto* box = find<QGroupBox>(id)) {
        box->setTitle(shown);
    } else if (auto* other = find<QWidget>(id)) {
        other->setProperty("text", shown);
    }
}

check_state native_dialog::check(item_id id) const {
    // Asked first, because `isChecked` is also true for a partially checked box.
    if (const auto* box = find<QCheckBox>(id); box != nullptr && box->checkState() == Qt::PartiallyChecked)
        return check_state::mixed;
    const auto* button = find<QAbstractButton>(id);
    return button != nullptr && button->isChecked() ? check_state::on : check_state::off;
}

void native_dialog::set_check(item_id id, check_state state) {
    if (auto* box = find<QCheckBox>(id)) {
        // In the order of `check_state`.
        constexpr std::array states{Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
        box->setCheckState(states.at(static_cast<std::size_t>(state)));
        // Outside the mixed state the user's clicks must only switch between on and off.
        box->setTristate(state == check_state::mixed);
    } else if (auto* radio = find<QAbstractButton>(id); radio != nullptr && radio->group() != nullptr) {
        // An exclusive group would not let its only checked button be cleared.
        radio->group()->setExclusive(state == check_state::on);
        radio->setChecked(state == check_state::on);
        radio->group()->setExclusive(true);
    }
}

std::vector<std::string> native_dialog::entries(item_id id) const {
    std::vector<std::string> texts;
    if (const auto* combo = find<QComboBox>(id)) {
        for (int i = 0; i < combo->count(); ++i)
            texts.push_back(program_text(combo->itemText(i)));
    } else if (const auto* list = find<QTreeWidget>(id)) {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts.push_back(program_text(list->topLevelItem(i)->data(0, whole_entry_role).toString()));
    }
    return texts;
}

void native_dialog::set_entries(item_id id, const std::vector<std::string>& entries) {
    const QScopedValueRollback quiet(quiet_, true);
    if (auto* combo = find<QComboBox>(id)) {
        combo->clear();
        for (const std::string& entry : entries)
            combo->addItem(display_text(entry));
        // Qt selects the first entry added to an empty combo box; this leaves none selected, as
        // after filling a list.
        combo->setCurrentIndex(-1);
    } else if (auto* list = find<QTreeWidget>(id)) {
        list->clear();
        // Each row is owned by the list from its construction, and `clear` deletes it.
        for (const std::string& entry : entries)
            set_row(*new QTreeWidgetItem(list), entry, list->columnCount());
    }
}

void native_dialog::set_entry(item_id id, int index, std::string_view text) {
    if (auto* combo = find<QComboBox>(id))
        combo->setItemText(index, display_text(text));
    else if (auto* list = find<QTreeWidget>(id); list != nullptr && list->topLevelItem(index) != nullptr)
        set_row(*list->topLevelItem(index), text, list->columnCount());
}

// With rows 1 and 4 selected, the result is 4 if row 4 is the current one, but 1 if the current
// row is 2, which is not selected. It is -1 when nothing is selected.
int native_dialog::selection(item_id id) const {
    if (const auto* list = find<QTreeWidget>(id);
        list != nullptr && list->currentItem() != nullptr && list->currentItem()->isSelected())
        return list->indexOfTopLevelItem(list->currentItem());
    const std::vector<int> all = selections(id);
    return all.empty() ? -1 : all.front();
}

std::vector<int> native_dialog::selections(item_id id) const {
    std::vector<int> indexes;
    if (const auto* combo = find<QComboBox>(id); combo != nullptr && combo->currentIndex() >= 0) {
        indexes.push_back(combo->currentIndex());
    } else if (const auto* list = find<QTreeWidget>(id)) {
        for (QTreeWidgetItem* row : list->selectedItems())
            indexes.push_back(list->indexOfTopLevelItem(row));
    }
    // Qt does not promise the selected rows in the order of the list.
    std::ranges::sort(indexes);
    return indexes;
}

void native_dialog::select(item_id id, int index) {
    const QScopedValueRollback quiet(quiet_, true);
    if (auto* combo = find<QComboBox>(id)) {
        combo->setCurrentIndex(index);
    } else if (auto* list = find<QTreeWidget>(id)) {
        // An index without a row has no item to make current, and leaves the list with nothing
        // selected.
        list->clearSelection();
        list->setCurrentItem(list->topLevelItem(index), 0,
                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

// A control inside a disabled parent counts as disabled too, and so does a missing one.
bool native_dialog::is_enabled(item_id id) const {
    return find<QWidget>(id) != nullptr && find<QWidget>(id)->isEnabled();
}

void native_dialog::set_enabled(item_id id, bool enabled) {
    // Disabling the focused control moves the focus, which must not reach the handler as the
    // user's doing. Hiding one does the same.
    const QScopedValueRollback quiet(quiet_, true);
    if (auto* control = find<QWidget>(id))
        control->setEnabled(enabled);
}

void native_dialog::set_visible(item_id id, bool visible) {
    const QScopedValueRollback quiet(quiet_, true);
    if (auto* control = find<QWidget>(id))
        control->setVisible(visible);
}

void native_dialog::focus(item_id id) {
    const QScopedValueRollback quiet(quiet_, true);
    if (auto* control = find<QWidget>(id))
        control->setFocus();
    if (QLineEdit* edit = find_edit(id))
        edit->end(false);
    else if (auto* area = find<QPlainTextEdit>(id))
        area->moveCursor(QTextCursor::End);
}

void native_dialog::select_dialog_edit(item_id id) {
    // This has to come first: it puts the caret at the end, which would drop a selection made
    // before.
    focus(id);
    if (QLineEdit* edit = find_edit(id))
        edit->selectAll();
    else if (auto* area = find<QPlainTextEdit>(id))
        area->selectAll();
}

void native_dialog::repaint(item_id id) {
    // Paints at once, without waiting for the event loop, so progress shows during long work.
    if (auto* control = find<QWidget>(id))
        control->repaint();
}

std::string native_dialog::title() const {
    return widget_ ? program_text(widget_->windowTitle()) : "";
}

void native_dialog::set_title(std::string_view title) {
    if (!widget_)
        return;
    widget_->setWindowTitle(display_text(title));
    make_room_for_caption(*widget_);
}

void native_dialog::activate() {
    if (!is_open())
        return;
    widget_->raise();
    widget_->activateWindow();
}

void native_dialog::close(int result) {
    if (!is_open())
        return;
    // Set before anything else, so that events caused by hiding are dropped and a nested `close`
    // returns at once. The first result stands.
    result_ = result;
    // Hiding also ends the `exec` that `run_modally` waits in.
    widget_->hide();
    // The handler is called directly because `report` ignores a closed dialog. The local copy
    // keeps the function alive if it destroys the dialog while running.
    if (const std::shared_ptr<dialog_handler> handler = handler_; *handler)
        (*handler)(*this, {dialog_action::closed});
}

void native_dialog::report(dialog_event what) {
    if (quiet_ || !is_open())
        return;
    // Kept outside the object: after the handler returns, `this` may be gone, and no member may be
    // touched until this pointer has shown otherwise.
    const QPointer<dialog_widget> widget = widget_;
    stays_open_ = false;
    if (const std::shared_ptr<dialog_handler> handler = handler_; *handler)
        (*handler)(*this, what);
    const bool destroyed = !widget || widget->owner == nullptr;
    // If the handler already closed the dialog with 1, say, this `close` does nothing and the
    // result stays 1.
    if (!destroyed && what.is_click(cancel_id) && !stays_open_)
        close(cancel_id);
}

// What can only be set once the controls are in their dialog.
void native_dialog::fill(const control& declared) {
    if (!declared.entries.empty())
        set_entries(declared.id, declared.entries);
    if (auto* button = declared.is_default ? find<QPushButton>(declared.id) : nullptr)
        button->setDefault(true);
    for (const control& child : declared.children)
        fill(child);
}

void native_dialog::report_focus(const QWidget* focused) {
    // Controls carry their id as object name. Any name that is not a number converts to 0, and its
    // focus goes unreported.
    if (const int id = focused->objectName().toInt(); id != 0)
        report({dialog_action::focused, id});
}

QLineEdit* native_dialog::find_edit(item_id id) const {
    // Null for a combo box that is not editable, so callers must test the result.
    const auto* combo = find<QComboBox>(id);
    return combo != nullptr ? combo->lineEdit() : find<QLineEdit>(id);
}

} // namespace qt

int run_dialog(const dialog_form& form, dialog_handler handler) {
    qt::native_dialog shown(form, std::move(handler));
    shown.widget().setModal(true);
    // The handler can fill the controls here, or close the dialog so that it never appears.
    shown.report({dialog_action::opened});
    if (shown.is_open() && scripted_responder) {
        shown.widget().show();
        qt::run_modal_script([&shown] { scripted_responder(shown); });
    } else if (shown.is_open() && has_display()) {
        qt::run_modally(shown.widget());
    }
    // For a dialog still open, as when there is no display, the handler first sees a cancel click.
    // The `close` after it holds even if the handler asked to stay open; both do nothing once the
    // dialog is closed.
    shown.report({dialog_action::clicked, cancel_id});
    shown.close(cancel_id);
    return shown.result();
}

std::unique_ptr<dialog> open_dialog(const dialog_form& form, dialog_handler handler, dialog_mode mode) {
    auto shown = std::make_unique<qt::native_dialog>(form, std::move(handler));
    QDialog& widget = shown->widget();
    widget.setModal(mode == dialog_mode::progress);
    if (mode == dialog_mode::palette) {
        // Changing the flags hides a visible widget, so this comes before `show`.
        widget.setWindowFlags(Qt::Tool | Qt::WindowDoesNotAcceptFocus);
        widget.setAttribute(Qt::WA_ShowWithoutActivating);
        widget.layout()->setContentsMargins(widget.layout()->contentsMargins() / 3);
        qt::make_room_for_caption(widget);
    }
    shown->report({dialog_action::opened});
    // The handler may have closed it while opening; the caller still gets the object, already
    // closed.
    if (shown->is_open())
        widget.show();
    return shown;
}

void set_dialog_responder(std::function<void(dialog&)> responder) {
    scripted_responder = std::move(responder);
}

} // namespace solvane::platform
