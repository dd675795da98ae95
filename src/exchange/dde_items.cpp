// DDE requests and pokes, on the worksheet's side.

#include "exchange/dde_items.h"

#include "core/base/text.h"
#include "core/commands/command_queue.h"
#include "core/commands/text_command.h"
#include "core/documents/document.h"
#include "core/documents/repaint.h"
#include "core/documents/scrolling.h"
#include "core/files/region_buffer.h"
#include "core/regions/active_region.h"
#include "core/regions/marked_regions.h"
#include "core/regions/region_copy.h"
#include "core/regions/region_ids.h"
#include "equation/edit/changes.h"
#include "equation/edit/equation_region.h"
#include "equation/syntax/tree_queries.h"
#include "eval/binding/scope.h"
#include "eval/recalc/recalculation.h"
#include "eval/symbolic/expression_text.h"
#include "exchange/value_text.h"
#include "graphics/draw/draw_marks.h"
#include "graphics/pictures/metafile_picture.h"
#include "platform/encoding.h"
#include "text/text_region.h"

#include <limits>
#include <utility>

namespace solvane {
namespace {

constexpr std::string_view label_prefix = "<label>";
constexpr std::string_view command_keyword = ".CMD";
constexpr std::string_view equation_keyword = ".EQN ";
constexpr std::string_view text_keyword = ".TXT ";

// What other programs could always hand over at once. A longer poke, in any form, is refused whole, as a cut would
// change what it says unseen, and reading it would hold up every other call meanwhile.
constexpr std::size_t longest_poke = 32000;

// Makes a document current for a transaction, which like a batch of commands runs with the crosshair hidden.
class transaction_scope {
public:
    explicit transaction_scope(int slot) : document_(slot) { draw_crosshair(false); }
    ~transaction_scope() { record_and_run_command(command_code::no_operation); }
    transaction_scope(const transaction_scope&) = delete;
    transaction_scope& operator=(const transaction_scope&) = delete;

private:
    document_scope document_;
};

region_record* find_item(std::string_view item, region_record* (*find_by_name)(std::string_view name)) {
    // Ending the edit may remove a region, so it comes before the search.
    end_region_editing();
    if (!item.starts_with(label_prefix))
        return find_by_name(item);
    const int label = text_scanner(item.substr(label_prefix.size())).integer().value_or(-1);
    if (label < 0 || label > std::numeric_limits<std::uint16_t>::max())
        return nullptr;
    return find_region_by_label(static_cast<std::uint16_t>(label), this_document);
}

// ---- Requests

void calculate_up_to(region_record& region) {
    const bool manual = manual_mode_flag();
    if (manual)
        set_manual_mode(false);
    if (eqn_region* equation = region.data.equation())
        recalculate_document_from(equation);
    run_command_no_arg(command_code::calculate);
    if (manual)
        set_manual_mode(true);
}

region_record* find_calculated_item(std::string_view item) {
    region_record* region = find_item(item, find_region_showing);
    if (region == nullptr)
        return nullptr;
    calculate_up_to(*region);
    const bool failed_variable =
        !item.starts_with(label_prefix) && get_node_error(equation_top_expression(region->data.equation())) != 0;
    return failed_variable ? nullptr : region;
}

std::shared_ptr<metafile_picture> region_to_metafile(region_record& region) {
    region_record* const first = std::exchange(editing.marked_first, &region);
    region_record* const last = std::exchange(editing.marked_last, &region);
    const bool selected = std::exchange(region.selected, true);
    std::shared_ptr<metafile_picture> picture = render_box_to_picture(region.bounds, true);
    region.selected = selected;
    editing.marked_first = first;
    editing.marked_last = last;
    return picture;
}

// ---- Pokes

// The caller owns the tree; null for a text that is no equation, or an empty one.
expr_node* parse_poked_equation(std::string_view text) {
    eqn_region* equation = parse_equation_text(text);
    if (equation == nullptr)
        return nullptr;
    const expr_node* top = equation_top_expression(equation);
    expr_node* tree = node_is(top, node_kind::null) ? nullptr : copy_expr_tree(top);
    free_equation_region(equation);
    return tree;
}

// The new region takes the old one's label, so that the item goes on naming it. Returns the new region, if any.
template <typename Creator>
region_record* dde_replace_region_content(region_record& region, Creator create_at) {
    const std::uint16_t label = get_region_label(&region);
    const box place = region.bounds;
    if (eqn_region* equation = region.data.equation())
        mark_dependent_regions(equation);
    delete_region_and_repaint(&region);
    create_at(place);
    region_record* created = find_region_by_label(region_id_counter_low(this_document), this_document);
    if (created != nullptr)
        set_region_label(created, label);
    end_region_editing();
    return created;
}

// Makes the text region at the old one's anchor. The crosshair cannot be moved out of the view, so it is only lent to
// the anchor.
void dde_place_insertion_at_region(const box& place, std::string_view text) {
    const sheet_point cross = std::exchange(document_at().cross, anchor_point(place));
    unmark_regions();
    replace_text_region_content(text);
    unmark_regions();
    document_at().cross = cross;
    move_cross(this_document, place.anchor_row, place.left);
}

void replace_defined_value(eqn_region& definition, expr_node* value) {
    mark_equation_changed_again(&definition, equation_top_expression(&definition)->right);
    expr_node* old_value = equation_top_expression(&definition)->right;
    replace_operand_by_precedence(old_value, value);
    free_expr_subtree(old_value);
    mark_dependent_regions(&definition);
}

// In manual mode a poked equation waits for Calculate, as one typed would: it is shown, and so is the calculation due.
void calculate_poked(region_record* poked) {
    if (!manual_mode_flag()) {
        run_command_no_arg(command_code::calculate);
        return;
    }
    repaint_current_document();
    if (poked != nullptr)
        recalculate_document_from(poked->data.equation());
}

// Nobody is there to answer a question about the data, or to read a warning: what cannot be read is refused.
expr_node* read_poked_expression(std::string_view data, bool is_equation) {
    const unattended_reading unattended;
    return is_equation ? parse_poked_equation(data.substr(equation_keyword.size())) : parse_poked_value(data);
}

bool poke_expression(region_record& region, std::string_view item, std::string_view data) {
    const bool is_equation = data.starts_with(equation_keyword);
    expr_node* tree = read_poked_expression(data, is_equation);
    if (tree == nullptr)
        return false;
    region_record* poked = &region;
    if (is_equation || item.starts_with(label_prefix))
        poked =
            dde_replace_region_content(region, [&](const box& place) { new_equation_region_from_tree(tree, &place); });
    else
        replace_defined_value(*region.data.equation(), tree);
    calculate_poked(poked);
    return true;
}

void poke_command(std::string_view data) {
    const std::string_view line = trim_blanks(data.substr(std::min(command_keyword.size() + 1, data.size())));
    if (!line.empty())
        run_text_command(line, true);
}

} // namespace

std::optional<std::string> dde_request_region(int slot, std::string_view item) {
    const transaction_scope transaction(slot);
    const region_record* region = find_calculated_item(item);
    std::string text = region != nullptr ? result_text_at(equation_top_expression(region->data.equation())) : "";
    if (text.empty())
        return std::nullopt;
    return text;
}

std::optional<std::string> dde_request_picture(int slot, std::string_view item) {
    const transaction_scope transaction(slot);
    region_record* region = find_calculated_item(item);
    const std::shared_ptr<metafile_picture> picture = region != nullptr ? region_to_metafile(*region) : nullptr;
    if (!picture)
        return std::nullopt;
    return placeable_metafile_bytes(*picture);
}

// Other programs count a poke in the bytes of their code page, one a letter, where UTF-8 may take up to four: so the
// letters are counted, and no further than the limit.
bool fits_in_a_poke(std::string_view utf8_data) {
    std::size_t letters = 0;
    for (std::string_view rest = utf8_data; rest.size() > longest_poke - letters;
         rest.remove_prefix(platform::first_utf8_letter(rest).length)) {
        if (++letters > longest_poke)
            return false;
    }
    return true;
}

bool dde_poke_region(int slot, std::string_view item, std::string_view utf8_data) {
    if (!fits_in_a_poke(utf8_data))
        return false;
    // A paragraph's letters take their nearest forms in the text; the rest is read in Windows-1252.
    const std::string converted = utf8_data.starts_with(text_keyword) ? std::string() : platform::from_utf8(utf8_data);
    const std::string_view data = utf8_data.starts_with(text_keyword) ? utf8_data : converted;
    const transaction_scope transaction(slot);
    if (data.starts_with(command_keyword)) {
        poke_command(data);
        return true;
    }
    const bool is_text = data.starts_with(text_keyword);
    if (!is_text && !data.starts_with(equation_keyword) && !is_pokeable_value_text(data))
        return false;
    region_record* region = find_item(item, find_region_defining);
    if (region == nullptr)
        return false;
    if (!is_text)
        return poke_expression(*region, item, data);
    dde_replace_region_content(
        *region, [&](const box& place) { dde_place_insertion_at_region(place, data.substr(text_keyword.size())); });
    return true;
}

} // namespace solvane
