// The classes of documents and objects: the program's own, in a private store, and those of other programs.

#pragma once

#include "platform/objects.h"

#include <string>
#include <string_view>
#include <vector>

namespace solvane {

// Writes the entries for worksheets and books into "classes.ini" in the settings directory, unless they are there.
void register_ole_classes();

// The classes whose objects can be inserted, by readable name.
[[nodiscard]] std::vector<platform::object_class> list_ole_server_classes();

// The class name itself when no program has registered another.
[[nodiscard]] std::string read_class_readable_name(std::string_view class_name);

} // namespace solvane
