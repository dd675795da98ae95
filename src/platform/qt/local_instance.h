// The rule that only one copy runs, on a desktop without a session bus: a lock in the user's private folder, and a
// socket beside it on which a second copy hands its files over.
#pragma once

#include "platform/dde.h"

namespace solvane::platform::qt {

// The claim lasts until the process ends, however it does. Where none can be made, nothing stands in the way.
[[nodiscard]] bool claim_local_instance();

// Null unless this copy holds the claim.
[[nodiscard]] std::unique_ptr<dde_server> serve_second_copies(dde_service& service);

// Has the first copy connect to the topic, and execute the command if there is one.
[[nodiscard]] dde_status call_local_instance(std::string_view topic, std::string_view command);

} // namespace solvane::platform::qt
