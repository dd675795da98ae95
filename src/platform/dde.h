// DDE, carried over the D-Bus session bus as "org.solvane.dirorad", and the rule that only one copy runs.
//
// Topics and commands may hold paths, so they pass as the host's bytes; items are Windows-1252. Poked data is UTF-8,
// as it came, since a paragraph's letters take their nearest forms in the text.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace solvane::platform {

// One client on one topic. A number is never used twice.
enum class conversation_id : int {};

enum class dde_status { done, refused, busy };

struct dde_reply {
    dde_status status = dde_status::refused;
    std::string data;
};

// The program's side. It is called from the event loop, and also from `pump_events` and under modal dialogs.
class dde_service {
public:
    virtual ~dde_service() = default;

    [[nodiscard]] virtual std::vector<std::string> topics() = 0;
    // Comes before a client's first call on a topic. Only `done` starts the conversation.
    virtual dde_status connect(conversation_id conversation, const std::string& topic) = 0;
    // The client ended the conversation, or left the bus.
    virtual void disconnected(conversation_id conversation) = 0;

    virtual dde_reply request(conversation_id conversation, const std::string& item) = 0;
    // The reply's data is a placeable metafile.
    virtual dde_reply request_picture(conversation_id conversation, const std::string& item) = 0;
    virtual dde_status poke(conversation_id conversation, const std::string& item, const std::string& data) = 0;
    virtual dde_status execute(conversation_id conversation, const std::string& command) = 0;
};

// Serves for as long as it lives.
class dde_server {
public:
    virtual ~dde_server() = default;

    // Ends a conversation from this side and tells the client; `disconnected` is not called.
    virtual void disconnect(conversation_id conversation) = 0;
};

// Without a session bus only a second copy can call. Null when nobody can. The service must outlive the server.
[[nodiscard]] std::unique_ptr<dde_server> start_dde_server(dde_service& service);

// True when this is the only copy on the session bus or, without one, in the user's runtime folder.
[[nodiscard]] bool claim_single_instance();

// For a second copy: these ask the first, and wait a while if it is busy. True when it acknowledged.
bool connect_to_running_copy(std::string_view topic);
bool execute_in_running_copy(std::string_view topic, std::string_view command);

} // namespace solvane::platform
