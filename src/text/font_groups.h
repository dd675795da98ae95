// Rewriting the brace groups of coded text.
//
// The text of a region is kept normalised: no group lies inside another or is empty, and every control word lies in a
// group. A font change can therefore be made group by group, and never reaches the text after it.

#pragma once

#include "text/font_state.h"

#include <string>
#include <string_view>

namespace solvane {

struct normalised_text {
    std::string text;
    bool too_deep = false; // some groups were nested beyond the state stack, and may have lost their font
};

[[nodiscard]] normalised_text reapply_text_fonts(std::string_view text);

// Flattens nested groups and drops empty ones, piece by piece. Started where a normalised text is in `state` and has
// no group open without a character in it yet, it gives what flattening the whole text would give from there on.
class group_flattener {
public:
    explicit group_flattener(const rtf_stack& state = {}) : stack_(state) {}

    void add(std::string_view text);

    [[nodiscard]] const rtf_stack& state() const { return stack_; }
    // A group is open that has no character yet; it vanishes if none comes.
    [[nodiscard]] bool holds_back() const { return !pending_.empty(); }
    // Some control word stood outside every group, where normalised text has none.
    [[nodiscard]] bool codes_outside_groups() const { return codes_outside_groups_; }

    // What has been written, with a group left open as it is; or closed, as at the end of a text.
    [[nodiscard]] normalised_text take();
    [[nodiscard]] normalised_text finish();

private:
    // Groups are written one after another, each held back until its first character.
    void open(const std::string& codes);
    void add_code(std::string_view code);
    void add_character(std::string_view bytes);
    void close();

    rtf_stack stack_;
    std::string text_;
    std::string pending_;
    bool too_deep_ = false;
    bool codes_outside_groups_ = false;
};

// A normalised text with the characters between two offsets changed to what is present in `change`.
[[nodiscard]] std::string change_font_info(std::string_view text, int from, int to, const rtf_font_state& change);

// What takes the place of the selected stretch of such a text for that, where the text before it leaves `state`.
// Flattening the text with it in its place gives `change_font_info`.
[[nodiscard]] std::string restyled_text(std::string_view selected, rtf_stack state, const rtf_font_state& change);

} // namespace solvane
