// The frame, its menus and its document windows, in the running program.

#include "core/base/number_text.h"
#include "core/documents/document.h"
#include "dialogs/matrix_dialog.h"
#include "dialogs/number_dialogs.h"
#include "eval/values/builtin_variables.h"
#include "graphics/draw/colors.h"
#include "platform/clipboard.h"
#include "platform/dde.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/window.h"
#include "resources/menu_id.h"
#include "resources/menus.h"
#include "shell/application.h"
#include "shell/document_window.h"
#include "shell/frame_queries.h"
#include "shell/services.h"
#include "shell/shell_state.h"
#include "shell/splash.h"
#include "support/demo_book.h"
#include "support/equation_text.h"
#include "support/fixtures.h"
#include "support/worksheet_view.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <filesystem>
#include <future>
#include <map>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace solvane::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The worksheet defines a as 3 and shows it below. Each region's place is a step from the one
// before, so the second lies 2 + 3 = 5 lines down.
constexpr std::string_view small_sheet = ".SLVN 303020000 1 74 2 0\r\n.EQN 2 1 1 0\r\n{0:a}NAME:3\x11\r\n"
                                         ".EQN 3 0 2 0\r\n{0:a}NAME={0}?_n_u_l_l_\x11\r\n";

// The letter after the '&' of a menu text, in upper case; 0 when it has none.
char mnemonic_of(std::string_view text) {
    const std::size_t mark = text.find('&');
    // An '&' that ends the text marks no letter, and reading past it would leave the text.
    if (mark == std::string_view::npos || mark + 1 == text.size())
        return 0;
    // The cast matters because toupper is undefined for negative values, which a plain char may
    // hold.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(text[mark + 1])));
}

// An entry that opens a submenu takes its text from that submenu's title, so mnemonics are checked
// on what the user sees.
std::string_view entry_text(const menu_entry& entry) {
    return entry.submenu ? popup_title(*entry.submenu) : entry.text;
}

// The texts of each letter that more than one of the texts shares.
std::map<char, std::vector<std::string_view>> shared_mnemonics(const std::vector<std::string_view>& texts) {
    std::map<char, std::vector<std::string_view>> by_letter;
    for (const std::string_view text : texts) {
        if (const char letter = mnemonic_of(text); letter != 0)
            by_letter[letter].push_back(text);
    }
    // Letters used once are dropped, so an empty map means no clash. Within a letter the texts
    // keep their menu order, which a comparison with an expected map relies on.
    std::erase_if(by_letter, [](const auto& letter) { return letter.second.size() < 2; });
    return by_letter;
}

TEST(menus, no_two_items_of_a_menu_share_a_mnemonic) {
    // The one pair that the Books menu has always had, kept as its users know it.
    const std::map<char, std::vector<std::string_view>> books_pair{
        {'W', {"Vie&w Original Section", "Print Previe&w..."}}};
    // Walks the enumeration by number, so a popup added between books and help is checked without
    // a change here.
    for (int each = static_cast<int>(menu_popup::books); each <= static_cast<int>(menu_popup::help); ++each) {
        const auto popup = static_cast<menu_popup>(each);
        std::vector<std::string_view> texts;
        for (const menu_entry& entry : popup_entries(popup))
            texts.push_back(entry_text(entry));
        // Other menus are compared with an empty map. The Books menu must have exactly its known
        // pair, so a further clash there fails too, and so does the loss of the old one.
        EXPECT_EQ(shared_mnemonics(texts), popup == menu_popup::books ? books_pair : decltype(books_pair){})
            << popup_title(popup);
    }
}

// The plot menus take the place of the Graphics title while the other titles stay, so each of the
// five is tried in that place.
TEST(menus, the_bar_titles_have_distinct_mnemonics_with_any_plot_menu_in_place) {
    for (const menu_popup fifth : {menu_popup::graphics, menu_popup::xy_plot, menu_popup::polar_plot,
                                   menu_popup::contour_plot, menu_popup::surface_plot}) {
        std::vector<std::string_view> titles;
        for (const menu_popup popup : menu_bar_popups())
            titles.push_back(popup_title(popup == menu_popup::graphics ? fifth : popup));
        EXPECT_THAT(shared_mnemonics(titles), ::testing::IsEmpty()) << popup_title(fifth);
    }
}

