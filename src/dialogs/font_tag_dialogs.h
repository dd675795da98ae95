// Apply Font Tag (modeless) and Modify Font Tag. Both post their own commands.
#pragma once

namespace solvane {

void show_math_style_dialog();

// These do nothing while Apply Font Tag is closed. The first is for when the tags' names have changed, the second for
// when the cursor has moved to a name with that tag.
void refresh_font_tag_dialog();
void sync_font_tag_dialog(int tag);

void run_modify_font_tag_dialog();

} // namespace solvane
