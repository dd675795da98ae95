// What the monkey does, and how often.
#include "monkey/monkey.h"

#include "core/base/busy.h"
#include "core/base/messages.h"
#include "core/base/text.h"
#include "core/documents/document.h"
#include "core/documents/view.h"
#include "core/files/worksheet_file.h"
#include "core/regions/active_region.h"
#include "core/regions/region_list.h"
#include "monkey/dice.h"
#include "monkey/widgets.h"
#include "platform/event_loop.h"
#include "platform/files.h"
#include "platform/window.h"
#include "shell/application.h"
#include "shell/services.h"
#include "shell/shell_state.h"
#include "support/driver.h"
#include "support/worksheet_view.h"

#include <chrono>
#include <filesystem>

#include <unistd.h>

namespace solvane::test {
namespace {

using namespace std::chrono_literals;
using platform::answer;
using platform::point;

// A calculation is interrupted after the first; an action that outlasts the second has hung.
constexpr auto patience = 1s;
// Each action sets the alarm anew, so this limits one action and not the whole run.
constexpr unsigned seconds_to_hang = 90;

// Characters are picked with equal chance, so one that stands here twice is typed twice as often.
constexpr std::string_view characters = "aabxxyyifmM0112239..++--**//^^(()')::==~,,;[[|\\!$#&?@<>\"%_`{}]    \xB5\xE9";

constexpr std::string_view common_keys[] = {
    "Left", "Right",      "Up",          "Down",   "Space",  "Tab",    "Enter",         "Backspace", "Del",
    "Ins",  "Shift+Left", "Shift+Right", "Ctrl+C", "Ctrl+X", "Ctrl+V", "Alt+Backspace", "F9",        "Esc"};
constexpr std::string_view named_keys[] = {"Left", "Right", "Up",    "Down", "Home", "End", "PgUp", "PgDown",
                                           "Tab",  "Enter", "Space", "Ins",  "Del",  "F1",  "F6"};
// The empty name stands for the key pressed alone.
constexpr std::string_view modifier_names[] = {"", "Shift+", "Ctrl+", "Ctrl+Shift+", "Alt+"};
// C, X and V are missing because common_keys has them with Ctrl.
constexpr std::string_view control_keys = "ABDEFGHIJLMNOPRSTUWYZ0123456789=-/";

// Chance alone would seldom type anything that can be calculated.
constexpr std::string_view phrases[] = {"x:3\n",
                                        "i:0;9\n",
                                        "y[i:i^2\n",
                                        "y=",
                                        "y[i=",
                                        "x:0,0.1;2\n",
                                        "f(x):sin(x)\n",
                                        "f(x)=",
                                        "f(x)@x\n",
                                        "y[i@i\n",
                                        "j:0;4\n",
                                        "M[(i,j):i-j\n",
                                        "M=",
                                        "M",
                                        "a~2*m\n",
                                        "a/sec=",
                                        "1/0=",
                                        "i$i=",
                                        "x&x\t0\t1=",
                                        "x^2 ?x=",
                                        "root(f(x),x)=",
                                        "Given\n",
                                        "x>1\n",
                                        "Find(x)=",
                                        "fft(y)=",
                                        "b[i:1,2,3\n",
                                        "ORIGIN:1\n",
                                        "2+3i=",
                                        "WRITEPRN(d):M\n",
                                        "READPRN(d)=",
                                        "\"Some words, and then some more of them.",
                                        "if(x>1,x,a)",
                                        "identity(3)=",
                                        "rnd(1)"};

constexpr std::string_view faces[] = {"Arial", "Times New Roman", "Symbol", "No Such Face"};
// The last name lies in a folder that install_in does not make, so that failing file access is
// tried too.
constexpr std::string_view file_names[] = {"one.swd", "two.swd", "printed.pdf", "no/such/folder.swd"};
constexpr std::string_view book_file = "program/handbook/start.hbk";

// Edits of the book are saved beside it, so the monkey has a copy of its own.
void install_in(const temporary_folder& home) {
    // The parent must exist first: a recursive copy makes the target folder itself but not the
    // folders above it.
    platform::make_directory(home.path("program"));
    for (const std::string folder : {"/handbook", "/help"})
        std::filesystem::copy(SOLVANE_BIN_DIR + folder, home.path("program" + folder),
                              std::filesystem::copy_options::recursive);
    platform::set_program_directory(home.path("program"));
}

// Plays one session of the program, from start to exit. Each act picks a habit by weight and
// carries it out through the driver, while the responders answer whatever boxes and dialogs come
// up meanwhile. Choices are drawn from the one dice object, so an added, removed or reordered
// throw changes everything that follows for a given seed.
class monkey {
public:
    // The body runs once the members exist, so the responders can use the dice and the driver.
    // They are set before the book is opened, so that a question raised by opening it already
    // finds an answer.
    explicit monkey(unsigned seed) : chance_(seed) {
        set_diagnostics(true);
        platform::set_message_box_responder([this](const platform::message_box& box) { return answer_box(box); });
        platform::set_dialog_responder([this](platform::dialog& shown) { answer_dialog(shown, chance_); });
        platform::set_picker_responders({[this](const platform::file_request& request) { return any_file(request); },
                                         [this](const std::string&) { return any_color(); },
                                         [this](const std::string&) { return any_font(); }});
        open_book();
    }