TEST_F(program, starts_with_the_tool_bar_and_no_document) {
    EXPECT_THAT(menu_texts(), ElementsAre("Books", "Edit", "Text", "Math", "Graphics", "Window", "Help"));
    EXPECT_TRUE(has_bar_item(menu_id::copy));
    EXPECT_FALSE(has_bar_item(menu_id::font_bold));
    EXPECT_TRUE(is_menu_checked("Window/Hide Font Bar"));
    EXPECT_THAT(captions(), ElementsAre());
    EXPECT_FALSE(is_menu_enabled("Math/Calculate"));

    // The button can be clicked without a document, and answers with the reason why nothing
    // happens.
    click_bar_button(menu_id::copy);
    EXPECT_EQ(status(), "Must be working in Electronic Book or Scratchpad.");
}

// The second click finds the scratchpad already open and adds no window.
TEST_F(program, there_is_one_scratchpad) {
    click_bar_button(menu_id::scratchpad);
    click_bar_button(menu_id::scratchpad);
    EXPECT_THAT(captions(), ElementsAre("Solvane Scratchpad"));

    press("Ctrl+F4");
    EXPECT_THAT(captions(), ElementsAre());
    EXPECT_EQ(status(), "Must have Electronic Book or Scratchpad open.");
}

TEST_F(scratchpad, closing_a_background_window_leaves_the_keyboard_where_it_was) {
    // The reference is taken before the worksheet opens, since document_window() names the current
    // window and would then return the new one.
    platform::window& pad = document_window();
    open_worksheet(small_sheet);
    close_document_window(pad);
    settle();
    click({160, 24});
    // The worksheet has a = 3, so 4 appears only if the keys still reach it. In the closed pad a
    // was never defined.
    type("a+1=\n");
    EXPECT_EQ(shown_result(2), "4");
}

TEST_F(scratchpad, a_refused_file_leaves_no_window) {
    document_window_options options;
    // The text lacks the .SLVN line that a document starts with. Creation then returns null after
    // a message, and the typing below shows that the scratchpad is current again.
    options.path = home().write("notes.swd", "hello\n");
    EXPECT_EQ(create_document_window(options), nullptr);
    EXPECT_THAT(take_boxes(), ElementsAre("Is not a Solvane document."));
    settle();
    type("2+2=\n");
    EXPECT_THAT(captions(), ElementsAre("Solvane Scratchpad"));
    EXPECT_EQ(shown_result(1), "4");
}

TEST_F(scratchpad, a_minimised_window_takes_no_commands) {
    document_window().set_state(platform::window_state::minimized);
    settle();
    click_bar_button(menu_id::calculate);
    EXPECT_EQ(status(), "Active window must not be iconified.");

    // Asking for the scratchpad brings the minimised window back, so the typed sum is taken.
    click_bar_button(menu_id::scratchpad);
    type("1+1=\n");
    EXPECT_EQ(shown_result(1), "2");
}

TEST_F(scratchpad, a_worksheet_grows_to_its_limits_instead_of_being_maximised) {
    EXPECT_EQ(document_window().client_size(), (platform::extent{384, 384}));
    // The window is made smaller first, so that the maximise request has something to change. It
    // ends in the normal state at the largest size, 384 by 384.
    document_window().set_bounds({50, 50, 250, 250});
    document_window().set_state(platform::window_state::maximized);
    settle();
    EXPECT_EQ(document_window().state(), platform::window_state::normal);
    EXPECT_EQ(document_window().client_size(), (platform::extent{384, 384}));
}

TEST_F(scratchpad, a_grey_item_says_why) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Edit/Copy", "Nothing selected for copy."},
        {"Edit/Undo Last Edit", "Must be editing an expression."},
        {"Edit/Go to Page", "Must be working in Electronic Book."},
        {"Text/Change Font", "Text must be selected."},
        {"Math/Toggle Equation", "Cursor must be on an expression."},
    };
    for (const auto& [item, reason] : cases) {
        EXPECT_FALSE(is_menu_enabled(item)) << item;
        // The item is only highlighted, not picked: the reason must show in the status line before
        // the user tries it.
        highlight_menu(item);
        EXPECT_EQ(status(), reason);
    }
}

