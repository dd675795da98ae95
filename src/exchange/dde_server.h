// The DDE server: its topics and conversations. The interface that clients see is described in docs/dde.md.

#pragma once

namespace solvane {

// Without a session bus there is no server, and the program goes on.
void init_dde_server();
void stop_dde_server();

// Ends the conversations on a document, without asking.
void end_dde_conversations(int slot);

} // namespace solvane
