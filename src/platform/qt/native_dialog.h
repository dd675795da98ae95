// A declared dialog on a QDialog.
#pragma once

#include "platform/dialog.h"

#include <QDialog>
#include <QPointer>

#include <optional>

// Splits a dialog into a Qt widget and the object through which the program uses it, because
// either may go first. The widget reaches the object by `owner`, which the object's destructor
// clears; the object holds the widget by a QPointer, which turns null when Qt deletes it. Events
// travel from the widget through `owner` to `report` and on to the handler.
class QLineEdit;

namespace solvane::platform::qt {

class native_dialog;

class dialog_widget final : public QDialog {
public:
    using QDialog::QDialog;
    ~dialog_widget() override;

    // Null once the dialog object has gone.
    native_dialog* owner = nullptr;

    void reject() override;

private:
    bool event(QEvent* what) override;
    void closeEvent(QCloseEvent* what) override;
};

class native_dialog final : public dialog {
public:
    native_dialog(const dialog_form& form, dialog_handler handler);
    ~native_dialog() override;

    [[nodiscard]] std::string text(item_id id) const override;
    void set_text(item_id id, std::string_view text) override;
    [[nodiscard]] check_state check(item_id id) const override;
    void set_check(item_id id, check_state state) override;

    [[nodiscard]] std::vector<std::string> entries(item_id id) const override;
    void set_entries(item_id id, const std::vector<std::string>& entries) override;
    void set_entry(item_id id, int index, std::string_view text) override;
    [[nodiscard]] int selection(item_id id) const override;
    [[nodiscard]] std::vector<int> selections(item_id id) const override;
    void select(item_id id, int index) override;

    [[nodiscard]] bool is_enabled(item_id id) const override;
    void set_enabled(item_id id, bool enabled) override;
    void set_visible(item_id id, bool visible) override;
    void focus(item_id id) override;
    void select_dialog_edit(item_id id) override;
    void repaint(item_id id) override;

    [[nodiscard]] std::string title() const override;
    void set_title(std::string_view title) override;
    void activate() override;
    // Nothing resets the result, so a closed dialog never opens again.
    [[nodiscard]] bool is_open() const override { return !result_ && widget_; }
    void close(int result) override;
    void stay_open() override { stays_open_ = true; }

    // Gives the handler an event, unless the program itself caused it. The handler may destroy the dialog.
    void report(dialog_event what);

    // Requires that the widget still exists.
    [[nodiscard]] dialog_widget& widget() const { return *widget_; }
    [[nodiscard]] int result() const { return result_.value_or(cancel_id); }

    // Null when there is no such control, or it is of another class.
    template <typename Control>
    [[nodiscard]] Control* find(item_id id) const {
        // Searches nested controls too, by the id in decimal: 12 is the object named "12".
        return widget_ ? widget_->findChild<Control*>(QString::number(id.value)) : nullptr;
    }

private:
    void fill(const control& declared);
    void report_focus(const QWidget* focused);
    [[nodiscard]] QLineEdit* find_edit(item_id id) const;

    QPointer<dialog_widget> widget_;
    // Shared, so that a running call can keep the function alive after the dialog is destroyed.
    std::shared_ptr<dialog_handler> handler_;
    // Empty until `close`.
    std::optional<int> result_;
    // True while a setter changes controls, whose signals would otherwise look like the user's
    // actions.
    bool quiet_ = false;
    // Reset before each event, so `stay_open` counts only for the event being handled.
    bool stays_open_ = false;
};

} // namespace solvane::platform::qt