TEST_F(scratchpad, a_grey_paste_in_an_equation_says_what_the_clipboard_holds) {
    type("x+");
    // The clipboard is emptied before each kind of content, so that each message answers to one
    // format alone.
    platform::clear_clipboard();
    highlight_menu("Edit/Paste");
    EXPECT_EQ(status(), "The clipboard is empty.");
    platform::put_clipboard_image(platform::image({4, 4}));
    highlight_menu("Edit/Paste");
    EXPECT_EQ(status(), "A picture can be pasted only in blank space.");
    platform::clear_clipboard();
    platform::put_clipboard(platform::clipboard_format::text, "words");
    highlight_menu("Edit/Paste");
    EXPECT_EQ(status(), "Text can be pasted only in blank space or in text.");
}

// In blank space the key leaves no region behind. After the letter a the same key turns it into
// the Greek one, which the file writes as \a.
TEST_F(scratchpad, the_key_of_a_grey_item_does_nothing) {
    press("Ctrl+G");
    EXPECT_EQ(region_count(), 0);
    type("a");
    press("Ctrl+G");
    type(":1\n");
    EXPECT_THAT(saved_text(), HasSubstr("\\a"));
}

TEST_F(scratchpad, a_dialog_with_the_focus_takes_the_keys_that_are_accelerators_elsewhere) {
    type("abc");
    command(menu_id::matrices);
    dialog_user matrices = dialog("Matrices");
    const auto rows = static_cast<platform::item_id>(matrix_control::rows);
    // Backspace takes the 5 and the space follows, which leaves "3 " in the field. The expression
    // must stay abc, as it would not if the keys had gone to the worksheet.
    matrices.fill(rows, "35");
    matrices.press("Backspace Space");
    EXPECT_EQ(matrices->text(rows), "3 ");
    EXPECT_EQ(brief_body(equation_at(1)), "abc");
}

// The key needs an answer under the cursor, and gives it in full in the status line: 0.125.
TEST_F(scratchpad, control_f_shows_the_answer_in_full) {
    press("Ctrl+F");
    EXPECT_EQ(status(), "Cursor must be on an answer.");
    type("1/8=");
    press("Ctrl+F");
    EXPECT_EQ(status(), "0.125");
}

TEST_F(scratchpad, a_failed_save_keeps_the_caption) {
    // The folder does not exist, so the save returns false and the document keeps its old name.
    EXPECT_FALSE(save_document_as(document_window(), current_document(), home().path("no/such/folder.swd")));
    EXPECT_EQ(caption(), "Solvane Scratchpad");

    // The file name is set before the command that asks for it, since the question comes up while
    // the command runs.
    answer_file(home().path("kept.swd"));
    command(menu_id::save);
    EXPECT_EQ(caption(), "kept.swd");
}

TEST_F(scratchpad, the_frame_reports_on_the_current_region) {
    EXPECT_FALSE(query_frame().region);
    type("q=");
    const frame_report report = query_frame();
    // The region is optional and empty on a blank scratchpad, so its presence is asserted before
    // the members are read.
    ASSERT_TRUE(report.region);
    EXPECT_TRUE(report.region->is_last);
    EXPECT_EQ(report.region->error_text, "undefined");
}

TEST_F(program, the_far_corner_of_a_large_worksheet_can_be_reached) {
    // The steps add up to 2 + 3 + 400 = 405 lines and 1 + 0 + 200 = 201 columns. At 8 units each
    // the region lies at row 3240 and column 1608, which is where the limits below come from.
    open_worksheet(std::string(small_sheet) + ".EQN 400 200 3 0\r\n{0:a}NAME+4={0}?_n_u_l_l_\x11\r\n");
    wheel(100);
    EXPECT_GT(query_frame().view_corner.row + document_window().client_size().height, 3240);
    // The wheel moves the view alone; this key must also take the crosshair to the last region.
    press("Ctrl+End");
    const frame_report report = query_frame();
    EXPECT_GT(report.crosshair.row, 3200);
    EXPECT_GE(report.crosshair.column, 1600);
}

