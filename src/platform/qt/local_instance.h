// The rule that only one copy runs, on a desktop without a session bus: a lock in the user's private folder, and a
// socket beside it on which a second copy hands its files over.
#pragma once

#include "platform/dde.h"

#include <optional>
#include <string>
#include <string_view>

namespace solvane::platform::qt {

// The claim lasts until the process ends, however it does. Where none can be made, nothing stands in the way.
[[nodiscard]] bool claim_local_instance();

// Null unless this copy holds the claim.
[[nodiscard]] std::unique_ptr<dde_server> serve_second_copies(dde_service& service);

// Has the first copy connect to the topic, and execute the command if there is one.
[[nodiscard]] dde_status call_local_instance(std::string_view topic, std::string_view command);

// What a second copy asks for: to connect to the topic, and to execute the command there unless it is empty.
struct local_call {
    std::string topic;
    std::string command;
};

// The call in a packet, which any process of the user may have sent: the topic, a NUL and the command. None for a
// packet that holds no call: one without the NUL, with an empty topic, or with a second NUL, at which the system would
// end a name that the command gives.
[[nodiscard]] std::optional<local_call> read_call_packet(std::string_view packet);

} // namespace solvane::platform::qt
