// Building and changing menus.
#include "platform/qt/menu_bar.h"

#include "platform/qt/dispatch.h"
#include "platform/qt/toolkit.h"

namespace solvane::platform::qt {

// Builds Qt menus from trees of menu_item and keeps actions_, the index from ids to live actions,
// in step with them. make_action and make_popup call each other down a tree, and discard takes one
// apart again, index entries included. Lookups and state changes go through the index. The signals
// of the actions and menus are passed on as commands, highlights and openings.
native_menu_bar::native_menu_bar(QMenuBar& widget, std::function<void(int)> on_command)
    : widget_(widget), on_command_(std::move(on_command)) {
    widget_.setContextMenuPolicy(Qt::PreventContextMenu);
}

// The menus stay on the widget; the end of context_ cuts their signals, so none of them calls into
// a destroyed object.
native_menu_bar::~native_menu_bar() = default;

void native_menu_bar::set_popups(const std::vector<menu_item>& popups) {
    for (QAction* action : widget_.actions())
        discard(action);
    for (const menu_item& popup : popups)
        widget_.addAction(make_action(popup, widget_));
}

void native_menu_bar::replace_popup(item_id popup, const menu_item& replacement) {
    QMenu* old = find_popup(popup);
    if (old == nullptr)
        return;
    QWidget* parent = old->parentWidget();
    // The old entry marks the position, so the new one goes in before it is discarded. Both are
    // briefly in the index, perhaps under the same id.
    parent->insertAction(old->menuAction(), make_action(replacement, *parent));
    discard(old->menuAction());
}

void native_menu_bar::append_item(item_id popup, const menu_item& item) {
    if (QMenu* menu = find_popup(popup))
        menu->addAction(make_action(item, *menu));
}

void native_menu_bar::remove_item(item_id id) {
    // Ends because discard erases the entry that find returned.
    while (QAction* action = find(id))
        discard(action);
}

void native_menu_bar::set_enabled(item_id id, bool enabled) {
    for (auto [entry, last] = actions_.equal_range(id.value); entry != last; ++entry)
        entry->second->setEnabled(enabled);
}

bool native_menu_bar::is_enabled(item_id id) const {
    return contains(id) && find(id)->isEnabled();
}

void native_menu_bar::set_checked(item_id id, bool checked) {
    for (auto [entry, last] = actions_.equal_range(id.value); entry != last; ++entry) {
        // Clearing a mark also makes the action checkable, since Qt shows marks only on checkable
        // actions.
        entry->second->setCheckable(true);
        entry->second->setChecked(checked);
    }
}

bool native_menu_bar::is_checked(item_id id) const {
    return contains(id) && find(id)->isChecked();
}

QAction* native_menu_bar::find(item_id id) const {
    // Where several actions share an id, this gives just one of them, while set_enabled and
    // set_checked change them all.
    const auto entry = actions_.find(id.value);
    return entry == actions_.end() ? nullptr : entry->second;
}

QMenu* native_menu_bar::find_popup(item_id id) const {
    return contains(id) ? find(id)->menu() : nullptr;
}

QAction* native_menu_bar::make_action(const menu_item& item, QWidget& parent) {
    const int id = item.id.value;
    const bool is_popup = !item.items.empty();
    // A popup's action belongs to its QMenu, which is why discard has to retire the menu.
    QAction* action = is_popup ? make_popup(item, parent)->menuAction() : new QAction(&parent);
    action->setText(display_text(item.text));
    action->setSeparator(item.text.empty());
    action->setData(id);
    // Id 0 stays out of the index, so entries with it cannot be looked up.
    if (id != 0)
        actions_.emplace(id, action);
    QObject::connect(action, &QAction::hovered, context_.get(), [this, action, id, is_popup] {
        if (on_highlight)
            on_highlight(is_popup ? 0 : id, action->isEnabled());
    });
    if (is_popup)
        return action;
    QObject::connect(action, &QAction::triggered, context_.get(), [this, action, id](bool checked) {
        // Qt has flipped the mark, but that is the program's to do.
        action->setChecked(!checked);
        // Calls a copy, since the command may destroy this menu bar and on_command_ with it.
        std::function<void(int)>{on_command_}(id);
    });
    return action;
}

QMenu* native_menu_bar::make_popup(const menu_item& item, QWidget& parent) {
    auto* menu = new QMenu(&parent);
    for (const menu_item& child : item.items)
        menu->addAction(make_action(child, *menu));
    // The id is copied, as the item may be gone when the menu opens.
    QObject::connect(menu, &QMenu::aboutToShow, context_.get(), [this, id = item.id.value] {
        if (on_opening)
            on_opening(id);
    });
    QObject::connect(menu, &QMenu::aboutToHide, context_.get(), [this] {
        if (on_highlight)
            on_highlight(0, true);
    });
    return menu;
}

void native_menu_bar::discard(QAction* action) {
    // Matches the pointer, not the id, so that others with the same id keep their entries.
    std::erase_if(actions_, [action](const auto& entry) { return entry.second == action; });
    QMenu* menu = action->menu();
    if (menu != nullptr) {
        // Children go first, or their pointers would stay in the index after the menu is deleted.
        for (QAction* child : menu->actions())
            discard(child);
    }
    QObject* whole = menu != nullptr ? static_cast<QObject*>(menu) : action;
    static_cast<QWidget*>(whole->parent())->removeAction(action);
    retire(whole);
}

} // namespace solvane::platform::qt
