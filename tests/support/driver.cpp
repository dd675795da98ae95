// The scenario driver.
#include "support/driver.h"

#include "platform/application.h"
#include "platform/clipboard.h"
#include "platform/files.h"
#include "platform/qt/background.h"
#include "platform/qt/native_dialog.h"
#include "platform/qt/toolkit.h"
#include "platform/qt/widget_window.h"
#include "platform/qt/work_area.h"
#include "shell/application.h"
#include "shell/services.h"
#include "support/qt_input.h"

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <deque>

namespace solvane::test {

using platform::item_id;
using platform::mouse_action;
using platform::mouse_button;
using platform::qt::widget_window;

namespace {

// Large enough for the frame to have its usual size.
constexpr std::string_view screen_layout =
    R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 2560, "height": 1800,
    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

// Moves the front value out before removing it. An empty queue gives no value, which leaves the
// caller to choose its own default.
template <typename Value>
std::optional<Value> take_first(std::deque<Value>& queue) {
    if (queue.empty())
        return std::nullopt;
    Value first = std::move(queue.front());
    queue.pop_front();
    return first;
}

// Points the program at the test's own folder. The real HOME is read before it is replaced, and
// the cache setting, written with 0, gives way to one that already exists, while those with 1
// always overwrite. All this has to happen before the toolkit starts and reads its environment.
void set_up_environment(const temporary_folder& home, bool use_session_bus) {
    // Fonts are found again for every test unless their cache stays where it is.
    if (const std::optional<std::string> real_home = platform::environment_variable("HOME"))
        ::setenv("XDG_CACHE_HOME", (*real_home + "/.cache").c_str(), 0);
    ::setenv("HOME", home.path().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", home.path(".config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", home.path(".local/share").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", home.path().c_str(), 1);
    ::unsetenv("VOROZEDA");
    // Without the address the program does not find the desktop session's bus through its
    // environment.
    if (!use_session_bus)
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // Relative paths in a test now resolve inside its home folder; the driver's destructor goes
    // back to the old directory.
    platform::change_directory(home.path());
    platform::set_program_directory(SOLVANE_BIN_DIR);
}

// A process can have only one QApplication, so the first driver starts it and later ones use it
// again. The screen layout is therefore written only into the first driver's home.
void start_toolkit(const temporary_folder& home) {
    if (qApp != nullptr)
        return;
    // Static, because the toolkit keeps running after this function returns and may still look at
    // its argument strings.
    static std::string words[] = {"slvn", "-platform", ""};
    words[2] = "offscreen:configfile=" + home.write(".config/screen.json", screen_layout);
    char* arguments[] = {words[0].data(), words[1].data(), words[2].data()};
    platform::start_application(std::size(arguments), arguments);
}

widget_window& frame_window() {
    return dynamic_cast<widget_window&>(required(get_frame_window(), "frame"));
}

QMainWindow& main_window() {
    return dynamic_cast<QMainWindow&>(frame_window().outer());
}

platform::qt::work_area& work_area() {
    return dynamic_cast<platform::qt::work_area&>(*main_window().centralWidget());
}

// The part of the active document window that takes mouse input. Positions in the mouse methods
// are relative to it, so a test has to bring the right document to the front first.
QWidget& document_client() {
    return dynamic_cast<widget_window&>(required(work_area().active(), "document window")).client();
}

// A popup or the About box while it is active, and otherwise the frame: modeless dialogs are worked by name.
QWidget& keyboard_window() {
    // Only a window whose focus is on a canvas qualifies. In a dialog the focus is on an ordinary
    // control, so keys still go to the frame.
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active->isVisible() &&
        dynamic_cast<platform::qt::canvas_widget*>(active->focusWidget()) != nullptr)
        return *active;
    return main_window();
}

// Reduces a menu text to the name that paths use: "&Open...\tCtrl+O" becomes "Open", and "&&"
// becomes a single '&'.
std::string plain_text(const QAction& action) {
    QString text = action.text().section('\t', 0, 0).remove("...");
    return platform::qt::program_text(text.replace(QRegularExpression("&(.)"), "\\1"));
}

// Opens each popup on the way, as the user would.
QWidget& open_popup(std::string_view path);

// Works together with open_popup(): for "Edit/Copy" it has that open "Edit", which in turn looks
// up "Edit" in the menu bar, and then searches the popup for "Copy". Names have to match exactly.
QAction& menu_action(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::string_view name = path.substr(slash + 1);
    for (QAction* action : open_popup(slash == std::string_view::npos ? "" : path.substr(0, slash)).actions()) {
        if (plain_text(*action) == name)
            return *action;
    }
    throw std::runtime_error("there is no menu item " + std::string(path));
}

// The empty path stands for the menu bar and ends the recursion with menu_action().
QWidget& open_popup(std::string_view path) {
    if (path.empty())
        return *main_window().menuBar();
    QMenu& menu = required(menu_action(path).menu(), "popup " + std::string(path));
    // The menu is never really shown, so the signal is emitted by hand. Without it, whatever the
    // program updates just before a menu opens would be out of date.
    menu.aboutToShow();
    return menu;
}

// Controls are named after their ids. One in a hidden bar counts as absent, since a user could not
// reach it.
template <typename Control>
Control* find_in_bars(item_id id) {
    for (const QToolBar* bar : main_window().findChildren<QToolBar*>()) {
        if (auto* control = bar->findChild<Control*>(QString::number(id.value)); control != nullptr && bar->isVisible())
            return control;
    }
    return nullptr;
}

template <typename Control>
Control& bar_control(item_id id) {
    return required(find_in_bars<Control>(id), "bar control with id " + std::to_string(id.value));
}

void use_bar_button(item_id id, mouse_action action) {
    auto& button = bar_control<QToolButton>(id);
    send_mouse(button, {action, mouse_button::left, platform::qt::from_qt(button.rect().center())});
}

// Finds an open dialog by its exact title, or returns null. Widgets that no longer have an owner
// are passed over.
platform::dialog* find_dialog(std::string_view title) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const auto* shown = dynamic_cast<platform::qt::dialog_widget*>(widget);
        if (shown != nullptr && shown->owner != nullptr && shown->owner->is_open() && shown->owner->title() == title)
            return shown->owner;
    }
    return nullptr;
}

} // namespace

