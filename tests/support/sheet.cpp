// Keeps a document's regions, and puts their results into words.
#include "support/sheet.h"

#include "core/base/messages.h"
#include "core/base/text.h"
#include "core/documents/document.h"
#include "core/regions/region_list.h"
#include "core/tree/expr_node.h"
#include "equation/edit/equation_region.h"
#include "equation/syntax/tree_queries.h"
#include "eval/recalc/recalculation.h"
#include "eval/units/unit_systems.h"
#include "eval/values/eval_state.h"
#include "support/formula.h"

#include <algorithm>

namespace solvane::test {
namespace {

// Room for a few regions to be inserted between any two.
constexpr int row_pitch = 64;

std::string number_text(complex_number z, int digits) {
    if (z.im == 0) {
        // Adding 0.0 turns a negative zero into a plain one, which would otherwise print as "-0".
        return format_text("%.*g", digits, z.re + 0.0);
    }
    // A zero real part is left out; else the plus flag writes the sign between the parts, as in
    // "1-2i".
    return z.re == 0 ? format_text("%.*gi", digits, z.im) : format_text("%.*g%+.*gi", digits, z.re, digits, z.im);
}

std::string array_text(const array_value& array, int digits) {
    std::string text;
    for (int row = 0; row < array.rows; ++row) {
        for (int col = 0; col < array.cols; ++col) {
            // A comma goes before every column but the first, a semicolon starts each later row,
            // and the brace comes before the very first element.
            text += col > 0 ? ',' : row > 0 ? ';' : '{';
            text += number_text(array.at(row, col), digits);
        }
    }
    return text + '}';
}

// Each unit brings its own leading blank, so the result can be appended to a number as it is. An
// exponent of 1 is not written: 1 and 2 give " kg m^2".
std::string units_text(const expr_node* node) {
    std::string text;
    int dimension = 0;
    for (const double exponent : node_dimensions(node).exponents) {
        if (exponent != 0) {
            text += ' ' + shown_base_unit(dimension) + (exponent != 1 ? format_text("^%g", exponent) : "");
        }
        // Counts the zero exponents too, as the position is what names the unit.
        ++dimension;
    }
    return text;
}

// The list leans left: each vstack has a later item on its right, and the first item is the node
// that ends the chain. For 0, 1, 4 the walk meets 4, 1, 0, hence the reversal. A single value
// counts as a list of one.
std::vector<complex_number> list_values(const expr_node* list) {
    std::vector<complex_number> values;
    for (; list->is(node_kind::vstack); list = list->left) {
        values.push_back(list->right->value->entry.scalar());
    }
    values.push_back(list->value->entry.scalar());
    std::ranges::reverse(values);
    return values;
}

// The result part or the result list, if the equation has one.
const expr_node* result_of(const eqn_region* equation) {
    const expr_node* top = equation_top_expression(equation);
    const bool has_result = top->is(node_kind::compute) && equation->flags.calculated;
    return has_result ? top->right : nullptr;
}

} // namespace

sheet::sheet(std::string_view regions) : document_(new_document_slot(false)) {
    // This state is shared and outlives a sheet, so a stop left from before is cleared.
    eval_state.stopped = false;
    append(regions);
}

sheet::~sheet() {
    // The regions go first, while the document's slot is still in use; the slot is given up last.
    free_region_list(document_);
    select_document(no_document);
    document_at(document_).in_use = false;
}

eqn_region* sheet::place(int row, std::string_view formula) {
    expr_node* top = parse_formula(formula);
    // The region is made without data because the equation needs it to exist; the two are linked
    // afterwards.
    region_record* region = add_region(document_, {row, 0, row, 0, row, 0}, region_type::equation, nullptr);
    eqn_region* added = new_equation_region(region, top);
    region->data = added;
    return added;
}

void sheet::append(std::string_view regions) {
    const dependent_marking_batch batch;
    for (const std::string_view formula : split_text(regions, '|')) {
        if (!trim_blanks(formula).empty()) {
            // Rows go 64, 128, 192 and so on; empty pieces between bars take no row.
            const int last_row = equations_.empty() ? 0 : equations_.back()->region->bounds.anchor_row;
            equations_.push_back(place(last_row + row_pitch, formula));
            mark_dependent_regions(equations_.back());
        }
    }
}

// The new row lies halfway: 96 between 64 and 128, or 32 above a first region at 64. Each further
// insertion at the same place halves the gap, so only a few fit. The region is counted from 1; 0
// does not mean the last one here.
void sheet::insert_above(int region, std::string_view formula) {
    const int row_above = region > 1 ? equation(region - 1)->region->bounds.anchor_row : 0;
    eqn_region* added = place((row_above + equation(region)->region->bounds.anchor_row) / 2, formula);
    equations_.insert(equations_.begin() + (region - 1), added);
    mark_dependent_regions(added);
}

void sheet::replace(int region, std::string_view formula) {
    eqn_region* edited = equation(region);
    recalc_region_now(edited);
    // Only the right side of the root is exchanged, so a definition keeps its name. Dependents are
    // marked after this, from the new tree.
    replace_node(edited->root->right, parse_formula(formula));
    mark_dependent_regions(edited);
}

void sheet::remove(int region) {
    region_record* record = equation(region)->region;
    // Dependents are marked while the region and its tree still exist; only then is it dropped
    // from the list, unlinked and freed. As in insert_above, 0 is not accepted as the last region.
    mark_dependent_regions(equation(region));
    equations_.erase(equations_.begin() + (region - 1));
    rcbl_unlink(record);
    free_region_record(record);
}

eqn_region* sheet::equation(int region) const {
    // Region 0 becomes size(), the last one. A number out of range throws, as does 0 on an empty
    // sheet.
    return equations_.at(static_cast<std::size_t>((region == 0 ? size() : region) - 1));
}

void sheet::calculate(int region) const {
    recalculate_document_from(equation(region));
}

std::string sheet::shown(int region, int digits) const {
    calculate(region);
    const expr_node* top = equation_top_expression(equation(region));
    // An error sits above the top expression, and its node holds the number of the message. It is
    // looked for before any result.
    if (is_error_kind(top->parent->kind)) {
        return message_text(static_cast<message>(top->parent->small_value));
    }
    const expr_node* result = result_of(equation(region));
    if (result == nullptr) {
        return {};
    }
    if (result->is(node_kind::ovalue)) {
        const value_entry& value = result->value->entry;
        // The node on the right may hold a factor for the units shown: a value of 5 with factor 2
        // is shown as 2.5. An array is written undivided.
        const double factor = result->right->value != nullptr ? result->right->value->entry.re : 1;
        const complex_number in_units{value.re / factor, value.im / factor};
        return (value.is_array() ? array_text(value.array, digits) : number_text(in_units, digits)) +
               units_text(result);
    }
    std::string text;
    for (const complex_number value : list_values(result)) {
        text += (text.empty() ? "" : ", ") + number_text(value, digits);
    }
    // The units are taken from the whole expression and written once, after the last number.
    return text + units_text(top);
}

// These are the stored numbers, not divided by the factor that shown() applies.
std::vector<complex_number> sheet::values(int region) const {
    calculate(region);
    const expr_node* result = result_of(equation(region));
    if (result == nullptr) {
        return {};
    }
    if (result->is(node_kind::vstack) || !result->value->entry.is_array()) {
        return list_values(result);
    }
    const array_value& array = result->value->entry.array;
    std::vector<complex_number> elements;
    for (int i = 0; i < array.size(); ++i) {
        // With two rows, i from 0 to 3 reads (0,0), (1,0), (0,1), (1,1).
        elements.push_back(array.at(i % array.rows, i / array.rows));
    }
    return elements;
}

std::string evaluate(std::string_view regions, int digits) {
    return sheet(regions).shown(0, digits);
}

} // namespace solvane::test
