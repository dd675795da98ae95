// The little that we read of an object's own bytes: the head of a link, in the public OLE 1 layout. All numbers have
// 32 bits, low byte first, and each text follows its length:
//
//     version, kind (1 link, 2 embedded), class, document, item; a link goes on: network name, reserved, update mode

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solvane {

enum class link_update { automatic, manual, frozen };

struct object_link {
    std::string class_name;
    std::string document;
    std::string item;
    link_update update = link_update::automatic;
};

// Nothing for an object that is embedded, static, or not in that layout.
[[nodiscard]] std::optional<object_link> get_object_link_data(std::string_view object);

// Changes a link's update mode, if its bytes hold one.
void set_link_update(std::string& object, link_update update);

// The bytes of an object that is no more than its picture.
[[nodiscard]] std::string static_object_data();

} // namespace solvane
