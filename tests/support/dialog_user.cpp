// Working a dialog's real controls.
#include "platform/qt/native_dialog.h"
#include "platform/qt/toolkit.h"
#include "support/driver.h"
#include "support/qt_input.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTreeWidget>

#include <algorithm>
#include <map>

namespace solvane::test {

using platform::item_id;
using platform::qt::native_dialog;

namespace {

// A dialog of another kind makes the cast throw std::bad_cast; the pointer itself must not be
// null.
native_dialog& native(platform::dialog* dialog) {
    return dynamic_cast<native_dialog&>(*dialog);
}

template <typename Control>
Control& control_of(platform::dialog* dialog, item_id id) {
    return required(native(dialog).find<Control>(id), "such control with id " + std::to_string(id.value));
}

// In a combo box the id belongs to the combo, and its inner edit has to be asked for. A combo that
// cannot be edited has none.
QLineEdit& edit_of(platform::dialog* dialog, item_id id) {
    if (const auto* combo = native(dialog).find<QComboBox>(id))
        return required(combo->lineEdit(), "edit in the combo");
    return control_of<QLineEdit>(dialog, id);
}

} // namespace

// Replaces the whole text by selecting it and inserting over the selection. A disabled control is
// left alone, as a user could not type into it.
void dialog_user::fill(item_id id, std::string_view text) {
    if (!control_of<QWidget>(dialog_, id).isEnabled())
        return;
    const QString typed = platform::qt::display_text(text);
    if (auto* area = native(dialog_).find<QPlainTextEdit>(id)) {
        area->setFocus();
        area->selectAll();
        area->insertPlainText(typed);
    } else {
        QLineEdit& edit = edit_of(dialog_, id);
        edit.setFocus();
        edit.selectAll();
        // insert() would change even a read-only edit, because that setting only holds off the
        // user's own input.
        if (!edit.isReadOnly())
            edit.insert(typed);
    }
    settle_events();
}

// Qt ignores click() on a disabled button, so this has no effect there.
void dialog_user::click(item_id id) {
    control_of<QAbstractButton>(dialog_, id).click();
    settle_events();
}

// Closes the window as its title bar would, instead of pressing a particular button.
void dialog_user::cancel() {
    native(dialog_).widget().close();
    settle_events();
}

// The index is checked first, so a wrong one throws even when the list is disabled; a valid choice
// in a disabled list does nothing.
void dialog_user::choose(item_id list, int index) {
    if (index < 0 || index >= std::ssize(dialog_->entries(list)))
        throw std::runtime_error("there is no such entry in list " + std::to_string(list.value));
    if (!dialog_->is_enabled(list))
        return;
    if (auto* combo = native(dialog_).find<QComboBox>(list)) {
        combo->setCurrentIndex(index);
        // Qt emits this signal only when a user picks an entry, not for setCurrentIndex(), so it
        // has to be emitted here for handlers that wait for it.
        combo->activated(index);
    } else {
        auto& tree = control_of<QTreeWidget>(dialog_, list);
        tree.setCurrentItem(tree.topLevelItem(index), 0,
                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    settle_events();
}

// An entry that is not found gets the index one past the end, which the other overload refuses: a
// missing entry in a list of three becomes 3 and throws. Of equal entries the first is chosen.
void dialog_user::choose(item_id list, std::string_view entry) {
    const std::vector<std::string> entries = dialog_->entries(list);
    choose(list, static_cast<int>(std::ranges::find(entries, entry) - entries.begin()));
}

void dialog_user::double_click(item_id list, int index) {
    // Selects the row as the first click would, and throws for a bad index before the item is
    // looked up.
    choose(list, index);
    auto& tree = control_of<QTreeWidget>(dialog_, list);
    tree.itemDoubleClicked(tree.topLevelItem(index), 0);
    settle_events();
}

void dialog_user::press(std::string_view keys) {
    press_keys(native(dialog_).widget(), keys);
}

// Controls carry their id as object name. 0 means that nothing has the focus or that the focused
// control's name is not a number.
int dialog_user::focused_id() const {
    const QWidget* focused = native(dialog_).widget().focusWidget();
    return focused != nullptr ? focused->objectName().toInt() : 0;
}

// Reports letters used twice in the dialog, and labels whose letter leads to no control or to a
// disabled one. An empty list means that no such fault was found.
std::vector<std::string> dialog_user::mnemonic_faults() const {
    QWidget& shown = native(dialog_).widget();
    std::vector<std::string> faults;
    std::map<QChar, QString> used;
    for (QWidget* widget : shown.findChildren<QWidget*>()) {
        QString text;
        if (const auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        else if (const auto* group = qobject_cast<QGroupBox*>(widget))
            text = group->title();
        // The pattern requires a character after the '&', so reading the letter at mark + 1 stays
        // inside the text.
        const qsizetype mark = text.indexOf(QRegularExpression("&[^&]"));
        // Visibility is judged relative to the dialog, so controls hidden within it do not count
        // as using a letter.
        if (mark < 0 || !widget->isVisibleTo(&shown))
            continue;
        const QChar letter = text[mark + 1].toLower();
        // The first text with a letter keeps it, and each later one is reported together with that
        // first. Case is ignored: "&Find" and "&format" clash.
        if (const auto [place, first] = used.try_emplace(letter, text); !first)
            faults.push_back(platform::qt::program_text(place->second + " and " + text));
        // A button or a group box answers to its own letter, but a label only passes the focus on
        // to its buddy, so only labels go through the checks below.
        const auto* label = qobject_cast<QLabel*>(widget);
        if (label == nullptr)
            continue;
        if (label->buddy() == nullptr || label->buddy() == &shown)
            faults.push_back(platform::qt::program_text(text + " leads nowhere"));
        // Its letter would do nothing, while the label looks as usable as the rest.
        else if (label->isEnabled() && !label->buddy()->isEnabled())
            faults.push_back(platform::qt::program_text(text + " leads to a disabled control"));
    }
    return faults;
}

std::string dialog_user::selected_text(item_id edit) const {
    return platform::qt::program_text(edit_of(dialog_, edit).selectedText());
}

void dialog_user::screenshot(const std::string& png_path) const {
    save_screenshot(native(dialog_).widget(), png_path);
}

} // namespace solvane::test
