// The evaluator's settings of every document slot.
#include "eval/values/document_settings.h"

#include "core/documents/document.h"

namespace solvane {

evaluation_settings& evaluation_settings_of(int document) {
    static std::array<evaluation_settings, document_slot_count> settings;
    return settings[static_cast<std::size_t>(resolve_document(document))];
}

} // namespace solvane