    void act() {
        ::alarm(seconds_to_hang);
        // interrupt_long_work measures from here, so the time of earlier actions does not count.
        action_began_ = std::chrono::steady_clock::now();
        const habit& chosen = any_habit();
        // A habit that needs a document is replaced by opening the scratchpad when there is none;
        // the action still counts.
        if (!chosen.needs_document || has_document())
            (this->*chosen.action)();
        else
            open_scratchpad();
        program_.settle();
    }

    [[nodiscard]] const std::vector<saved_worksheet>& saved() const { return saved_; }

private:
    // A weight has meaning only against the sum of the others. A habit that works on the document
    // window must set needs_document, since act checks for the window on its behalf.
    struct habit {
        int weight;
        void (monkey::*action)();
        bool needs_document = false;
    };

    const habit& any_habit() {
        // The table is static because the caller receives a reference into it.
        static constexpr habit habits[] = {
            {200, &monkey::type_character, true},
            {90, &monkey::type_phrase, true},
            {200, &monkey::press_common_key, true},
            {70, &monkey::press_named_key},
            {50, &monkey::press_control_key},
            {100, &monkey::click, true},
            {25, &monkey::double_click, true},
            {60, &monkey::drag, true},
            {15, &monkey::scroll, true},
            {5, &monkey::change_window, true},
            {10, &monkey::save, true},
            {100, &monkey::use_menu},
            {50, &monkey::use_bar},
            {30, &monkey::use_dialog},
            {10, &monkey::click_anywhere},
            {15, &monkey::open_section},
            {4, &monkey::open_scratchpad},
            {4, &monkey::open_saved_worksheet},
        };
        int total = 0;
        for (const habit& each : habits)
            total += each.weight;
        // The throw lies below the total, so the walk stops within the table. With a throw of 300,
        // type_character takes off 200 and type_phrase 90; the 10 left is below the 200 of
        // press_common_key, which is chosen.
        int throw_of_dice = chance_.below(total);
        const habit* chosen = habits;
        while (throw_of_dice >= chosen->weight)
            throw_of_dice -= chosen++->weight;
        return *chosen;
    }

    [[nodiscard]] static bool has_document() {
        // The order matters: the window is asked for only while the application runs.
        return is_application_running() && get_active_document_window() != nullptr;
    }

    // The keyboard.

    void type(std::string_view text) {
        // Actions are noted before they are carried out, so after a crash or an abort the last
        // line of the log names the one at fault.
        note("type", text);
        program_.type(text);
    }

    void press(std::string_view keys) {
        note("press", keys);
        program_.press(keys);
    }

    void type_character() { type(std::string(1, chance_.pick(characters))); }

