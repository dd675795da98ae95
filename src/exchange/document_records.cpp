// Starting data exchange, and keeping the object host and the DDE server informed about the open documents.

#include "exchange/document_records.h"

#include "core/base/messages.h"
#include "core/documents/document.h"
#include "exchange/dde_server.h"
#include "exchange/exchange.h"
#include "exchange/registration.h"
#include "platform/objects.h"

#include <array>

namespace solvane {
namespace {

// Keeps, for each document slot, the name under which the object host knows the document, and
// passes loading, saving, renaming and closing on to the host. An empty name means not registered,
// and the calls to rename, save or revoke then leave the host alone. The answer about updating
// links and the note that one was updated are shared by all slots, and start afresh with each
// registration, so they belong to the document loaded last.
struct ole_server_document {
    std::string client_name; // under which the object host knows it; empty when it does not
};

struct ole_server_record {
    std::array<ole_server_document, document_slot_count> documents;
    std::optional<bool> update_links; // absent until the user has been asked
    bool link_updated = false;
};

ole_server_record ole;

ole_server_document& record_of(int slot) {
    return ole.documents[resolve_document(slot)];
}

// The host is told before the record is cleared, as the name is needed for the call.
void withdraw_registration(int slot) {
    if (!record_of(slot).client_name.empty())
        platform::current_object_host().revoke_document(record_of(slot).client_name);
    record_of(slot) = {};
}

message registration_error(platform::registration_status status) {
    switch (status) {
    case platform::registration_status::name_in_use: return message::object_already_registered;
    case platform::registration_status::out_of_memory: return message::object_registration_out_of_memory;
    default: return message::object_registration_failed;
    }
}

} // namespace

void init_ole_server() {
    ole = {};
    init_dde_server();
    register_ole_classes();
}

void new_ole_document(int slot) {
    record_of(slot) = {};
}

void register_client_document(int slot, std::string_view path) {
    withdraw_registration(slot);
    // Without this, the answer given for the previous document would be used for this one unasked.
    ole.update_links.reset();
    ole.link_updated = false;
    const platform::registration_status status = platform::current_object_host().register_document(path);
    // After a failure the name stays empty, so later saves and renames are not reported to the
    // host.
    if (status == platform::registration_status::done)
        record_of(slot).client_name = path;
    else
        show_error_message(registration_error(status));
}

bool links_are_to_be_updated() {
    // A "no" is kept as well as a "yes": with ten links in a document the user is asked once.
    if (!ole.update_links)
        ole.update_links = ask_yes_no(message::update_links_now);
    return *ole.update_links;
}

void note_link_updated() {
    ole.link_updated = true;
}

void update_links_if_asked(int slot) {
    if (ole.link_updated)
        clear_doc_unchanged(slot);
}

void rename_client_document(int slot, std::string_view path) {
    std::string& name = record_of(slot).client_name;
    // An unregistered document has nothing to rename, and saving under the same path changes
    // nothing for the host.
    if (name.empty() || name == path)
        return;
    // The host needs the old name to find the document, so the record is changed only afterwards.
    platform::current_object_host().rename_document(name, path);
    name = path;
}

void notify_document_saved(int slot) {
    if (!record_of(slot).client_name.empty())
        platform::current_object_host().document_saved(record_of(slot).client_name);
}

void revoke_client_document(int slot) {
    withdraw_registration(slot);
    end_dde_conversations(slot);
}

} // namespace solvane
