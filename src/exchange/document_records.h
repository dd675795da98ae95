// Whether the links of the document being loaded are brought up to date.

#pragma once

namespace solvane {

// Asks the user, the first time after a document has been registered.
[[nodiscard]] bool links_are_to_be_updated();

// The document will count as changed once it is loaded.
void note_link_updated();

} // namespace solvane
