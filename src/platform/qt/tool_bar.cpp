// The buttons and lists of bars.
#include "platform/qt/tool_bar.h"

#include "platform/qt/dispatch.h"
#include "platform/qt/icon_painter.h"
#include "platform/qt/toolkit.h"

#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

namespace solvane::platform::qt {

namespace {

constexpr int visible_entries = 16;
constexpr int list_spacing = 4;

using reporter = std::function<void(bar_action)>;

class bar_list final : public QComboBox {
public:
    explicit bar_list(reporter report) : report_(std::move(report)) {
        setFocusPolicy(Qt::NoFocus);
        setMaxVisibleItems(visible_entries);
        setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
        setIconSize({0, 0});
        connect(this, &QComboBox::activated, this, [this] { report_(bar_action::list_chosen); });
    }

    // The opening is reported first and directly, so the handler can fill the list through
    // `set_entries` before `count` is read. A list that is still empty is not shown, but goes
    // through `hidePopup` so that `list_closed` follows here too.
    void showPopup() override {
        open_ = true;
        report_(bar_action::list_opening);
        if (count() > 0)
            QComboBox::showPopup();
        else
            hidePopup();
    }

    // `open_` lets one closing report out per opening, however often the list is hidden. The
    // report is queued so that `list_chosen`, sent directly from `activated`, comes before
    // `list_closed`.
    void hidePopup() override {
        QComboBox::hidePopup();
        // Qt tells of the choice only after it has closed the list.
        if (std::exchange(open_, false))
            QMetaObject::invokeMethod(
                this, [this] { report_(bar_action::list_closed); }, Qt::QueuedConnection);
    }

private:
    // The entries are only there while the list is open.
    void wheelEvent(QWheelEvent* what) override { what->ignore(); }

    reporter report_;
    bool open_ = false;
};

class bar_widget final : public QToolBar {
public:
    bar_widget(bar_side side, bar_handler on_event) : handler(std::move(on_event)), slides_(side == bar_side::left) {
        setMovable(false);
        setIconSize({icon_grid, icon_grid});
        setContextMenuPolicy(Qt::PreventContextMenu);
    }

    bar_handler handler;

    void set_items(const std::vector<bar_item>& items) {
        for (QAction* action : actions()) {
            // An old control may still be a child of the bar after its removal. Without a name,
            // `find` cannot return it in place of a new control with the same id.
            if (QWidget* control = widgetForAction(action))
                control->setObjectName({});
            removeAction(action);
            retire(action);
        }
        for (const bar_item& item : items) {
            if (item.kind == bar_item_kind::separator)
                addSeparator();
            else if (item.kind == bar_item_kind::list)
                add_list(item);
            else
                add_button(item);
        }
    }

private:
    void report(bar_action action, int id) const {
        // The copy keeps the function alive while it runs, even if the call destroys the
        // `tool_bar`, which empties `handler`. An empty handler drops the report.
        if (const bar_handler current = handler)
            current({action, id});
    }

    void add_button(const bar_item& item) {
        // A single & in an action's text marks a shortcut letter, so "Cut & Paste" is passed as
        // "Cut && Paste".
        QAction* action = addAction(to_qt(item.icon, iconSize()), display_text(item.tip).replace('&', "&&"));
        action->setToolTip(display_text(item.tip));
        action->setCheckable(item.kind == bar_item_kind::toggle);
        // `triggered` follows a user's click but not `setChecked`, so `set_checked` changes a
        // toggle without reporting a click.
        connect(action, &QAction::triggered, this, [this, id = item.id.value] { report(bar_action::clicked, id); });
        QWidget* button = widgetForAction(action);
        button->setObjectName(QString::number(item.id.value));
        button->installEventFilter(this);
    }

    void add_list(const bar_item& item) {
        auto* list = new bar_list([this, id = item.id.value](bar_action action) { report(action, id); });
        list->setObjectName(QString::number(item.id.value));
        list->setMinimumContentsLength(item.width);
        // In a narrow frame the lists give way, so that the buttons after them still show.
        list->setMinimumWidth(list->sizeHint().width() * 2 / 3);
        list->setToolTip(display_text(item.tip));
        list->setAccessibleName(display_text(item.tip));
        addWidget(list);
        layout()->setSpacing(list_spacing);
    }

    // `held_` changes before anything is reported, so a handler that calls back into the bar finds
    // the new state. Moving from button 3 to button 5 reports `released` for 3, then `pressed` for
    // 5; null only releases.
    void hold(QToolButton* button) {
        if (held_ == button)
            return;
        if (const QPointer<QToolButton> old = std::exchange(held_, button))
            report(bar_action::released, old->objectName().toInt());
        if (button != nullptr)
            report(bar_action::pressed, button->objectName().toInt());
    }

