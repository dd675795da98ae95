// The start of data exchange with other programs, and what it must be told about each document, named by its slot.

#pragma once

#include <span>
#include <string>
#include <string_view>

namespace solvane {

// For a second copy of the program: has the running copy open books, sections (".hbk" or inside a book's folder) and
// worksheets, given by their full paths. False when no copy is running.
[[nodiscard]] bool hand_over_to_running_copy(std::span<const std::string> books,
                                             std::span<const std::string> worksheets);

// Starts the DDE server and writes the registration entries. Called once, when the frame exists.
void init_ole_server();

// A document window was created.
void new_ole_document(int slot);

// A file is about to be loaded into it, and has been.
void register_client_document(int slot, std::string_view path);
void update_links_if_asked(int slot);

// It is about to be saved under `path`, and has been.
void rename_client_document(int slot, std::string_view path);
void notify_document_saved(int slot);

// Before any document window closes: ends its DDE conversations, if the user agrees. False when it must stay open.
[[nodiscard]] bool disconnect_dde_conversations(int slot);

// It has closed.
void revoke_client_document(int slot);

} // namespace solvane
