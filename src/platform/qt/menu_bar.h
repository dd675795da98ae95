// Menus on a QMenuBar. Each action has its id as its data.
#pragma once

#include "platform/menu.h"

#include <QMenuBar>

#include <map>

namespace solvane::platform::qt {

// Keeps a QMenuBar's menus in step with the program's menu items, and finds them again by id. The
// popups are set first; later calls replace, extend or alter them through one index, and ids it
// lacks are ignored or answered with false.
class native_menu_bar final : public menu_bar {
public:
    native_menu_bar(QMenuBar& widget, std::function<void(int id)> on_command);
    ~native_menu_bar() override;

    void set_popups(const std::vector<menu_item>& popups) override;
    void replace_popup(item_id popup, const menu_item& replacement) override;
    void append_item(item_id popup, const menu_item& item) override;
    void remove_item(item_id id) override;

    [[nodiscard]] bool contains(item_id id) const override { return actions_.contains(id.value); }
    void set_enabled(item_id id, bool enabled) override;
    [[nodiscard]] bool is_enabled(item_id id) const override;
    void set_checked(item_id id, bool checked) override;
    [[nodiscard]] bool is_checked(item_id id) const override;

private:
    [[nodiscard]] QAction* find(item_id id) const;
    [[nodiscard]] QMenu* find_popup(item_id id) const;
    QAction* make_action(const menu_item& item, QWidget& parent);
    QMenu* make_popup(const menu_item& item, QWidget& parent);
    void discard(QAction* action);

    // Not owned; it must be alive whenever the popups are set.
    QMenuBar& widget_;
    std::function<void(int)> on_command_;
    // Several actions may share an id. The pointers own nothing, so an entry must leave before its
    // action is deleted.
    std::multimap<int, QAction*> actions_;
    // The receiver of the signals: its end disconnects them.
    std::unique_ptr<QObject> context_ = std::make_unique<QObject>();
};

} // namespace solvane::platform::qt
