// Find and Replace: the walk over the regions, and over the names of an equation.
#include "equation/edit/find.h"

#include "core/base/messages.h"
#include "core/base/scoped_value.h"
#include "core/documents/document.h"
#include "core/documents/repaint.h"
#include "core/regions/active_region.h"
#include "core/regions/region_list.h"
#include "equation/edit/cursor_queries.h"
#include "equation/edit/equation_region.h"
#include "equation/edit/keys.h"
#include "equation/edit/name_search.h"
#include "equation/edit/name_text.h"
#include "equation/layout/layout.h"
#include "equation/syntax/name_editing.h"
#include "equation/syntax/tree_queries.h"
#include "equation/syntax/tree_shapes.h"
#include "eval/recalc/recalculation.h"
#include "eval/values/value_storage.h"
#include "resources/message.h"
#include "text/text_editor.h"

#include <utility>
#include <vector>

namespace solvane {

namespace {

struct search {
    // A view into the text given to findit, valid only while that call runs; what must last longer
    // is copied into the last match.
    std::string_view wanted;
    bool backward = false;
};

struct equation_match {
    expr_node* name = nullptr;
    name_match span;
};

// The last match in an equation. Its node may have gone since, so it is only ever compared with the cursor.
struct found_name {
    const expr_node* found_str_TREE = nullptr;
    std::string text;
    name_match span;
};

// Outlives a single search: Replace, and the next Find, use it to tell whether the cursor still
// stands where the last match left it.
found_name found;

search parse_search(std::string_view text) {
    // A leading sign gives the direction only if something follows it. "-abc" looks backward for
    // "abc", "+-x" looks forward for "-x", and a lone "-" is itself the text to find.
    const bool has_direction = text.size() > 1 && (text.front() == '+' || text.front() == '-');
    return {has_direction ? text.substr(1) : text, has_direction && text.front() == '-'};
}

bool cursor_on_last_match() {
    // The address is compared first and the text is then read through the cursor, not through the
    // remembered pointer. Comparing the text rules out a name that was edited since the match.
    return cursor_has_caret() && cursor_node() == found.found_str_TREE && cursor_node()->text == found.text;
}

// ---- Equations

// Automatic limits and the hidden places of a plot are not searched.
bool is_searched(const eqn_region& equation, const expr_node* node) {
    return node->is(node_kind::name) && !node->flags.copy_keep && boxes_overlap(node->layout_box, equation.box);
}

// Where in a name the search starts; for a point outside it, at the end that leaves all of it to search.
int start_in_name(const expr_node* name, sheet_point point, bool backward) {
    if (name == cursor_node() && cursor_on_last_match())
        return eqn_editor.eqn_caret_index;
    if (!point_in_box(point.row, point.column, name->layout_box))
        return backward ? static_cast<int>(name->text.size()) : 0;
    // Widths depend on the name's font, which must be in force while pixels are turned into an
    // index.
    const name_font_scope font(*name);
    // The added pixel undoes the one taken off in move_to_match: a caret 12 pixels into the name
    // is shown at 11, and 11 plus 1 gives 12 again.
    return caret_index_for_x(point.column - name->layout_box.left + 1, name->text);
}

// `point` is relative to the region's anchor; without one the whole equation is searched.
std::optional<equation_match> find_in_equation(eqn_region& equation, std::optional<sheet_point> point,
                                               const search& what) {
    // The box tests below compare with a point relative to the region's anchor, so the boxes must
    // be brought to that frame first.
    make_boxes_absolute(&equation);
    expr_node* start = nullptr;
    // The last match wins over the geometry, as the point may lie a little off the name it belongs
    // to.
    if (point && eqn_editor.edited_equation == &equation && cursor_on_last_match())
        start = cursor_node();
    else if (point)
        start = node_at_point(equation.root, point->row, point->column, 0).node;
    // Without a usable start the walk begins at the outermost leaf, leftmost going forward and
    // rightmost going backward, so that the whole expression lies ahead of it.
    expr_node* node = !is_above_expression(start) ? start
                                                  : outermost_descendant(what.backward ? side::right : side::left,
                                                                         equation_top_expression(&equation));
    for (; node != nullptr; node = what.backward ? prev_in_order(node) : next_in_order(node)) {
        if (!is_searched(equation, node))
            continue;
        const int whole = what.backward ? static_cast<int>(node->text.size()) : 0;
        // Only the first name is searched in part. The point can be read here because start is set
        // only when there is one, and node is not null inside the loop.
        const int from = node == start ? start_in_name(node, *point, what.backward) : whole;
        if (const std::optional<name_match> span = find_in_name(node->text, what.wanted, from, what.backward))
            return equation_match{node, *span};
    }
    return std::nullopt;
}

// The crosshair goes to the place, which begins the editing there; the caret is then set exactly.
void move_to_match(eqn_region& equation, expr_node* name, int caret) {
    make_boxes_absolute(&equation);
    // The region's anchor lies in the document and the name's in the region, so their sum is the
    // place in the document.
    sheet_point place = anchor_point(equation.region->bounds) + anchor_point(name->layout_box);
    {
        const name_font_scope font(*name);
        // One pixel short of the caret, to stay within the name when the caret is at its right
        // end, but not left of its start.
        place.column += std::max(prefix_width(caret, name->text) - 1, 0);
    }
    move_cursor_to_point(place.row, place.column);
    // The move may not have opened this equation; in that case its cursor must not be touched.
    if (eqn_editor.edited_equation != &equation)
        return;
    select_node(name);
    // Selecting may settle on another node, and the caret index makes sense only for this name's
    // text.
    if (cursor_node() == name)
        set_caret_index(caret);
    redisplay_equation(&equation);
}

bool replacement_fits(const expr_node* name, name_match span, std::string_view replacement) {
    // Counts the length after the change: 3 of 8 characters replaced by 5 give 10, which fits a
    // limit of 10 exactly.
    if (name->text.size() - (span.end - span.start) + replacement.size() <= max_name_length)
        return true;
    show_error_message(message::name_too_long);
    return false;
}

// Gives the index after the replacement.
int replace_in_name(expr_node* name, name_match span, std::string_view replacement) {
    name->text.replace(span.start, span.end - span.start, replacement);
    // The stored value belongs to the old name and must not outlive it.
    drop_node_value(name);
    // A span starting at 2 with a replacement of 3 characters gives 5, the first index after the
    // new text.
    return span.start + static_cast<int>(replacement.size());
}

void eqn_replace(std::string_view replacement) {
    // Opening the change is the last test, so a refused replacement leaves nothing begun that
    // would have to be finished.
    if (!cursor_on_last_match() || !is_valid_replacement(replacement) ||
        !replacement_fits(cursor_node(), found.span, replacement) || !begin_change())
        return;
    eqn_region& equation = *eqn_editor.edited_equation;
    expr_node* name = cursor_node();
    // The caret index is taken now but used only after the change is finished, when the name has
    // its new width.
    const int caret = replace_in_name(name, found.span, replacement);
    eqn_finish_changed();
    move_to_match(equation, name, caret);
    // An empty match at the caret: the next search goes on from there, and nothing is left to replace.
    found = {name, name->text, {caret, caret}};
}

// Results are left alone, since they are about to be calculated again. False when a replacement was refused.
bool replace_all_in_equation(eqn_region& equation, std::string_view wanted, std::string_view replacement) {
    if (!is_valid_replacement(replacement))
        return !find_in_equation(equation, std::nullopt, {wanted});
    make_boxes_absolute(&equation);
    bool changed = false;
    for (expr_node* node = leftmost_descendant(equation_top_expression(&equation)); node != nullptr;
         node = next_in_order(node)) {
        if (!is_searched(equation, node))
            continue;
        std::optional<name_match> span = find_in_name(node->text, wanted, 0, false);
        // Names with a match under such a stack are the results that are left alone.
        if (span && find_ancestor_of_kind(node, node_kind::vstack) != nullptr)
            continue;
        // The replacing is done in the loop's step, after the body has checked the length and
        // marked the equation. The search resumes behind the new text, so changing "a" to "aa" in
        // "ab" gives "aab" and goes on at index 2 without finding its own output.
        for (; span; span = find_in_name(node->text, wanted, replace_in_name(node, *span, replacement), false)) {
            if (!replacement_fits(node, *span, replacement))
                return false;
            // The exchange lets this through once for each equation, just before its first name
            // changes, so an equation without a match is not marked at all.
            if (!std::exchange(changed, true)) {
                mark_equation_changed_again(&equation, node);
                mark_dependent_regions(&equation);
            }
        }
    }
    return true;
}

// ---- Text regions

void move_to_text_point(const region_record& region, text_point point) {
    move_cursor_to_point(region.bounds.anchor_row + point.row, region.bounds.left + point.column);
}

text_point text_corner(const region_record& region, bool backward) {
    const box& bounds = region.bounds;
    if (backward)
        return {bounds.bottom - bounds.anchor_row, bounds.right - bounds.left};
    // Relative to the anchor row, so the row is negative when the top lies above it: a top of 80
    // and an anchor of 92 give -12.
    return {bounds.top - bounds.anchor_row, 0};
}

void replace_all_in_text(region_record& region, std::string_view wanted, std::string_view replacement) {
    for (std::optional<text_point> from = text_corner(region, false); from;) {
        const std::optional<text_point> match = find_text_in_region(region.data.text(), *from, false, wanted);
        if (!match)
            break;
        // The replacement works at the caret and is not told which region is meant, so the caret
        // has to be on the match first.
        move_to_text_point(region, *match);
        // Gives the place behind the new text, where the next search starts; no place ends the
        // loop.
        from = txt_replace(wanted, replacement);
    }
    end_region_editing();
}

// ---- The document

region_record* first_region_to_search(sheet_point start, bool backward) {
    // While a region is being edited the search starts there, wherever the crosshair is.
    if (editing.active_region != nullptr)
        return editing.active_region;
    const auto lies_ahead = [&](const box& bounds) {
        if (backward)
            return bounds.top < start.row || (bounds.top == start.row && bounds.left <= start.column);
        // Going forward a region counts by its lower right corner, going backward by its upper
        // left one, so a region around the crosshair is included either way. From row 100, column
        // 50, a region ending at row 100, column 40 is already behind.
        return bounds.bottom > start.row || (bounds.bottom == start.row && bounds.right >= start.column);
    };
    region_record* region = backward ? rcbl_last_record(this_document) : rcbl_first_record(this_document);
    while (region != nullptr && !lies_ahead(region->bounds))
        region = backward ? region->prev : region->next;
    return region;
}

bool find_in_region(region_record& region, std::optional<sheet_point> point, const search& what) {
    if (eqn_region* equation = region.data.equation()) {
        const std::optional<equation_match> match = find_in_equation(*equation, point, what);
        if (match) {
            // The text and the span are copied with the address, since cursor_on_last_match needs
            // them to recognise the name later.
            found = {match->name, match->name->text, match->span};
            // The caret goes to the far side of the match in the direction of the search, so that
            // repeating the search does not find the same place again.
            move_to_match(*equation, match->name, what.backward ? match->span.start : match->span.end);
        }
        return match.has_value();
    }
    const text_point from = point ? text_point{point->row, point->column} : text_corner(region, what.backward);
    const std::optional<text_point> match = find_text_in_region(region.data.text(), from, what.backward, what.wanted);
    if (match) {
        move_to_text_point(region, *match);
        set_marks_for_found_text();
    }
    return match.has_value();
}

// Where the search starts in the region, relative to its anchor; none for the whole region. In the region being
// edited it goes on from the caret, or the cursor, after the last match: a repaint puts the crosshair back on the grid,
// which can take it past a match at the right end of a line and out of the region's box.
std::optional<sheet_point> start_in_region(const region_record& region, sheet_point cross) {
    // An equation being edited falls through to the last line, even if the crosshair has left its
    // box; only other regions are tested against the box.
    if (&region == editing.active_region) {
        if (const std::optional<text_point> caret = edited_text_caret())
            return sheet_point{caret->row, caret->column};
    } else if (!point_in_box(cross.row, cross.column, region.bounds)) {
        return std::nullopt;
    }
    return cross - anchor_point(region.bounds);
}

void find_next(const search& what) {
    const sheet_point start = document_at().cross;
    for (region_record* region = first_region_to_search(start, what.backward); region != nullptr;) {
        // The neighbour is read before the region is searched and its editing ended, so the walk
        // does not depend on what happens to the region.
        region_record* const following = what.backward ? region->prev : region->next;
        const std::optional<sheet_point> from = start_in_region(*region, start);
        rcbl_seek(this_document, region);
        if (find_in_region(*region, from, what))
            return;
        // Also keeps start_in_region from taking a later region for the one being edited. Running
        // off the end of the list gives the message, as the search does not wrap around.
        end_region_editing();
        region = following;
    }
    show_error_message(message::not_found);
}

void replace_current_match(const search& what, std::string_view replacement) {
    region_record* region = editing.active_region;
    if (region_type_of(region) == region_type::equation) {
        // An empty span means that nothing has been found yet or that the match was already
        // replaced, so a repeated Replace does nothing.
        if (found.span.start != found.span.end)
            eqn_replace(replacement);
    } else if (region != nullptr && find_text_from_point(region->data.text(), what.backward, what.wanted)) {
        if (const std::optional<text_point> end = txt_replace(what.wanted, replacement))
            move_to_text_point(*region, *end);
    }
}

void replace_everywhere(std::string_view wanted, std::string_view replacement) {
    end_region_editing();
    {
        // Declared before the manual mode, so it ends after it: the usual mode is back when the
        // single pass flags the dependents, and the repaint comes after both.
        const dependent_marking_batch batch;
        const scoped_value manual(manual_mode_flag(), true);
        for (region_record* region = rcbl_first_record(this_document); region != nullptr;) {
            // The loop moves on before the region is changed, so it no longer needs the current
            // record to find the next.
            region_record& current = *std::exchange(region, region->next);
            rcbl_seek(this_document, &current);
            if (current.data.text() != nullptr)
                replace_all_in_text(current, wanted, replacement);
            else if (!replace_all_in_equation(*current.data.equation(), wanted, replacement))
                break;
        }
    }
    repaint_current_document();
}

} // namespace

void findit(std::string_view text, std::optional<std::string_view> replacement, bool replace_all) {
    const search what = parse_search(text);
    if (rcbl_is_empty(this_document) || what.wanted.empty())
        show_error_message(message::not_found);
    else if (!replacement)
        find_next(what);
    else if (replace_all)
        replace_everywhere(what.wanted, *replacement);
    else
        replace_current_match(what, *replacement);
}

std::string get_selection_str() {
    if (editing.active_region_type == region_type::text)
        return get_text_selection_string();
    return cursor_on_name() ? copy_name_without_markers(cursor_node()->text) : std::string();
}

bool found_text_before_caret(std::string_view text) {
    const search what = parse_search(text);
    // Rules out a direction sign with nothing after it, and also a single character given without
    // a sign.
    if (text.size() < 2)
        return false;
    if (editing.active_region_type == region_type::text)
        return find_text_from_point(editing.active_region_data.text(), what.backward, what.wanted).has_value();
    if (!cursor_on_last_match())
        return false;
    // The test above requires a caret, so the index is not negative and can serve as a length.
    const std::string_view before = get_cursor_text().substr(0, eqn_editor.eqn_caret_index);
    return found.span.start != found.span.end &&
           (before.ends_with(what.wanted) || copy_name_without_markers(before).ends_with(what.wanted));
}

} // namespace solvane