// What a test has prepared for the program to ask, and what the program has shown. Each queue is
// used up from the front, so replies must be queued in the order in which the questions will come.
struct driver::session {
    // Read when the session is created, before set_up_environment() moves to the home folder.
    std::string old_directory = platform::get_current_directory();
    temporary_folder home;

    std::deque<std::function<void(dialog_user&)>> dialog_scripts;
    std::deque<platform::answer> box_answers;
    std::deque<std::string> files;
    std::deque<platform::color_choice> colors;
    std::deque<platform::font_choice> fonts;
    // An exception must not pass through Qt, so that of a script waits here for the action's end.
    std::exception_ptr script_failure;

    std::vector<std::string> box_texts;
    platform::message_box last_box;

    // Records every box. One that only has an OK button uses up no queued reply, so tests need not
    // count those; any other takes the next reply, or the safe answer if none is left.
    platform::answer answer(const platform::message_box& box) {
        box_texts.push_back(box.text);
        last_box = box;
        if (box.buttons == platform::message_buttons::ok)
            return platform::answer::ok;
        return take_first(box_answers).value_or(platform::safe_answer(box.buttons));
    }

    // Runs the next script on a dialog that has just opened; without a script the dialog is left
    // as it is. settle_events() is used instead of driver::settle(), which could throw from inside
    // Qt.
    void work(platform::dialog& shown) {
        try {
            settle_events();
            dialog_user user(shown);
            if (const auto script = take_first(dialog_scripts))
                (*script)(user);
        } catch (const std::exception&) {
            script_failure = std::current_exception();
        }
    }
};