TEST_F(scratchpad, the_window_menu_lists_the_documents) {
    // The '&' in the name would mark a mnemonic if it went into a menu text as it stands.
    open_worksheet(small_sheet, "R&D.swd");
    highlight_menu("Window/1 Solvane Scratchpad");
    EXPECT_EQ(status(), "Switches to the window containing this document.");
    pick_menu("Window/1 Solvane Scratchpad");
    EXPECT_EQ(caption(), "Solvane Scratchpad");
    EXPECT_TRUE(is_menu_checked("Window/1 Solvane Scratchpad"));
}

// The status line belongs to the window: the message is gone on the scratchpad and returns with
// the worksheet that caused it.
TEST_F(scratchpad, each_window_gets_its_own_status_line_back) {
    open_worksheet(small_sheet, "calc.swd");
    press("Ctrl+F");
    ASSERT_EQ(status(), "Cursor must be on an answer.");
    press("Ctrl+F6");
    ASSERT_EQ(caption(), "Solvane Scratchpad");
    EXPECT_EQ(status(), "");
    press("Ctrl+F6");
    ASSERT_EQ(caption(), "calc.swd");
    EXPECT_EQ(status(), "Cursor must be on an answer.");
}

TEST_F(scratchpad, changed_settings_are_read_while_the_program_runs) {
    platform::system_profile().write("intl", "sDecimal", ",");
    // The change is picked up while the program runs, so it gets a moment to notice before the
    // separator is read.
    wait(100);
    EXPECT_EQ(decimal_separator(), ',');
}

