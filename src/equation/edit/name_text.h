// Measuring and drawing a name in the current font. A backslash marks the next character as Greek.
#pragma once

#include "graphics/draw/draw_text.h"

#include <algorithm>
#include <string_view>

namespace solvane {

struct expr_node;

// Makes current, for a scope, the font and the size in which a name was laid out.
class name_font_scope {
public:
    explicit name_font_scope(const expr_node& name);
    ~name_font_scope();
    name_font_scope(const name_font_scope&) = delete;
    name_font_scope& operator=(const name_font_scope&) = delete;

private:
    font_scope font_;
    bool reduced_;
    bool unzoomed_;
};

struct name_metrics {
    int height = 0;
    int ascent = 0;
    int descent = 0;
};

[[nodiscard]] int name_text_width(std::string_view text);
// Draws at the current text position, which advances. Gives the width.
int draw_name_text(std::string_view text);
[[nodiscard]] name_metrics name_text_metrics(std::string_view text);
// The width of the first `count` bytes.
[[nodiscard]] int prefix_width(int count, std::string_view text);
// The index of the character boundary nearest to x.
[[nodiscard]] int caret_index_for_x(int x, std::string_view text);

// The columns, from the left end, where a name's glyphs leave ink: from `left` up to, not including, `right`.
struct ink_span {
    int left = 0;
    int right = 0;

    [[nodiscard]] bool empty() const { return right <= left; }
    // The same columns, counted from `column` to the left of them.
    [[nodiscard]] ink_span moved_by(int column) const { return {left + column, right + column}; }
    // The columns of both; an empty span adds none.
    [[nodiscard]] ink_span joined(ink_span other) const {
        if (other.empty())
            return *this;
        return empty() ? other : ink_span{std::min(left, other.left), std::max(right, other.right)};
    }
};

[[nodiscard]] ink_span name_text_ink(std::string_view text);
// The first column, from the name's left, of a caret bar of that width at the boundary before the character at
// `index`: across the boundary between two characters, beside the last one after it, and in both cases moved clear of
// the ink on either side where the glyphs leave room, since a slanted letter reaches past its width. The character at
// `unshown`, such as the mark before a name's suffix, keeps its room but leaves no ink.
[[nodiscard]] int caret_bar_column(int index, std::string_view text, int bar_width,
                                   std::size_t unshown = std::string_view::npos);

// The same before the first character and after the last, measured once.
struct caret_ends {
    int first = 0;
    int last = 0;
};

[[nodiscard]] caret_ends caret_bar_ends(std::string_view text, int bar_width);

} // namespace solvane
