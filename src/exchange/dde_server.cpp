// Conversations with DDE clients, and the hand-over from a second copy of the program.

#include "exchange/dde_server.h"

#include "core/base/busy.h"
#include "core/base/messages.h"
#include "core/base/text.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/documents/document_windows.h"
#include "core/documents/repaint.h"
#include "exchange/dde_command.h"
#include "exchange/dde_execute.h"
#include "exchange/dde_items.h"
#include "exchange/exchange.h"
#include "platform/dde.h"
#include "platform/event_loop.h"
#include "platform/files.h"
#include "shell/services.h"

#include <algorithm>
#include <map>

namespace solvane {
namespace {

using platform::conversation_id;
using platform::dde_reply;
using platform::dde_status;

// Answers conversations from other programs and hands each call to the function that does the
// work. A conversation opened on a worksheet's path is tied to a document slot, which requests and
// pokes look up again; execute commands need no slot. Work on a document goes through one gate
// that turns a call away as busy while something else is under way. The free functions at the end
// start and stop the single service, end conversations when a document goes, and let a second copy
// pass its files on.
constexpr std::string_view system_topic = "System";
constexpr std::string_view open_topic = "Open";

dde_status status_of(bool success) {
    return success ? dde_status::done : dde_status::refused;
}

// Documents without a file name are passed over. Equal paths match at once; otherwise the files
// themselves are compared, so a worksheet reached by another spelling of its path is not opened
// twice.
int find_open_worksheet(const std::string& path) {
    for (int slot = 0; slot < window_slot_count; ++slot) {
        if (document_in_use(slot) && doc_has_file_name(slot) &&
            (doc_full_path(slot) == path || platform::is_same_file(doc_full_path(slot), path)))
            return slot;
    }
    return no_document;
}

// A dialog gives its answer to the current document: while it waits, no call may close that document or open another
// in its place. Opening nothing only brings the frame to the front.
bool replaces_current_document(const dde_command& command) {
    // A command that does not parse replaces nothing, so it is let through to be refused when it
    // is run.
    if (command.error != dde_syntax_error::none)
        return false;
    // `[Open("")]` gives false and `[Close]` true. The first argument is read unchecked, which
    // relies on the parser giving an open without an error at least one argument.
    return command.verb == dde_verb::close || (command.verb == dde_verb::open && !command.arguments.front().empty());
}

// Spreadsheets group digits with blanks; only what starts with a keyword keeps its own.
std::string without_blanks(std::string data) {
    // "1 234.5" becomes "1234.5", while ".TXT a b" stays as it is.
    if (!data.starts_with('.'))
        std::erase(data, ' ');
    return data;
}

// Conversations on the System and Open topics are accepted but get no entry in the map, so a
// request or poke on them finds no slot and is refused.
class worksheet_service final : public platform::dde_service {
public:
    void start() {
        stop();
        server_ = platform::start_dde_server(*this);
    }

    void stop() {
        // The server may be null from here on. Clearing the map as well keeps `end_conversation`,
        // which uses the server unchecked, from being reached through `conversations_on`.
        server_.reset();
        documents_.clear();
    }

    // Returns a copy, because the caller ends the conversations one by one and each ending erases
    // from the map.
    [[nodiscard]] std::vector<conversation_id> conversations_on(int slot) const {
        std::vector<conversation_id> found;
        for (const auto& [conversation, document] : documents_) {
            if (document == slot)
                found.push_back(conversation);
        }
        return found;
    }

    void end_conversation(conversation_id conversation) {
        remove_dde_conversation(conversation);
        server_->disconnect(conversation);
    }

    std::vector<std::string> topics() override { return {std::string(system_topic), std::string(open_topic)}; }

    dde_status connect(conversation_id conversation, const std::string& topic) override {
        if (equal_ignoring_case(topic, system_topic) || equal_ignoring_case(topic, open_topic))
            return dde_status::done;
        if (!platform::could_be_path(topic))
            return dde_status::refused;
        // A topic that is not found as a file is still made into a full path, since it may name a
        // worksheet that is already open.
        const std::string path = platform::full_path_of_file(platform::find_file(topic).value_or(topic));
        int slot = find_open_worksheet(path);
        if (slot == no_document) {
            // Only opening is held back by a dialog; a worksheet that is already open can be
            // connected to meanwhile.
            if (platform::is_modal_dialog_showing())
                return dde_status::busy;
            // A missing file or a lack of free slots comes back as refused, and a call already
            // under way as busy. In either case the conversation gets no slot.
            const dde_status opened = serve([&] {
                return platform::file_exists(path) && free_doc_slot_exists() && create_document_window({.path = path});
            });
            if (opened != dde_status::done)
                return opened;
            // The window just created is the current document, so its slot is read here before
            // anything else can become current.
            slot = current_document();
        }
        documents_[conversation] = slot;
        return dde_status::done;
    }

