// The programs that serve embedded and linked objects. An object is its stored bytes.
#pragma once

#include "platform/image.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvane::platform {

struct object_class {
    std::string name;
    std::string readable_name;
};

enum class object_status { done, no_server, failed };

enum class registration_status { done, bad_name, name_in_use, out_of_memory };

// As it stands, this is the desktop as it is: one with no object server, where nothing that a document names is ever
// started. A test derives a server from it.
class object_host {
public:
    virtual ~object_host() = default;

    // The documents that may hold objects, by their paths.
    virtual registration_status register_document(std::string_view /*name*/) { return registration_status::done; }
    virtual void rename_document(std::string_view /*name*/, std::string_view /*new_name*/) {}
    virtual void document_saved(std::string_view /*name*/) {}
    virtual void revoke_document(std::string_view /*name*/) {}

    [[nodiscard]] virtual std::vector<object_class> classes() { return {}; }
    [[nodiscard]] virtual std::optional<std::string> create(std::string_view /*class_name*/) { return {}; }

    [[nodiscard]] virtual bool can_paste(bool /*as_link*/) { return false; }
    [[nodiscard]] virtual std::optional<std::string> paste(bool /*as_link*/) { return {}; }

    // Both may change the object.
    virtual object_status activate(std::string& /*object*/, int /*verb*/) { return object_status::no_server; }
    virtual object_status update(std::string& /*object*/) { return object_status::no_server; }

    // How the object looks now, at its own size.
    [[nodiscard]] virtual std::optional<image> render(std::string_view /*object*/) { return {}; }
};

[[nodiscard]] object_host& current_object_host();
// The caller keeps the host alive; null brings the desktop's back.
void set_object_host(object_host* host);

} // namespace solvane::platform