    void type_phrase() {
        // Two times in three the phrase goes to a fresh place; otherwise it continues wherever the
        // cursor stands, perhaps in the middle of a formula.
        if (!chance_.one_in(3))
            click_at(any_point(), {});
        type(chance_.pick(phrases));
    }

    void press_common_key() { press(chance_.pick(common_keys)); }

    void press_named_key() {
        const std::string held(chance_.pick(modifier_names));
        // Five modifiers and fifteen keys make 75 pairs. For the one held back below, the action
        // passes without a key press.
        const std::string keys = held + std::string(chance_.pick(named_keys));
        // The desktop keeps this one for a window's own menu.
        if (keys != "Alt+Space")
            press(keys);
    }

    void press_control_key() {
        const std::string held = chance_.one_in(4) ? "Ctrl+Shift+" : "Ctrl+";
        press(held + chance_.pick(control_keys));
    }

    // The mouse.

    point any_point() {
        const platform::extent size = program_.document_window().client_size();
        // A window without width or height yields 0, as below() accepts a limit of 0. The braces
        // also fix the order of the two throws, x before y, which the arguments of a function call
        // would leave to the compiler.
        return {chance_.below(size.width), chance_.below(size.height)};
    }

    // Mostly in a region that shows, and often on the corner by which it is stretched.
    point likely_point() {
        std::vector<box> showing;
        for (const region_record& region : regions_of(this_document)) {
            // A region that merely touches the edge of the view does not count as showing.
            if (region.bounds.bottom > view_top() && region.bounds.top < view_bottom())
                showing.push_back(doc_to_window(region.bounds));
        }
        // The test for an empty list must come first, as pick needs at least one choice.
        if (showing.empty() || chance_.one_in(4))
            return any_point();
        const box aim = chance_.pick(showing);
        // The corner is taken in one of five of these cases, 15 percent of the points when regions
        // show. Both ends of between can be thrown, so the edges of a region are hit too, and a
        // box without width gives its left edge.
        const point at = chance_.one_in(5)
                             ? point{aim.right, aim.bottom}
                             : point{chance_.between(aim.left, aim.right), chance_.between(aim.top, aim.bottom)};
        // The boxes are unzoomed, while mouse events need window places. any_point starts from the
        // client size and so returns without this step.
        return {zoom_length(this_document, at.x), zoom_length(this_document, at.y)};
    }

    platform::modifiers any_modifiers() { return {.shift = chance_.one_in(8), .control = chance_.one_in(8)}; }

    // The window may close between the events of one gesture.
    void mouse(platform::mouse_action action, point at, platform::modifiers held = {}) {
        // Checked for each event, not once for a gesture: the press may close the window, and the
        // release would then have no target.
        if (has_document())
            program_.mouse({action, platform::mouse_button::left, at, held});
    }

    void click_at(point at, platform::modifiers held) {
        note("click", format_text("%d %d shift %d control %d", at.x, at.y, held.shift, held.control));
        mouse(platform::mouse_action::press, at, held);
        mouse(platform::mouse_action::release, at, held);
    }

    void click() {
        const point at = likely_point();
        // The point is thrown in its own statement, before the modifiers, so the order of throws
        // stays fixed.
        click_at(at, any_modifiers());
    }

    void double_click() {
        const point at = likely_point();
        // A double click arrives as press, release, double_click, release. The first pair comes
        // from click_at without modifiers, and the second uses the same point.
        click_at(at, {});
        note("  again");
        mouse(platform::mouse_action::double_click, at);
        mouse(platform::mouse_action::release, at);
    }

    void drag() {
        const point from = likely_point();
        const point to = likely_point();
        const platform::modifiers held = any_modifiers();
        note("drag",
             format_text("%d %d to %d %d shift %d control %d", from.x, from.y, to.x, to.y, held.shift, held.control));
        mouse(platform::mouse_action::press, from, held);
        // A stop halfway makes the program see the pointer on its way and not just at the end.
        mouse(platform::mouse_action::move, {(from.x + to.x) / 2, (from.y + to.y) / 2}, held);
        // Now and then a key arrives while the button is still down, which tests keys such as Esc
        // or Del in the middle of a drag.
        if (chance_.one_in(20))
            press_common_key();
        mouse(platform::mouse_action::move, to, held);
        mouse(platform::mouse_action::release, to, held);
    }

