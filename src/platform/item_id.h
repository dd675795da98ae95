// The number by which a menu item, a bar's button or a dialog's control is known.
#pragma once

#include <type_traits>

namespace solvane::platform {

// Made from an int or from any enumeration, so that each owner can name its ids. 0 is no id.
struct item_id {
    int value = 0;

    constexpr item_id() = default;
    constexpr item_id(int number) : value(number) {}
    template <typename Enum, typename = std::enable_if_t<std::is_enum_v<Enum>>>
    constexpr item_id(Enum name) : value(static_cast<int>(name)) {}

    friend constexpr bool operator==(item_id a, item_id b) { return a.value == b.value; }
};

} // namespace solvane::platform