    void disconnected(conversation_id conversation) override { remove_dde_conversation(conversation); }

    dde_reply request(conversation_id conversation, const std::string& item) override {
        return answer(conversation, item, dde_request_region);
    }

    dde_reply request_picture(conversation_id conversation, const std::string& item) override {
        return answer(conversation, item, dde_request_picture);
    }

    // A poke of "1 " repeated 20,000 times counts as 40,000 letters and is refused, though 20,000
    // would be left without the blanks.
    dde_status poke(conversation_id conversation, const std::string& item, const std::string& data) override {
        const std::optional<int> slot = find_dde_conversation(conversation);
        // Counted as it came: dropping the blanks first would let through more than a poke may hold.
        return serve(
            [&] { return slot && fits_in_a_poke(data) && dde_poke_region(*slot, item, without_blanks(data)); });
    }

    dde_status execute(conversation_id, const std::string& command) override {
        if (platform::is_modal_dialog_showing() && replaces_current_document(parse_dde_command(command)))
            return dde_status::busy;
        return serve([&] { return run_dde_execute(command); });
    }

private:
    void remove_dde_conversation(conversation_id conversation) { documents_.erase(conversation); }

    [[nodiscard]] std::optional<int> find_dde_conversation(conversation_id conversation) const {
        const auto found = documents_.find(conversation);
        return found != documents_.end() ? std::optional(found->second) : std::nullopt;
    }

    // A call also arrives under a message box, in the middle of whatever showed that, and must not change its document.
    template <typename Work>
    dde_status serve(Work work) {
        // `serving_` catches a call that arrives while the work of an earlier one is still
        // running. Busy is told apart from refused, as the work has not been tried.
        if (is_busy() || serving_ || command_runner.queue_nesting > 0)
            return dde_status::busy;
        if (is_popup_shown())
            end_nested_region_view(this_document);
        serving_ = true;
        const bool success = work();
        serving_ = false;
        return status_of(success);
    }

    dde_reply answer(conversation_id conversation, const std::string& item,
                     std::optional<std::string> (*ask)(int slot, std::string_view item)) {
        const std::optional<int> slot = find_dde_conversation(conversation);
        std::optional<std::string> data;
        // The assignment inside the condition keeps the data for the reply and tests it too. An
        // unknown conversation, an empty result and a busy program all leave it unset, and the
        // reply then carries an empty string with the status.
        const dde_status status = serve([&] { return slot && (data = ask(*slot, item)); });
        return {status, data.value_or("")};
    }

    std::unique_ptr<platform::dde_server> server_;
    std::map<conversation_id, int> documents_; // the slot of each conversation on a worksheet
    bool serving_ = false;
};

worksheet_service service;

} // namespace

void init_dde_server() {
    service.start();
}

void stop_dde_server() {
    service.stop();
}

void end_dde_conversations(int slot) {
    for (const conversation_id conversation : service.conversations_on(slot))
        service.end_conversation(conversation);
}

bool disconnect_dde_conversations(int slot) {
    // The question is put once for the whole document, and not at all when it has no
    // conversations. A "no" leaves them all connected.
    if (!service.conversations_on(slot).empty() && !ask_yes_no(message::close_with_dde_connections))
        return false;
    end_dde_conversations(slot);
    return true;
}

bool hand_over_to_running_copy(std::span<const std::string> books, std::span<const std::string> worksheets) {
    // Claiming succeeds when no other copy runs; this one then goes on as the running copy and
    // opens the files itself.
    if (platform::claim_single_instance())
        return false;
    const auto open = [](const std::string& path) {
        return platform::execute_in_running_copy(system_topic, "[Open(\"" + path + "\")]");
    };
    const auto check = [](bool opened, const std::string& path) {
        if (!opened)
            show_error("Solvane is already running, and did not open " + path + ".");
    };
    for (const std::string& book : books)
        check(open(platform::full_path_of_file(book)), book);
    // A worksheet is opened by connecting to its path as a topic, which ends in `connect` in the
    // running copy. Books go through an Open command instead.
    for (const std::string& worksheet : worksheets)
        check(platform::connect_to_running_copy(platform::full_path_of_file(worksheet)), worksheet);
    // Opening nothing still brings the running copy to the front.
    if (books.empty())
        open("");
    return true;
}

} // namespace solvane
