// The table of region kinds: the worksheet's side of the equation and text editors.

#include "core/regions/region_kind.h"

#include "core/documents/document.h"
#include "core/documents/draw_origin.h"
#include "core/regions/region_list.h"
#include "equation/edit/commands.h"
#include "equation/edit/equation_region.h"
#include "equation/syntax/stored_form.h"
#include "text/text_region.h"

#include <array>

namespace solvane {
namespace {

constexpr region_kind equation_kind{
    .keyword = "EQN",
    .read = [](stream& in, region_record& region) -> region_data { return read_equation(in, &region); },
    .write = [](stream& out, region_data data) { return write_equation_region(out, data.equation()); },
    .command = [](region_data data, command_code code, std::string_view text,
                  sheet_point offset) { eqn_cmd(data.equation(), code, text, offset.row, offset.column); },
    .free = [](region_data data) { free_equation_region(data.equation()); },
    .draw = [](region_data data, bool only_if_stale) { update_equation_region(data.equation(), only_if_stale); },
};

constexpr region_kind text_kind{
    .keyword = "TXT",
    .read = [](stream& in, region_record& region) -> region_data { return read_text_region(in, region); },
    .write = [](stream& out, region_data data) { return write_text_region(out, data.text()); },
    .command = [](region_data data, command_code code, std::string_view text,
                  sheet_point offset) { txt_cmd(data.text(), code, text, offset.row, offset.column); },
    .free = [](region_data data) { text_region_free(data.text()); },
    .draw = [](region_data data, bool only_if_stale) { draw_text_region(data.text(), only_if_stale); },
};

constexpr region_kind keyword_only(std::string_view keyword) {
    return {keyword, nullptr, nullptr, nullptr, nullptr, nullptr};
}

// In the order of `region_type`.
constexpr std::array region_kinds{equation_kind, text_kind, keyword_only("TBL"), keyword_only("ATT")};

} // namespace

const region_kind& region_kind_descriptor(region_type type) {
    return region_kinds.at(static_cast<std::size_t>(type));
}

region_type region_kind_from_keyword(std::string_view word) {
    for (std::size_t index = 0; index < region_kinds.size(); ++index) {
        if (region_kinds[index].keyword == word)
            return static_cast<region_type>(index);
    }
    return region_type::none;
}

bool is_hard_page_break(const region_record& region) {
    const text_block* text = region.data.text();
    return text != nullptr && text_region_is_page_break(text);
}

bool spans_page(const region_record& region) {
    const text_block* text = region.data.text();
    return text != nullptr && (text_region_spans_page(text) || text_region_is_page_break(text));
}

void send_region_command(region_record& region, command_code code, std::string_view text, sheet_point offset) {
    rcbl_seek(this_document, &region);
    set_origin_for_box(region.bounds);
    region_kind_descriptor(region.type).command(region.data, code, text, offset);
}

void invalidate_placed_region(region_record& region) {
    if (eqn_region* equation = region.data.equation()) {
        equation->flags.needs_recalc = true;
        equation->flags.needs_layout = true;
        mark_dependent_regions(equation);
    } else if (text_block* text = region.data.text()) {
        mark_text_region_for_rewrap(text);
    }
}

} // namespace solvane