    void scroll() {
        constexpr int most_notches = 6;
        constexpr int farthest_thumb = 1000;
        note("scroll");
        // Half of the scrolls go to the wheel, from -6 to 6 notches with 0 among them. The rest
        // are sent as scroll bar events.
        if (chance_.one_in(2))
            return program_.wheel(chance_.between(-most_notches, most_notches));
        // The action is thrown as a number from 0 to drop. An action added after drop would not be
        // tried until this bound is moved.
        program_.document_window().send(platform::scroll_event{
            chance_.one_in(4) ? platform::orientation::horizontal : platform::orientation::vertical,
            static_cast<platform::scroll_action>(chance_.between(0, static_cast<int>(platform::scroll_action::drop))),
            chance_.below(farthest_thumb)});
    }

    // Windows, menus and files.

    void change_window() {
        using enum platform::window_state;
        constexpr platform::window_state states[] = {normal, minimized, maximized};
        constexpr int largest = 900;
        platform::window& window = program_.document_window();
        note("change window", window.title());
        // One time in five the window is closed and two in five its state is set. In the remaining
        // two it is resized, but only from the normal state, and the size may be 0 in either
        // direction.
        if (chance_.one_in(5))
            window.send(platform::close_event{});
        else if (chance_.one_in(2))
            window.set_state(chance_.pick(states));
        else if (window.state() == normal)
            window.set_bounds(platform::rect_at({}, {chance_.below(largest), chance_.below(largest)}));
    }

    // The dice are passed on by these four, so what the helpers choose follows from the same seed.
    void use_menu() { pick_any_menu_item(chance_); }
    void use_bar() { use_any_bar_control(chance_); }
    void use_dialog() { use_any_modeless_dialog(chance_); }
    void click_anywhere() { click_any_canvas(chance_); }

    // Dropping the file on the program opens it. The path leads to the copy made by install_in.
    void open_book() { program_.drop_files({program_.home().path(book_file)}); }

    void open_section() {
        const std::string folder = program_.home().path("program/handbook/start");
        std::vector<std::string> sections = platform::list_directory(folder);
        // The folder may hold other files; at least one worksheet must remain for pick.
        std::erase_if(sections, [](const std::string& name) { return !name.ends_with(".swd"); });
        const std::string section = chance_.pick(sections);
        note("section", section);
        // The section is thrown and noted even when the lock then keeps it from being opened.
        if (!shell.input_locked)
            program_.drop_files({platform::join_path(folder, section)});
    }

    void open_scratchpad() {
        note("scratchpad");
        program_.command(menu_id::scratchpad);
    }

    void open_saved_worksheet() {
        note("open saved worksheet");
        // Testing for an empty list first keeps pick within its rule. The number in the name is
        // how many worksheets were saved so far, not which of them was picked.
        if (!saved_.empty() && free_doc_slot_exists() && !shell.input_locked)
            open_worksheet(program_, chance_.pick(saved_).bytes, format_text("saved%zu.swd", saved_.size()));
    }

    void save() {
        note("save");
        if (shell.input_locked)
            return;
        // Editing ends before the file is written, so that the file and the count of regions taken
        // below describe the same state.
        end_region_editing();
        // A failure here is an error of the program, unlike a failed save under a name from
        // any_file, and so it ends the run.
        if (!save_worksheet_file(this_document, program_.home().path("checked.swd"), chance_.one_in(2)))
            give_up("the document could not be saved");
        // The next save overwrites the same file, so its bytes are kept in memory. The count goes
        // with them, for comparison when the worksheet is read back.
        saved_.push_back({program_.home().read("checked.swd"), region_count()});
    }

