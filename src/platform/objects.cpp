// Which host serves embedded objects.
#include "platform/objects.h"

namespace solvane::platform {

namespace {

object_host* replacement_host = nullptr;

} // namespace

object_host& current_object_host() {
    static object_host desktop;
    return replacement_host != nullptr ? *replacement_host : desktop;
}

void set_object_host(object_host* host) {
    replacement_host = host;
}

} // namespace solvane::platform
