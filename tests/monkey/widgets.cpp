// Finding the controls that a user could reach, and using them.
#include "monkey/widgets.h"

#include "monkey/dice.h"
#include "platform/qt/canvas_widget.h"
#include "platform/qt/native_dialog.h"
#include "platform/qt/widget_window.h"
#include "shell/services.h"
#include "support/driver.h"
#include "support/qt_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QTreeWidget>

#include <cstdio>

namespace solvane::test {
namespace {

using platform::mouse_action;
using platform::mouse_button;

// None is an absolute path or leads upwards, so whatever is written stays in the home.
constexpr std::string_view answers[] = {
    "0",  "1",   "2",      "3",     "4",     "5", "8", "10", "15",   "45",         "100",   "200",  "400",
    "-1", "0.5", "1e-300", "1e308", "32768", "",  " ", "x",  "plot", "2147483647", "a b,c", "%s%n", "\xE9\\{\"^"};

// Both casts are to references, so a frame that is not the Qt one throws std::bad_cast here
// instead of passing a null pointer on. The frame window must exist before this is called.
QMainWindow& main_window() {
    return dynamic_cast<QMainWindow&>(dynamic_cast<platform::qt::widget_window&>(*get_frame_window()).outer());
}

// The search goes down through all descendants, and the dynamic_cast picks out the wanted class.
// The test runs last, on widgets that are visible and enabled, so it need not check for that. The
// pointers hold until something deletes the widgets; use them before the next action.
template <typename Widget, typename Test>
std::vector<Widget*> usable_children(const QWidget& parent, Test is_wanted) {
    std::vector<Widget*> found;
    for (QWidget* child : parent.findChildren<QWidget*>()) {
        auto* widget = dynamic_cast<Widget*>(child);
        if (widget != nullptr && child->isVisible() && child->isEnabled() && is_wanted(*widget))
            found.push_back(widget);
    }
    return found;
}

// The program's own controls are named by their ids.
std::vector<QWidget*> controls_of(const QWidget& parent) {
    // toInt gives 0 for a name that is empty or not a number, so the unnamed inner parts of a
    // composite widget drop out, and so would a control with id 0.
    return usable_children<QWidget>(parent, [](const QWidget& child) { return child.objectName().toInt() != 0; });
}

// An empty list has no entry to draw, so nothing is done with it.
void use_list(dialog_user& user, int id, bool takes_double_click, dice& chance) {
    const int count = static_cast<int>(user->entries(id).size());
    if (count == 0)
        return;
    // When double clicks are not taken, the && stops before the dice are thrown, so that path uses
    // one draw fewer.
    if (takes_double_click && chance.one_in(4))
        user.double_click(id, chance.below(count));
    else
        user.choose(id, chance.below(count));
}

// The order of the tests decides what happens to an editable combo box: about half the time it is
// filled like a text field, otherwise it falls through and has an entry chosen. A control of some
// other kind is noted and left alone.
void use_any_control(platform::qt::native_dialog& shown, dice& chance) {
    const std::vector<QWidget*> controls = controls_of(shown.widget());
    if (controls.empty())
        return;
    QWidget* control = chance.pick(controls);
    const int id = control->objectName().toInt();
    const auto* combo = qobject_cast<QComboBox*>(control);
    dialog_user user(shown);
    note("  control", std::to_string(id));
    if (qobject_cast<QAbstractButton*>(control) != nullptr) {
        user.click(id);
    } else if (qobject_cast<QLineEdit*>(control) != nullptr || qobject_cast<QPlainTextEdit*>(control) != nullptr ||
               (combo != nullptr && combo->isEditable() && chance.one_in(2))) {
        const std::string_view text = chance.pick(answers);
        note("  fill", text);
        user.fill(id, text);
    } else if (combo != nullptr || qobject_cast<QTreeWidget*>(control) != nullptr) {
        // What gets here is a combo box or a tree, and a null combo means the tree, the one that
        // takes double clicks.
        use_list(user, id, combo == nullptr, chance);
    }
}

void choose_any_entry(QComboBox& combo, dice& chance) {
    // The popup is opened and closed before the entries are counted, so a box that fills its list
    // on opening is read with the list in place.
    combo.showPopup();
    combo.hidePopup();
    if (combo.count() == 0)
        return;
    combo.setCurrentIndex(chance.below(combo.count()));
    note("  entry", combo.currentText().toStdString());
    // Qt emits activated for a choice by the user but not for setCurrentIndex, so it is emitted by
    // hand; without it, handlers of that signal would not run.
    combo.activated(combo.currentIndex());
}

void click_at(QWidget& target, platform::point at) {
    // The press may delete the widget. QPointer then turns null and the release is not sent to a
    // dead object.
    const QPointer<QWidget> alive = &target;
    send_mouse(target, {mouse_action::press, mouse_button::left, at});
    if (alive)
        send_mouse(target, {mouse_action::release, mouse_button::left, at});
}

} // namespace

void note(std::string_view what, std::string_view detail) {
    // A string_view need not end in a zero byte, hence the copies for %s. The texts are arguments
    // and not the format, so an answer such as "%s%n" is printed as it stands.
    std::printf("%s %s\n", std::string(what).c_str(), std::string(detail).c_str());
    std::fflush(stdout);
}

// Starts at the menu bar and goes one level down with each turn, until an item without a submenu
// is triggered or a menu has nothing to offer.
void pick_any_menu_item(dice& chance) {
    QWidget* menu = main_window().menuBar();
    while (menu->isEnabled()) {
        QList<QAction*> items = menu->actions();
        items.removeIf([](const QAction* item) { return item->isSeparator() || !item->isEnabled(); });
        if (items.isEmpty())
            return;
        QAction* item = chance.pick(items);
        note("menu", item->text().toStdString());
        item->hover();
        if (item->menu() == nullptr)
            return item->trigger();
        // The menu is not really shown, so its signal is emitted by hand. Handlers that fill it or
        // enable its items then run before the next turn reads the actions.
        item->menu()->aboutToShow();
        menu = item->menu();
    }
}

// Controls of all tool bars go into one pool, so a bar with many controls is hit more often. Those
// on a hidden bar are not visible and drop out.
void use_any_bar_control(dice& chance) {
    std::vector<QWidget*> controls;
    for (const QToolBar* bar : main_window().findChildren<QToolBar*>())
        std::ranges::copy(controls_of(*bar), std::back_inserter(controls));
    if (controls.empty())
        return;
    QWidget* control = chance.pick(controls);
    note("bar", control->objectName().toStdString());
    if (auto* combo = qobject_cast<QComboBox*>(control))
        choose_any_entry(*combo, chance);
    else
        click_at(*control, {control->width() / 2, control->height() / 2});
}

void click_any_canvas(dice& chance) {
    const auto canvases = usable_children<platform::qt::canvas_widget>(main_window(), [](auto&) { return true; });
    if (canvases.empty())
        return;
    QWidget* canvas = chance.pick(canvases);
    // The canvas was found below the main window, so it has a parent to ask for a title.
    note("click in", canvas->parentWidget()->windowTitle().toStdString());
    click_at(*canvas, {chance.below(canvas->width()), chance.below(canvas->height())});
}

// Makes 0 to 7 changes. A dialog still open after them is confirmed four times in five if it has
// an OK button; otherwise it is still open on return.
void answer_dialog(platform::dialog& shown, dice& chance) {
    constexpr int most_changes = 8;
    auto& native = dynamic_cast<platform::qt::native_dialog&>(shown);
    note("  dialog", shown.title());
    settle_events();
    // A change may itself close the dialog, so is_open is asked again before each one.
    for (int changes = chance.below(most_changes); changes > 0 && shown.is_open(); --changes)
        use_any_control(native, chance);
    if (shown.is_open() && native.find<QAbstractButton>(platform::ok_id) != nullptr && !chance.one_in(5))
        dialog_user(shown).ok();
}

void use_any_modeless_dialog(dice& chance) {
    // The owner is tested for null before it is asked whether it is open, and the dereference of
    // owner below relies on this filter.
    const auto dialogs = usable_children<platform::qt::dialog_widget>(
        main_window(), [](const auto& widget) { return widget.owner != nullptr && widget.owner->is_open(); });
    if (dialogs.empty())
        return;
    platform::qt::native_dialog& shown = *chance.pick(dialogs)->owner;
    note("dialog", shown.title());
    if (chance.one_in(6))
        dialog_user(shown).cancel();
    else
        use_any_control(shown, chance);
}

} // namespace solvane::test
