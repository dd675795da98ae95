// The rule switches of each document, kept in step with the rule engine.

#include "eval/symbolic/rule_settings.h"

#include "core/base/messages.h"
#include "core/base/stream.h"
#include "core/documents/document.h"
#include "core/files/record_strings.h"
#include "core/files/settings.h"
#include "eval/symbolic/rule_engine.h"

#include <algorithm>
#include <array>

namespace solvane {
namespace {

constexpr int most_packs = 15;

struct ovelin_settings {
    bool enabled = false;
    std::array<bool, most_packs> packs{};
};

std::array<ovelin_settings, document_slot_count> all_settings;

ovelin_settings& settings() {
    return all_settings[resolve_document(this_document)];
}

int ovelin_pack_count() {
    return std::min(static_cast<int>(ovelin_packs().size()), most_packs);
}

void switch_engine(bool on) {
    if (ovelin_engine_state() != on)
        ovelin_engine_toggle();
}

void switch_engine_pack(int pack) {
    if (ovelin_engine_pack_state(pack) != settings().packs[pack])
        ovelin_engine_toggle_pack(pack);
}

} // namespace

bool ovelin_enabled() {
    return settings().enabled;
}

void ovelin_set_enabled(bool on) {
    switch_engine(on);
    settings().enabled = on && ovelin_engine_state();
    if (!settings().enabled)
        return;
    // In a file, the records that follow name the packs that are on.
    if (settings_reading())
        settings().packs = {};
    else
        mark_document_changed();
    for (int pack = 0; pack < ovelin_pack_count(); ++pack)
        switch_engine_pack(pack);
}

void ovelin_set_pack(int index, bool on) {
    if (index < 0 || index >= most_packs)
        return;
    settings().packs[index] = on;
    switch_engine_pack(index);
    mark_document_changed();
}

void ovelin_set_pack_by_name(std::string_view name, bool on) {
    const std::string decoded = decode_spaces(name);
    const std::span<const std::string_view> packs = ovelin_packs();
    if (const auto found = std::ranges::find(packs, decoded); found != packs.end())
        ovelin_set_pack(static_cast<int>(found - packs.begin()), on);
    else
        show_error_message(message::rule_pack_unavailable, decoded.c_str());
}

void ovelin_follow_calculation_mode(bool automatic) {
    if (!automatic || settings().enabled)
        switch_engine(automatic);
}

void ovelin_reset_document() {
    settings() = {};
    ovelin_engine_reset_document();
}

void ovelin_close_document() {
    ovelin_engine_close_document();
}

void ovelin_write_records(stream& output, std::string_view prefix) {
    if (!settings().enabled)
        return;
    wrtrec(output, std::string(prefix) + "OVELIN 1");
    for (int pack = 0; pack < ovelin_pack_count(); ++pack) {
        if (settings().packs[pack])
            wrtrec(output, std::string(prefix) + "RULE_PACK " + encode_spaces(ovelin_packs()[pack]) + " 1");
    }
}

} // namespace solvane