// The order matters: the environment comes before the toolkit, and the responders and the caller's
// preparations before the program, since it may show a box or look for files while it starts.
driver::driver(const driver_options& options) : session_(std::make_unique<session>()) {
    set_up_environment(home(), options.use_session_bus);
    start_toolkit(home());
    platform::clear_clipboard();
    // The responders hold `this`, so the driver must stay at its address until its destructor
    // removes them.
    platform::set_message_box_responder([this](const platform::message_box& box) { return session_->answer(box); });
    platform::set_dialog_responder([this](platform::dialog& shown) { session_->work(shown); });
    platform::set_picker_responders({[this](const platform::file_request&) { return take_first(session_->files); },
                                     [this](const std::string&) { return take_first(session_->colors); },
                                     [this](const std::string&) { return take_first(session_->fonts); }});
    if (options.prepare)
        options.prepare(home());
    if (start_application(options.arguments) != start_result::running)
        throw std::runtime_error("another copy of the program is running");
    // Also throws here if a script failed on a dialog that opened during the start.
    settle();
}

// The responders stay until the program has shut down, as it may still ask something on the way.
// settle_events() is used because settle() can throw, which a destructor must not do.
driver::~driver() {
    shut_down_application();
    settle_events();
    // The toolkit stays for the next program, but the process may end first.
    platform::qt::finish_background_work();
    platform::set_message_box_responder({});
    platform::set_dialog_responder({});
    platform::set_picker_responders({});
    // Leaves the home folder before the session, and `home` with it, is destroyed.
    platform::change_directory(session_->old_directory);
}

const temporary_folder& driver::home() const {
    return session_->home;
}

// Ends almost every action: delivers what is pending and then throws the failure that a dialog
// script left behind. The stored failure is cleared first, so it is reported only once.
void driver::settle() {
    settle_events();
    if (const std::exception_ptr failure = std::exchange(session_->script_failure, nullptr))
        std::rethrow_exception(failure);
}

// Runs an event loop for the given time, so timers and other events go on while the test waits.
void driver::wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    settle();
}

void driver::type(std::string_view text) {
    // The window is looked up anew for each character, because one character may open or close the
    // window that the next should go to.
    for (const char character : text)
        type_character(keyboard_window(), character);
    settle();
}

void driver::press(std::string_view keys) {
    press_keys(keyboard_window(), keys);
    settle();
}

// Mixes text with named keys: "1+2{Left}=" types "1+2", presses Left and types "=". Every '{'
// needs its '}', and a literal '{' has to go through type().
void driver::keys(std::string_view script) {
    for (std::size_t open = script.find('{'); open != std::string_view::npos; open = script.find('{')) {
        const std::size_t close = script.find('}', open);
        type(script.substr(0, open));
        press(script.substr(open + 1, close - open - 1));
        script.remove_prefix(close + 1);
    }
    type(script);
}

// Returns at once, so the keys arrive during whatever the test does next. The window is chosen now
// and not when the time is up, and the key names are copied because the caller's text may be gone
// by then. If the window is destroyed first, Qt drops the timer.
void driver::press_after(int milliseconds, std::string_view keys) {
    QWidget* window = &keyboard_window();
    QTimer::singleShot(milliseconds, window, [window, names = std::string(keys)] { press_keys(*window, names); });
}

void driver::click(platform::point at, platform::modifiers held) {
    mouse({mouse_action::press, mouse_button::left, at, held});
    mouse({mouse_action::release, mouse_button::left, at, held});
}

void driver::click_after(int milliseconds, platform::point at) {
    QWidget* window = &document_client();
    // The events are sent directly and not through mouse(), whose settle() could throw out of the
    // timer's callback into Qt.
    QTimer::singleShot(milliseconds, window, [window, at] {
        for (const mouse_action action : {mouse_action::press, mouse_action::release})
            send_mouse(*window, {action, mouse_button::left, at, {}});
    });
}

// The sequence Qt delivers for a real double click: the second press arrives as a double click
// event, followed by its own release.
void driver::double_click(platform::point at, mouse_button button) {
    for (const mouse_action action :
         {mouse_action::press, mouse_action::release, mouse_action::double_click, mouse_action::release})
        mouse({action, button, at});
}

