// The scenario driver: starts the real program in this process, off screen and with a home of its own, works it with
// real key and mouse events, and reads back what a user would see. It needs no test framework, so fuzzers and
// benchmarks use it too. One runs at a time.
//
// Every action returns when the program is idle again. Asking for what is not there (a menu item, a control, a
// document window) throws std::runtime_error.
#pragma once

#include "platform/dialog.h"
#include "platform/event.h"
#include "platform/image.h"
#include "platform/message_box.h"
#include "platform/pickers.h"
#include "platform/status_bar.h"
#include "support/temporary_folder.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvane::platform {
class window;
}

namespace solvane::test {

// An open dialog, in the user's hands. Controls that are greyed ignore it, as they would the user.
class dialog_user {
public:
    explicit dialog_user(platform::dialog& target) : dialog_(&target) {}

    // For reading: text, is_checked, entries, selection, is_enabled, title, is_open.
    const platform::dialog* operator->() const { return dialog_; }

    // Replaces the text of an edit, a text area or an editable combo.
    void fill(platform::item_id id, std::string_view text);
    // A button, a check box or a radio button.
    void click(platform::item_id id);
    void ok() { click(platform::ok_id); }
    void cancel();
    void choose(platform::item_id list, int index);
    void choose(platform::item_id list, std::string_view entry);
    void double_click(platform::item_id list, int index);
    // A key for the focused control, named as for `driver::press`.
    void press(std::string_view keys);

    [[nodiscard]] int focused_id() const;
    // What is wrong with the letters of the controls that show: one used twice, a label whose letter moves nowhere, or
    // an enabled label whose letter moves to a disabled control.
    [[nodiscard]] std::vector<std::string> mnemonic_faults() const;
    [[nodiscard]] std::string selected_text(platform::item_id edit) const;
    void screenshot(const std::string& png_path) const;

private:
    platform::dialog* dialog_;
};

struct driver_options {
    std::vector<std::string> arguments;
    // Runs when the home exists and before the program starts: the time to write settings.
    std::function<void(const temporary_folder& home)> prepare;
    // Keeps the session bus that the environment names; otherwise the program finds none.
    bool use_session_bus = false;
};

class driver {
public:
    explicit driver(const driver_options& options = {});
    ~driver();

    // The home, and the current directory at the start. Settings are in its ".config/solvane".
    [[nodiscard]] const temporary_folder& home() const;
    // Lets the program handle what is waiting: needed only after calling into it directly.
    void settle();
    // Runs the event loop for that long, for timers and other processes.
    void wait(int milliseconds);

    // The keyboard, to whichever window has it.

    // Windows-1252 characters; '\n' is Enter, '\t' Tab, '\b' Backspace.
    void type(std::string_view text);
    // Keys by name, parted by blanks: "Ctrl+Shift+3", "F9", "Left Left Shift+End", "Esc", "PgDown", "Alt+Backspace";
    // a dead key alone, as a French or German layout sends it: "Dead^".
    void press(std::string_view keys);
    // Characters, with keys by name in braces: "x+y{Left}\b", "4={Right Ctrl+V}".
    void keys(std::string_view script);
    // Returns at once; the keys arrive during a later action, as they would in the middle of a long calculation.
    void press_after(int milliseconds, std::string_view keys);

    // The mouse, in device units of the active document window's client area.

    void click(platform::point at, platform::modifiers held = {});
    // Returns at once; the click arrives during a later action, as press_after's keys do.
    void click_after(int milliseconds, platform::point at);
    void double_click(platform::point at, platform::mouse_button button = platform::mouse_button::left);
    void drag(platform::point from, platform::point to, platform::modifiers held = {});
    void mouse(const platform::mouse_event& what);
    // Positive notches scroll down.
    void wheel(int notches);
    void drop_files(const std::vector<std::string>& paths);

    // Menus and bars.

    // Sends a command id to the frame, whether or not a menu has it.
    void command(platform::item_id id);
    // Opens the menus and picks the item; false when it is greyed. Texts go without '&', "..." and the key:
    // "Math/Units/Insert Unit".
    bool pick_menu(std::string_view path);
    // The texts in the popup with that path, once opened; of the menu bar for an empty path.
    [[nodiscard]] std::vector<std::string> menu_texts(std::string_view path = {});
    [[nodiscard]] bool is_menu_enabled(std::string_view path);
    [[nodiscard]] bool is_menu_checked(std::string_view path);
    void highlight_menu(std::string_view path);

    // A bar's controls are looked for among those that show.
    [[nodiscard]] bool has_bar_item(platform::item_id id) const;
    void click_bar_button(platform::item_id id);
    void press_bar_button(platform::item_id id);
    void release_bar_button(platform::item_id id);
    // Presses the button, drags onto another, or above the bar when there is none, and lets go there.
    void slide_bar_button(platform::item_id from, std::optional<platform::item_id> to);
    [[nodiscard]] bool is_bar_button_checked(platform::item_id id) const;
    void choose_in_bar(platform::item_id list, std::string_view entry);
    [[nodiscard]] std::string bar_text(platform::item_id list) const;

    // Modal things are scripted before the action that opens them, and are used up in order. A dialog or picker with
    // no script is cancelled, as is a dialog that its script leaves open; a box takes its safe answer.

    void on_dialog(std::function<void(dialog_user&)> script);
    // For the next box that offers a choice.
    void answer_box(platform::answer reply);
    void answer_file(const std::string& path);
    void answer_color(platform::color_choice choice);
    void answer_font(const platform::font_choice& choice);
    // How many scripts and answers have not been used.
    [[nodiscard]] int unused_scripts() const;

    // Modeless dialogs, by title. The result is good until the dialog closes.
    [[nodiscard]] bool has_dialog(std::string_view title) const;
    [[nodiscard]] dialog_user dialog(std::string_view title);

    // What the user sees.

    // The texts of the message boxes since the last call.
    std::vector<std::string> take_boxes();
    [[nodiscard]] const platform::message_box& last_box() const;
    [[nodiscard]] std::string status(platform::status_field field = platform::status_field::message) const;
    [[nodiscard]] std::string frame_caption() const;
    // Of the active document window; empty when there is none.
    [[nodiscard]] std::string caption() const;
    // Of all the document windows, from the front to the back.
    [[nodiscard]] std::vector<std::string> captions() const;
    [[nodiscard]] platform::window& document_window() const;
    [[nodiscard]] platform::image document_image() const;
    // Of the whole frame. QT_SCALE_FACTOR=2 in the environment gives a dense screen.
    void screenshot(const std::string& png_path) const;

private:
    struct session;
    std::unique_ptr<session> session_;
};

} // namespace solvane::test
