// Working whatever menus, bars and dialogs the toolkit shows, without knowing what they are for.
#pragma once

#include <string_view>

namespace solvane::platform {
class dialog;
}

namespace solvane::test {

class dice;

// Writes a line of the account of a run, at once, so that it survives a crash.
void note(std::string_view what, std::string_view detail = {});

void pick_any_menu_item(dice& chance);
void use_any_bar_control(dice& chance);
// A document window that is not the active one, a popup or a dialog's picture may be hit.
void click_any_canvas(dice& chance);

// Changes some controls, and mostly presses OK.
void answer_dialog(platform::dialog& shown, dice& chance);
void use_any_modeless_dialog(dice& chance);

} // namespace solvane::test
