// The keys that change the edited text. Each replaces the selection, if there is one.

#pragma once

namespace solvane {

// A character or the paragraph end, inserted or, in overwrite mode, put in the place of the next one.
void text_key_edit(char character);

void insert_infinity_sign();

void delete_backward();
void delete_forward();

// Removes the selected characters and keeps their codes.
void delete_selection();

} // namespace solvane