// Comes to the start without a button, presses, and passes through the halfway point before the
// end, so the program sees movement while the button is held. From (200, 100) to (2, 2) the
// halfway point is (101, 51).
void driver::drag(platform::point from, platform::point to, platform::modifiers held) {
    mouse({mouse_action::move, mouse_button::none, from, held});
    mouse({mouse_action::press, mouse_button::left, from, held});
    mouse({mouse_action::move, mouse_button::left, {(from.x + to.x) / 2, (from.y + to.y) / 2}, held});
    mouse({mouse_action::move, mouse_button::left, to, held});
    mouse({mouse_action::release, mouse_button::left, to, held});
}

void driver::mouse(const platform::mouse_event& what) {
    send_mouse(document_client(), what);
    settle();
}

// Positive notches scroll down, whereas Qt counts turning away from the user as positive, hence
// the minus: 3 notches become -360, at 120 for each.
void driver::wheel(int notches) {
    QWheelEvent what({}, {}, {}, {0, -notches * QWheelEvent::DefaultDeltasPerStep}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&document_client(), &what);
    settle();
}

void driver::drop_files(const std::vector<std::string>& paths) {
    QList<QUrl> urls;
    for (const std::string& path : paths)
        urls << QUrl::fromLocalFile(platform::qt::to_qt_path(path));
    QMimeData data;
    data.setUrls(urls);
    // A drop is preceded by an enter event, as in a real drag. Both are handled before sendEvent()
    // returns, so the data can live on the stack.
    QDragEnterEvent enter({}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&main_window(), &enter);
    QDropEvent drop({}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&main_window(), &drop);
    settle();
}

// Sends the command straight to the frame without looking at the menu, so it also goes out when
// the menu item is disabled. pick_menu() respects that state.
void driver::command(item_id id) {
    frame_window().send(platform::command_event{id.value});
    settle();
}

bool driver::pick_menu(std::string_view path) {
    QAction& action = menu_action(path);
    // Read before the action runs, since the command may change it. A disabled menu bar makes each
    // of its items unavailable, whatever the item's own state says.
    const bool enabled = action.isEnabled() && main_window().menuBar()->isEnabled();
    if (enabled)
        action.trigger();
    settle();
    return enabled;
}

// Names are in the form that menu paths use, without separators; the empty path lists the menu bar
// itself.
std::vector<std::string> driver::menu_texts(std::string_view path) {
    std::vector<std::string> texts;
    for (const QAction* action : open_popup(path).actions()) {
        if (!action->isSeparator())
            texts.push_back(plain_text(*action));
    }
    return texts;
}

bool driver::is_menu_enabled(std::string_view path) {
    return menu_action(path).isEnabled();
}

bool driver::is_menu_checked(std::string_view path) {
    return menu_action(path).isChecked();
}

// Only points at the item, as a mouse passing over it would; the command does not run.
void driver::highlight_menu(std::string_view path) {
    menu_action(path).hover();
    settle();
}

// Searches for any kind of widget, so buttons and lists both count, but only in bars that are
// visible.
bool driver::has_bar_item(item_id id) const {
    return find_in_bars<QWidget>(id) != nullptr;
}

// Press and release each settle, so what the press alone causes has taken effect before the
// release.
void driver::click_bar_button(item_id id) {
    press_bar_button(id);
    release_bar_button(id);
}

void driver::press_bar_button(item_id id) {
    use_bar_button(id, mouse_action::press);
    settle();
}

void driver::release_bar_button(item_id id) {
    use_bar_button(id, mouse_action::release);
    settle();
}

// Presses one button and lets go over another, or outside the bar if no target is given.
void driver::slide_bar_button(item_id from, std::optional<item_id> to) {
    auto& pressed = bar_control<QToolButton>(from);
    const QPoint start = pressed.rect().center();
    // One button height above the top edge of the bar, so the release is clear of all its buttons.
    QPoint end = pressed.mapFromGlobal(pressed.parentWidget()->mapToGlobal(QPoint(start.x(), -pressed.height())));
    if (to) {
        const auto& target = bar_control<QToolButton>(*to);
        // All three events go to the pressed button, because Qt keeps sending the mouse there
        // while a button is held. The target's centre is therefore converted to that button's
        // coordinates.
        end = pressed.mapFromGlobal(target.mapToGlobal(target.rect().center()));
    }
    using platform::qt::from_qt;
    send_mouse(pressed, {mouse_action::press, mouse_button::left, from_qt(start)});
    send_mouse(pressed, {mouse_action::move, mouse_button::left, from_qt(end)});
    send_mouse(pressed, {mouse_action::release, mouse_button::left, from_qt(end)});
    settle();
}