    // What the program asks.

    [[noreturn]] static void give_up(std::string_view reason) {
        // The reason must be noted first, since abort does not return.
        note("FAILED:", reason);
        std::abort();
    }

    answer answer_box(const platform::message_box& box) {
        note("  box", box.text);
        // The caption is what marks a fault of the program here; changing it there would let such
        // boxes be answered like any other.
        if (box.caption == "Internal Error")
            give_up(box.text);
        switch (box.buttons) {
        // While the program is busy, this kind and the next are accepted without a throw.
        // Otherwise cancel comes one time in three here, and no one time in two below.
        case platform::message_buttons::ok_cancel: return is_busy() || !chance_.one_in(3) ? answer::ok : answer::cancel;
        case platform::message_buttons::yes_no: return is_busy() || chance_.one_in(2) ? answer::yes : answer::no;
        case platform::message_buttons::yes_no_cancel:
            return chance_.pick(std::array{answer::yes, answer::no, answer::cancel});
        default: return platform::safe_answer(box.buttons);
        }
    }

    std::optional<std::string> any_file(const platform::file_request& request) {
        // No value means that the picker was cancelled.
        if (chance_.one_in(4))
            return std::nullopt;
        const bool opens = request.purpose == platform::file_purpose::open;
        // Of the requests to open, a quarter are cancelled, nine in sixteen get the book and three
        // in sixteen a name from file_names, which may not exist. Requests to save get a name from
        // that list unless cancelled.
        return program_.home().path(opens && !chance_.one_in(4) ? book_file : chance_.pick(file_names));
    }

    std::optional<platform::color_choice> any_color() {
        // UINT8_MAX + 1 is computed as an int, so the limit is 256 and the level runs from 0 to
        // 255.
        const auto level = [this] { return static_cast<std::uint8_t>(chance_.below(UINT8_MAX + 1)); };
        return platform::color_choice{{level(), level(), level()}, chance_.one_in(4)};
    }

    std::optional<platform::font_choice> any_font() {
        constexpr int largest_points = 72;
        // Unlike any_file, this does not cancel. The face may be one that is not installed, and
        // sizes run from 1 to 72.
        return platform::font_choice{std::string(chance_.pick(faces)), chance_.between(1, largest_points),
                                     chance_.one_in(2), chance_.one_in(2), chance_.one_in(2)};
    }

    void interrupt_long_work() {
        // The start time stays the same during an action, so once it is a second old, each tick of
        // the timer presses Esc again until the work ends.
        if (is_busy() && std::chrono::steady_clock::now() - action_began_ > patience)
            program_.press_after(0, "Esc");
    }

    dice chance_;
    std::vector<saved_worksheet> saved_;
    // Set here and not just in act, because the timer may already tick while the constructor opens
    // the book.
    std::chrono::steady_clock::time_point action_began_ = std::chrono::steady_clock::now();
    driver program_{{.prepare = install_in}};
    // Declared last, so it is destroyed first and cannot call back into a driver that is gone.
    platform::timer watch_{100ms, [this] { interrupt_long_work(); }};
};

} // namespace

std::vector<saved_worksheet> run_monkey(unsigned seed, int actions) {
    std::vector<saved_worksheet> saved;
    // The monkey may well choose Exit; the program is then started again.
    for (int done = 0; done < actions;) {
        // With 1000 actions, seed 1 uses 1000 to 1999 and seed 2 starts at 2000, so restarts and
        // neighbouring seeds do not share a sequence. It also means that repeating a run takes the
        // same number of actions as well as the same seed.
        monkey user(seed * static_cast<unsigned>(actions) + static_cast<unsigned>(done));
        // The count runs on across restarts, so the total stays at the number asked for.
        for (; done < actions && is_application_running(); ++done) {
            std::printf("%d: ", done);
            user.act();
        }
        // Copied before the monkey and its list are destroyed at the end of this pass.
        saved.insert(saved.end(), user.saved().begin(), user.saved().end());
    }
    return saved;
}

} // namespace solvane::test
