// Measuring and drawing a name with its suffix.
#include "equation/layout/names.h"

#include "core/documents/draw_origin.h"
#include "core/tree/expr_node.h"
#include "equation/edit/name_text.h"
#include "equation/layout/layout.h"
#include "equation/layout/layout_rules.h"
#include "equation/syntax/name_editing.h"
#include "eval/values/names.h"
#include "graphics/draw/draw_text.h"

#include <algorithm>
#include <string_view>

namespace solvane {

namespace {

constexpr char subscript_mark = '.';
constexpr char superscript_mark = '`';

// The views point into the node's own text, so they hold only while that text is unchanged.
// caret_bar_column_of also relies on this when it turns the mark back into an index.
struct name_parts {
    std::string_view main;
    std::string_view mark; // not shown, but it keeps its room so that the caret can stand on either side of it
    std::string_view suffix;

    // In thirds of the main part's height.
    [[nodiscard]] int drop() const { return mark.empty() ? 0 : mark.front() == subscript_mark ? 1 : -1; }

    // Measured in the current font, so the name's own font must be selected before this is called,
    // as each caller here does.
    [[nodiscard]] int suffix_column() const { return name_text_width(main) + text_width(mark); }
};

// The imaginary unit is typed with a 1 before it, which shows only while its equation is edited.
bool shows_as_imaginary_unit(const expr_node& name) {
    return layout_state.inactive_drawing && (name.text == "1i" || name.text == "1j");
}

name_parts split_name(const expr_node& name) {
    const std::string_view text = name.text;
    // The leading 1 is cut from what is measured as well as from what is drawn. The cut depends on
    // layout_state, so the same node can split differently when that flag changes.
    if (shows_as_imaginary_unit(name))
        return {text.substr(1), {}, {}};
    // Text that is not a name operand stays whole, so a period in it starts no suffix.
    if (!is_name_operand(&name))
        return {text, {}, {}};
    // The earlier of the two marks splits the name: "a.b`c" has the suffix "b`c". With neither
    // mark both searches give npos, the largest value, and the main part is the whole text.
    const std::size_t mark = std::min(text.find(subscript_mark), text.find(superscript_mark));
    name_parts parts{text.substr(0, mark), {}, {}};
    if (parts.main.ends_with(greek_marker))
        parts.main.remove_suffix(1);
    if (mark != std::string_view::npos) {
        parts.mark = text.substr(mark, 1);
        parts.suffix = text.substr(mark + 1);
    }
    return parts;
}

void draw_name_at(int row, int column, std::string_view text) {
    move_to_at_origin(row, column);
    draw_name_text(text);
}

} // namespace

void layout_name_leaf(const node_context& at) {
    const font_scope own_font(name_font(&at.node));
    const name_parts parts = split_name(at.node);
    // An empty main part is measured as a space, so that the box still gets a line's height.
    const name_metrics font = name_text_metrics(parts.main.empty() ? " " : parts.main);
    const int width =
        parts.mark.empty() ? name_text_width(parts.main) : parts.suffix_column() + name_text_width(parts.suffix);
    // With a font height of 16 the drop is 5 for a period and -5 for a backquote. The first adds 5
    // rows to the box's bottom and the second adds 5 at its top.
    const int drop = parts.drop() * (font.height / 3);
    // The right edge is the last column inside the box: a name 20 pixels wide ends at 19. An empty
    // name ends at 0, not -1.
    at.node.layout_box =
        centred_box(-font.ascent + std::min(drop, 0), font.descent + std::max(drop, 0), std::max(width - 1, 0));
}

caret_reach caret_reach_of(const expr_node& name, int bar_width) {
    // Shown without its 1, the imaginary unit is not being edited.
    if (shows_as_imaginary_unit(name))
        return {};
    const name_font_scope font(name);
    const caret_ends ends = caret_bar_ends(name.text, bar_width);
    const int last_column = name.layout_box.right - name.layout_box.left;
    // With a last column of 19, a bar 2 wide that starts at column 20 covers 20 and 21, so it
    // reaches 20 + 2 - 1 - 19 = 2 columns past the box.
    return {-ends.first, ends.last + bar_width - 1 - last_column};
}

int caret_bar_column_of(const expr_node& name, int index, int bar_width) {
    const name_font_scope font(name);
    const name_parts parts = split_name(name);
    const std::size_t mark =
        parts.mark.empty() ? std::string_view::npos : static_cast<std::size_t>(parts.mark.data() - name.text.data());
    return caret_bar_column(index, name.text, bar_width, mark);
}

ink_overhang ink_overhang_of(const expr_node& name) {
    const name_font_scope font(name);
    const name_parts parts = split_name(name);
    const ink_span ink = name_text_ink(parts.main).joined(name_text_ink(parts.suffix).moved_by(parts.suffix_column()));
    if (ink.empty())
        return {};
    const int last_column = name.layout_box.right - name.layout_box.left;
    // The ink's right end is exclusive, hence the 1 taken off. Ink that stops short of the box's
    // edge counts as no overhang, not a negative one.
    return {std::max(0, -ink.left), std::max(0, ink.right - 1 - last_column)};
}

std::optional<int> name_ink_start(const expr_node& name) {
    const name_font_scope font(name);
    const ink_span ink = name_text_ink(split_name(name).main);
    // The box's left is added, so this is a column in the layout's frame, unlike the caret columns
    // above, which count from the name's left.
    return ink.empty() ? std::nullopt : std::optional<int>(name.layout_box.left + ink.left);
}

void draw_name_leaf(const expr_node& name) {
    const font_scope own_font(name_font(&name));
    const box& place = name.layout_box;
    const name_parts parts = split_name(name);
    draw_name_at(place.anchor_row, place.left, parts.main);
    if (!parts.suffix.empty()) {
        const int drop = parts.drop() * (name_text_metrics(parts.main).height / 3);
        draw_name_at(place.anchor_row + drop, place.left + parts.suffix_column(), parts.suffix);
    }
}

} // namespace solvane
