// Modal and modeless dialogs, declared as in controls.h.
#pragma once

#include "platform/controls.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace solvane::platform {

enum class dialog_action {
    opened,         // Before it shows: the time to fill the controls.
    clicked,        // A button; or a check box or radio button, which has already changed.
    edited,         // The user changed the text of an edit, a text area or an editable combo.
    selected,       // The user changed the selection of a list or combo.
    double_clicked, // On an entry of a list.
    focused,
    activated,
    deactivated,
    closed, // The last event. The controls can still be read.
};

struct dialog_event {
    dialog_action action = dialog_action::opened;
    int id = 0; // Of the control.

    [[nodiscard]] bool is(dialog_action what, item_id control) const { return action == what && control == id; }
    [[nodiscard]] bool is_click(item_id control) const { return is(dialog_action::clicked, control); }
};

enum class check_state { off, on, mixed };

// Changes made through these calls send no events. An id that no control has is ignored, and reads as empty or off.
class dialog {
public:
    virtual ~dialog() = default;

    // The text of any control; of a list or combo, its selected entry.
    [[nodiscard]] virtual std::string text(item_id id) const = 0;
    virtual void set_text(item_id id, std::string_view text) = 0;

    [[nodiscard]] virtual check_state check(item_id id) const = 0;
    // Checking a radio button clears the others of its group. The user's click turns `mixed` into `on`.
    virtual void set_check(item_id id, check_state state) = 0;
    [[nodiscard]] bool is_checked(item_id id) const { return check(id) == check_state::on; }
    void set_checked(item_id id, bool checked) { set_check(id, checked ? check_state::on : check_state::off); }

    // Lists and combos. An index of -1 is no entry. New entries come with none selected.
    [[nodiscard]] virtual std::vector<std::string> entries(item_id id) const = 0;
    virtual void set_entries(item_id id, const std::vector<std::string>& entries) = 0;
    virtual void set_entry(item_id id, int index, std::string_view text) = 0;
    [[nodiscard]] virtual int selection(item_id id) const = 0;
    [[nodiscard]] virtual std::vector<int> selections(item_id id) const = 0;
    virtual void select(item_id id, int index) = 0;

    [[nodiscard]] virtual bool is_enabled(item_id id) const = 0;
    virtual void set_enabled(item_id id, bool enabled) = 0;
    virtual void set_visible(item_id id, bool visible) = 0;
    // Leaves the caret of an edit at the end of its text.
    virtual void focus(item_id id) = 0;
    // Focuses an edit with all its text selected.
    virtual void select_dialog_edit(item_id id) = 0;
    // Has a canvas painted again, before this returns.
    virtual void repaint(item_id id) = 0;

    [[nodiscard]] virtual std::string title() const = 0;
    virtual void set_title(std::string_view title) = 0;
    // Brings the dialog forward and gives it the keyboard.
    virtual void activate() = 0;
    [[nodiscard]] virtual bool is_open() const = 0;
    virtual void close(int result = ok_id) = 0;
    // Called while handling a click on `cancel_id`, keeps the dialog open.
    virtual void stay_open() = 0;
};

// Esc and the window's close box come as a click on `cancel_id`, which closes the dialog after the handler has seen
// it. Every other way out is the handler's: it calls `close`.
using dialog_handler = std::function<void(dialog&, const dialog_event&)>;

struct dialog_form {
    std::string title;
    control contents;
};

// Waits until the dialog closes, and returns its result: `cancel_id` when it was cancelled, as it is at once where
// there is no display.
int run_dialog(const dialog_form& form, dialog_handler handler);

enum class dialog_mode {
    modeless, // Stays beside the documents.
    palette,  // The same, but leaves the keyboard where it is.
    progress, // Shuts the other windows off, and is served by `pump_events`.
};

// Shows a dialog and returns. Destroying the object closes it silently, and may be done in its handler.
[[nodiscard]] std::unique_ptr<dialog> open_dialog(const dialog_form& form, dialog_handler handler,
                                                  dialog_mode mode = dialog_mode::modeless);

// Lets a script work each modal dialog in the user's place; one that it leaves open is cancelled.
void set_dialog_responder(std::function<void(dialog&)> responder);

} // namespace solvane::platform
