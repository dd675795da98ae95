// Choosing one of the four user colours.

#include "dialogs/color_dialog.h"

#include "core/base/messages.h"
#include "platform/pickers.h"

namespace solvane {

// Shows the picker titled for the given slot, which must be a valid index into the titles, and
// reports only a real change.
std::optional<color_change> choose_color(int slot, color_value present) {
    constexpr message titles[user_color_slot::count] = {message::background_color, message::text_color,
                                                        message::equation_color, message::annotation_color};
    const auto choice = platform::pick_color(message_text(titles[slot]), platform::color::from_packed(present));
    // Reverting counts as a change even if the picked value equals the present colour.
    if (!choice || (!choice->reverted && choice->value.packed() == present))
        return std::nullopt;
    return color_change{choice->reverted ? present : choice->value.packed(), choice->reverted};
}

} // namespace solvane