bool driver::is_bar_button_checked(item_id id) const {
    return bar_control<QToolButton>(id).isChecked();
}

void driver::choose_in_bar(item_id list, std::string_view entry) {
    auto& combo = bar_control<QComboBox>(list);
    // The list is opened before the search, so entries that are filled in on opening are found
    // too.
    combo.showPopup();
    const int index = combo.findText(platform::qt::display_text(entry));
    combo.hidePopup();
    if (index >= 0) {
        combo.setCurrentIndex(index);
        // Emitted by hand for the same reason as in dialog_user::choose(): selecting an entry from
        // code does not count as a user's choice.
        combo.activated(index);
    }
    settle();
    // Thrown only after the list is closed and events have settled, so a wrong name does not leave
    // the bar half used.
    if (index < 0)
        throw std::runtime_error("there is no entry " + std::string(entry));
}

std::string driver::bar_text(item_id list) const {
    return platform::qt::program_text(bar_control<QComboBox>(list).currentText());
}

// Has to be called before the action that opens the dialog. Each script serves a single dialog, in
// the order queued.
void driver::on_dialog(std::function<void(dialog_user&)> script) {
    session_->dialog_scripts.push_back(std::move(script));
}

void driver::answer_box(platform::answer reply) {
    session_->box_answers.push_back(reply);
}

void driver::answer_file(const std::string& path) {
    session_->files.push_back(path);
}

void driver::answer_color(platform::color_choice choice) {
    session_->colors.push_back(choice);
}

void driver::answer_font(const platform::font_choice& choice) {
    session_->fonts.push_back(choice);
}

// Counts replies that were prepared but never asked for. A test that expects its dialogs and boxes
// to appear should end with 0.
int driver::unused_scripts() const {
    const session& s = *session_;
    return static_cast<int>(s.dialog_scripts.size() + s.box_answers.size() + s.files.size() + s.colors.size() +
                            s.fonts.size());
}

bool driver::has_dialog(std::string_view title) const {
    return find_dialog(title) != nullptr;
}

// Activates the dialog before handing it out. The result works on that same dialog, so it is of
// use only while the dialog exists.
dialog_user driver::dialog(std::string_view title) {
    platform::dialog& found = required(find_dialog(title), "dialog " + std::string(title));
    found.activate();
    settle();
    return dialog_user(found);
}

// Hands over the texts and empties the list, so the next call reports only boxes shown since.
// last_box() is not affected.
std::vector<std::string> driver::take_boxes() {
    return std::exchange(session_->box_texts, {});
}

const platform::message_box& driver::last_box() const {
    return session_->last_box;
}

std::string driver::status(platform::status_field field) const {
    return platform::status_text(field);
}

std::string driver::frame_caption() const {
    return frame_window().title();
}

// Empty when no document is open, whereas document_window() insists on one.
std::string driver::caption() const {
    return work_area().active() != nullptr ? work_area().active()->title() : "";
}

// The first caption is that of the frontmost window, so the order shows how the documents are
// stacked.
std::vector<std::string> driver::captions() const {
    std::vector<std::string> titles;
    for (const platform::window* window : work_area().front_to_back())
        titles.push_back(window->title());
    return titles;
}

platform::window& driver::document_window() const {
    return required(work_area().active(), "document window");
}

// Captures the whole client area of the active document, from its top left corner.
platform::image driver::document_image() const {
    return document_window().canvas().capture(platform::rect_at({}, document_window().client_size()));
}

void driver::screenshot(const std::string& png_path) const {
    save_screenshot(main_window(), png_path);
}

} // namespace solvane::test