// Whether a second copy's hand-over of the path is taken, while the program goes on meanwhile.
bool hand_over(driver& running, const std::string& path) {
    // The call blocks until the running copy answers, and that copy lives in this process and
    // moves only while the driver runs it. Called directly, the two would wait for each other, so
    // the call gets a thread of its own.
    auto taken = std::async(std::launch::async, platform::connect_to_running_copy, path);
    // Asks without waiting, so the loop spends its time in running.wait, where the program handles
    // the call.
    while (taken.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        running.wait(10);
    return taken.get();
}

TEST_F(program, a_second_copy_hands_its_worksheet_over_without_a_bus) {
    home().write("handed over.swd", small_sheet);
    EXPECT_FALSE(hand_over(*this, home().path("missing.swd")));
    EXPECT_TRUE(hand_over(*this, home().path("handed over.swd")));
    EXPECT_EQ(caption(), "handed over.swd");
}

// The system takes no path as long as PATH_MAX, so nothing is spent on the parts of one: such a topic is refused
// whatever it would come to once worked out, and one a byte shorter is still opened.
TEST_F(program, a_topic_longer_than_any_path_is_refused_at_once) {
    const std::string sheet = home().write("handed over.swd", small_sheet);
    // Repeated slashes at the start do not change which file a path names. A path of 40 bytes
    // padded to 4095 gets 4055 slashes and still means the same worksheet. The length must be at
    // least that of the path, as the subtraction is unsigned.
    const auto padded = [&](std::size_t length) { return std::string(length - sheet.size(), '/') + sheet; };
    EXPECT_FALSE(hand_over(*this, padded(PATH_MAX)));
    EXPECT_EQ(caption(), "");
    // PATH_MAX counts the closing NUL, so PATH_MAX - 1 bytes is the longest path that can be
    // opened.
    EXPECT_TRUE(hand_over(*this, padded(PATH_MAX - 1)));
    EXPECT_EQ(caption(), "handed over.swd");
}

// A caller on the socket of the running copy that connects and says nothing, unless it is made to call.
class silent_caller {
public:
    silent_caller() {
        // The folder is opened as a handle only, so that the socket can be reached through
        // /proc/self/fd. That name stays short however deep the folder lies, while sun_path holds
        // about a hundred bytes.
        const int folder = ::open(platform::transfer_directory().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        const std::string name = "/proc/self/fd/" + std::to_string(folder) + "/instance.socket";
        // One byte is held back, and the array starts out zeroed, so the name always ends in a
        // NUL.
        name.copy(address.sun_path, sizeof address.sun_path - 1);
        const bool connected = ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(folder);
        if (!connected)
            throw std::runtime_error("no running copy to call");
    }
    // The object owns its descriptor. A copy would close the same number a second time, perhaps
    // after it had been given to something else.
    silent_caller(const silent_caller&) = delete;
    silent_caller& operator=(const silent_caller&) = delete;
    ~silent_caller() { ::close(socket_); }

    // Whether the running copy has let go of it.
    [[nodiscard]] bool is_dropped() const {
        // A zero timeout only looks. Nothing is sent to a caller that says nothing, so any event
        // means that the other end has closed. For one that has called, a waiting answer would
        // count as well.
        pollfd state{.fd = socket_, .events = POLLIN, .revents = 0};
        return ::poll(&state, 1, 0) > 0;
    }

    // One send makes one packet on this kind of socket, so the topic goes over whole. MSG_NOSIGNAL
    // turns a closed peer into an error instead of a signal that would end the tests.
    void call(std::string_view topic) const { ::send(socket_, topic.data(), topic.size(), MSG_NOSIGNAL); }

    // None when it was dropped unheard, or has had no answer yet.
    [[nodiscard]] std::optional<platform::dde_status> answer() const {
        char status = 0;
        // A closed connection gives 0 and an answer still to come gives -1, so anything but one
        // byte counts as none.
        if (::recv(socket_, &status, 1, MSG_DONTWAIT) != 1)
            return std::nullopt;
        return static_cast<platform::dde_status>(status);
    }

private:
    // Opened as a member, before the constructor's body connects it. SOCK_SEQPACKET keeps the
    // bounds between messages, which a stream would lose.
    int socket_ = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
};

// However many callers say nothing, a copy that hands a worksheet over is heard while they wait. A flood of them pushes
// out the oldest, so that they hold only so many of the running copy's descriptors.
TEST_F(program, a_second_copy_is_heard_beside_callers_that_say_nothing) {
    home().write("handed over.swd", small_sheet);
    std::vector<std::unique_ptr<silent_caller>> silent;
    for (int count = 0; count < 40; ++count)
        silent.push_back(std::make_unique<silent_caller>());
    settle();
    // The call is made from another thread while wait() keeps the program running; the test would
    // otherwise block on an answer that only the program can give.
    auto taken = std::async(std::launch::async, platform::connect_to_running_copy, home().path("handed over.swd"));
    while (taken.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        wait(10);
    EXPECT_TRUE(taken.get());
    EXPECT_EQ(caption(), "handed over.swd");
    // The callers are in order of arrival: the first has been pushed out to make room, and the
    // last still waits.
    EXPECT_TRUE(silent.front()->is_dropped());
    EXPECT_FALSE(silent.back()->is_dropped());
}

// Callers whose calls have arrived are heard before any is pushed out, however many silent ones come meanwhile.
TEST_F(program, a_flood_of_silent_callers_pushes_out_none_that_has_called) {
    std::vector<std::unique_ptr<silent_caller>> calling;
    for (int count = 0; count < 8; ++count) {
        calling.push_back(std::make_unique<silent_caller>());
        // sizeof counts the closing NUL, so the call is 7 bytes long. Built without a length, the
        // view would stop at 6 and leave the NUL out.
        calling.back()->call(std::string_view("System", sizeof "System"));
    }
    std::vector<std::unique_ptr<silent_caller>> silent;
    // The same 40 silent callers that push out the oldest in the test above, now behind 8 that
    // have already called.
    for (int count = 0; count < 40; ++count)
        silent.push_back(std::make_unique<silent_caller>());
    settle();
    for (const auto& caller : calling)
        EXPECT_EQ(caller->answer(), platform::dde_status::done);
    EXPECT_TRUE(silent.front()->is_dropped());
    EXPECT_FALSE(silent.back()->is_dropped());
}

// A packet longer than any call is refused whole: cut short, it could read as another call, as this one would without
// the NUL at its end.
TEST_F(program, a_packet_longer_than_any_call_is_refused_whole) {
    const silent_caller caller;
    // The length is given because the text has a NUL inside: 6 letters, the NUL and 10 characters
    // of command make 17. With 131072 spaces and a closing NUL the packet comes to 131090 bytes.
    caller.call(std::string("System\0[Manual()]", 17).append(1 << 17, ' ').append(1, '\0'));
    settle();
    EXPECT_EQ(caller.answer(), platform::dde_status::refused);
}

// A dialog gives its answer to the document that was current when it opened. A worksheet or a book handed over
// meanwhile waits for the answer, and then opens, rather than taking that document's place under the dialog.
TEST_F(program, what_is_handed_over_under_a_dialog_waits_for_its_answer) {
    home().write("handed over.swd", small_sheet);
    const std::string book = write_demo_book(home());
    // The two ways in: a path from a second copy, and an Open command sent to the System topic.
    // Both must wait in the same manner.
    const std::function<bool()> hand_overs[] = {
        [&] { return platform::connect_to_running_copy(home().path("handed over.swd")); },
        [&] { return platform::execute_in_running_copy("System", "[Open(\"" + book + "\")]"); },
    };
    for (const std::function<bool()>& hand_over : hand_overs) {
        open_worksheet(small_sheet, "calc.swd");
        const int asked = current_document();
        // Declared outside the handler on purpose. The destructor of a future from std::async
        // waits for its task, and the task waits for the dialog to close, so a future local to the
        // handler would never let it finish.
        std::future<bool> taken;
        on_dialog([&](dialog_user& form) {
            taken = std::async(std::launch::async, hand_over);
            // Time for the call to arrive, and for several more after each refusal.
            wait(300);
            form.fill(builtin_control::tol, "0.005");
            form.ok();
        });
        command(menu_id::builtin_variables);
        // Only now, with the dialog answered, can the call be taken, and the program has to run
        // for that.
        while (taken.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            wait(10);

        EXPECT_TRUE(taken.get());
        EXPECT_NE(current_document(), asked);
        // The newly opened document is current and has its own TOL, still 0.001. The 0.005 from
        // the dialog must be found in the document that was asked.
        EXPECT_EQ(builtin_tol_value(), 0.001);
        // Makes the asked document current until the end of the round, so that the next line reads
        // its value.
        const document_scope dialog_document(asked);
        EXPECT_EQ(builtin_tol_value(), 0.005);
    }
}

TEST_F(program, running_out_of_memory_saves_a_backup_and_exits) {
    open_worksheet(small_sheet, "calc.swd");
    click({160, 24});
    // Gives the worksheet a change that is not in its file, so the backup can be told from the
    // original.
    type("b:4\n");
    low_memory_shutdown();
    EXPECT_THAT(take_boxes(), ElementsAre(HasSubstr("Saving calc.swd as calc.bak")));
    EXPECT_THAT(home().read("calc.bak"), HasSubstr("{0:b}NAME:4"));
    EXPECT_EQ(caption(), "calc.bak");
    // The shutdown call only asks for the exit; the program ends once its pending work has run.
    settle();
    EXPECT_FALSE(is_application_running());
}

void close_all_unasked() {
    close_all_documents();
    // The flag is cleared by hand, so that commands later in the same run do not find the program
    // still closing its documents.
    shell.closing_all_documents = false;
}

TEST_F(program, running_out_of_memory_says_so_when_the_backup_cannot_be_written) {
    open_worksheet(small_sheet, "calc.swd");
    click({160, 24});
    type("b:4\n");
    // A folder that already has the backup's name keeps the file from being written.
    std::filesystem::create_directory(home().path("calc.bak"));
    low_memory_shutdown();
    const std::vector<std::string> boxes = take_boxes();
    EXPECT_THAT(boxes, Contains(HasSubstr("Could not save calc.swd as calc.bak")));
    // The message about saving must not appear beside the failure, and the caption keeps the old
    // name because nothing was saved under the new one.
    EXPECT_THAT(boxes, Not(Contains(HasSubstr("Saving"))));
    EXPECT_EQ(caption(), "calc.swd");
    settle();
    EXPECT_FALSE(is_application_running());
}

TEST(start_up, a_missing_book_is_the_only_complaint) {
    // The driver is built in the test instead of by a fixture, since the arguments have to be
    // there when the program starts.
    driver program({.arguments = {"a.hbk", "-Rx"}});
    EXPECT_THAT(program.take_boxes(), ElementsAre("Cannot open a.hbk -- ignoring command line."));
    EXPECT_THAT(program.captions(), ElementsAre());
}

TEST(start_up, a_missing_configuration_is_named) {
    driver program({.arguments = {"-Rx"}});
    EXPECT_THAT(program.take_boxes(), ElementsAre("Could not open the configuration file x.swc."));
}

TEST(start_up, worksheets_are_opened_and_new_documents_take_the_configuration) {
    // The files are written by prepare, before the program reads its arguments. Without them, calc
    // and mine would bring up complaints.
    driver program({.arguments = {"calc", "-R", "mine"}, .prepare = [](const temporary_folder& home) {
                        home.write("calc.swd", small_sheet);
                        home.write("mine.swc", ".SWC 30000\nSET TOL 0.01\n");
                    }});
    EXPECT_THAT(program.take_boxes(), ElementsAre());
    EXPECT_THAT(program.captions(), ElementsAre("calc.swd"));
    EXPECT_EQ(builtin_tol_value(), 0.01);
    program.click_bar_button(menu_id::scratchpad);
    EXPECT_EQ(program.caption(), "Solvane Scratchpad");
    // The configuration holds for documents made later too: the scratchpad starts with TOL 0.01,
    // not with 0.001.
    EXPECT_EQ(builtin_tol_value(), 0.01);
}

// A file stands where the folder of the settings should be, so that none can be written.
class unwritable_settings : public program {
protected:
    unwritable_settings()
        : program({.prepare = [](const temporary_folder& home) {
              // With a plain file named .config, no folder can be made at that path, so each
              // attempt to write settings fails.
              std::filesystem::remove_all(home.path(".config"));
              home.write(".config", "");
          }}) {}
};

TEST_F(unwritable_settings, do_not_keep_the_program_from_working) {
    EXPECT_THAT(take_boxes(), ElementsAre());
    click_bar_button(menu_id::scratchpad);
    type("1+2=");
    EXPECT_EQ(shown_result(1), "3");
    answer_color({platform::color{255, 250, 230}});
    // Choosing a color is a setting the program would like to keep. The new background must take
    // effect, and without a message, though it cannot be stored.
    command(menu_id::background_color);
    EXPECT_THAT(take_boxes(), ElementsAre());
    EXPECT_EQ(background_color(), make_color_value(255, 250, 230));
}

// Every id that a menu, an accelerator, a bar or a list of windows, books, rule packs or recent files can send, each
// range with one id to spare on either side.
std::vector<int> every_command_id() {
    // A span may hold a single id, given as both its ends. A new range of commands has to be added
    // here to be tried.
    constexpr std::pair<menu_id, menu_id> spans[] = {
        {menu_id::none, menu_id::alt_end},
        {menu_id::first_window, menu_id::last_window},
        {menu_id::first_book, menu_id::last_book},
        {menu_id::first_rule_pack, menu_id::last_rule_pack},
        {menu_id::font_tag_list, menu_id::context_help},
        {menu_id::book_request, menu_id::book_request},
        {menu_id::first_symbolic, menu_id::last_symbolic},
        {menu_id::region_label, menu_id::region_label},
        {menu_id::first_recent_file, menu_id::last_recent_file},
    };
    std::vector<int> ids;
    for (const auto& [first, last] : spans) {
        for (int id = static_cast<int>(first) - 1; id <= static_cast<int>(last) + 1; ++id) {
            // Leaves out ids below zero, those that a neighbouring span already gave through its
            // spare ends, and exit, which would end the program in the middle of the run.
            if (id >= 0 && id != static_cast<int>(menu_id::exit) && std::ranges::find(ids, id) == ids.end())
                ids.push_back(id);
        }
    }
    return ids;
}

// Every dialog is cancelled; what counts is that nothing crashes or hangs.
TEST_F(program, every_command_is_harmless_in_every_place) {
    const std::string_view places[] = {"", "x:1+2", "\"some text", "@"};
    const std::string book = write_demo_book(home());
    for (const int id : every_command_id()) {
        // Names the id in any failure below, as the loop alone would not tell which command it
        // was.
        SCOPED_TRACE(id);
        // Each command is tried with no document open, then with the book dropped on the frame,
        // then in a fresh scratchpad for each place.
        command(id);
        drop_files({book});
        command(id);
        for (const std::string_view typed : places) {
            close_all_unasked();
            command(menu_id::scratchpad);
            type(typed);
            command(id);
            // A command may leave the input locked or the splash window up. Both are undone, so
            // that the next place starts from the same state.
            set_input_locked(false);
            close_splash_window();
        }
        close_all_unasked();
    }
    // Exit was kept out of the list and comes last, when nothing more needs the program.
    command(menu_id::exit);
    EXPECT_FALSE(is_application_running());
}

} // namespace
} // namespace solvane::test