    // In a palette the press moves on to whichever button the pointer is dragged over.
    void slide_to(const QMouseEvent& what) {
        auto* under = qobject_cast<QToolButton*>(childAt(mapFromGlobal(what.globalPosition().toPoint())));
        if (held_)
            held_->setDown(false);
        // A tool button without a default action is not one that `add_button` made. Over it, a
        // disabled button or a gap, nothing is held.
        hold(under != nullptr && under->isEnabled() && under->defaultAction() != nullptr ? under : nullptr);
        if (held_)
            held_->setDown(true);
    }

    bool eventFilter(QObject* target, QEvent* what) override {
        auto* button = qobject_cast<QToolButton*>(target);
        const QEvent::Type type = what->type();
        if (button == nullptr || !button->isEnabled())
            return false;
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            hold(button);
        } else if (type == QEvent::MouseMove && slides_ &&
                   static_cast<QMouseEvent*>(what)->buttons() == Qt::LeftButton) {
            slide_to(*static_cast<QMouseEvent*>(what));
            return true;
        } else if (type == QEvent::MouseButtonRelease) {
            // Qt itself clicks only the button that got the press, so one reached by sliding is
            // clicked here, after its `released` report. The guarded pointer turns null if that
            // report's handler deletes the button.
            const QPointer<QToolButton> last = held_;
            hold(nullptr);
            if (last && last != button)
                last->click();
        }
        return false;
    }

    bool slides_;
    QPointer<QToolButton> held_;
};

class tool_bar final : public bar {
public:
    explicit tool_bar(bar_widget* widget) : widget_(widget) {}

    ~tool_bar() override {
        // The frame owns the widget and may have deleted it already, which leaves `widget_` null.
        // Otherwise the handler is emptied first, so that a `list_closed` still in the queue no
        // longer reaches it.
        if (!widget_ || qApp == nullptr)
            return;
        widget_->handler = {};
        widget_->hide();
        retire(widget_);
    }

    void set_items(const std::vector<bar_item>& items) override {
        if (widget_)
            widget_->set_items(items);
    }

    void set_visible(bool visible) override {
        if (widget_)
            widget_->setVisible(visible);
    }

    // `isHidden` asks about the bar's own state, so a bar can count as visible while its frame is
    // not on screen.
    [[nodiscard]] bool is_visible() const override { return widget_ && !widget_->isHidden(); }

    void set_enabled(item_id id, bool enabled) override {
        if (auto* button = find<QToolButton>(id))
            button->defaultAction()->setEnabled(enabled);
        else if (auto* list = find<QComboBox>(id))
            list->setEnabled(enabled);
    }

    void set_checked(item_id toggle, bool checked) override {
        if (auto* button = find<QToolButton>(toggle))
            button->defaultAction()->setChecked(checked);
    }

    [[nodiscard]] bool is_checked(item_id toggle) const override {
        const auto* button = find<QToolButton>(toggle);
        return button != nullptr && button->isChecked();
    }

    void set_entries(item_id id, const std::vector<std::string>& entries, int selected) override {
        auto* list = find<QComboBox>(id);
        if (list == nullptr)
            return;
        list->clear();
        for (const std::string& entry : entries)
            list->addItem(display_text(entry));
        // Adding the first entry to an empty box makes it current, so the selection is set last.
        // -1 selects none. This emits no `activated`, so no `list_chosen` is reported.
        list->setCurrentIndex(selected);
    }

    [[nodiscard]] int selection(item_id id) const override {
        const auto* list = find<QComboBox>(id);
        return list != nullptr ? list->currentIndex() : -1;
    }

    [[nodiscard]] std::string selected_entry(item_id id) const override {
        const auto* list = find<QComboBox>(id);
        return list != nullptr ? program_text(list->currentText()) : "";
    }

private:
    // An item with id 12 is the direct child named "12". `Control` must match too, so asking for a
    // button by a list's id gives null, as does a bar whose widget is gone.
    template <typename Control>
    [[nodiscard]] Control* find(item_id id) const {
        return widget_ ? widget_->findChild<Control*>(QString::number(id.value), Qt::FindDirectChildrenOnly) : nullptr;
    }

    QPointer<bar_widget> widget_;
};

} // namespace

std::unique_ptr<bar> make_tool_bar(QMainWindow& frame, bar_side side, bar_handler handler) {
    const Qt::ToolBarArea area = side == bar_side::top ? Qt::TopToolBarArea : Qt::LeftToolBarArea;
    auto* widget = new bar_widget(side, std::move(handler));
    // The break puts the bar on a line of its own. `addToolBar` then hands the widget to the
    // frame, and the returned `bar` keeps only a guarded pointer to it.
    frame.addToolBarBreak(area);
    frame.addToolBar(area, widget);
    return std::make_unique<tool_bar>(widget);
}

} // namespace solvane::platform::qt
