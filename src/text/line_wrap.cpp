// Line wrapping.

#include "text/line_wrap.h"

#include "core/base/text.h"
#include "graphics/draw/draw_text.h"
#include "text/coded_text.h"
#include "text/text_block.h"
#include "text/text_runs.h"

#include <algorithm>
#include <utility>

namespace solvane {
namespace {

// The text is measured in pieces of at most this many bytes, which is thus also how far a line looks past its end.
constexpr int longest_piece = 512;

// A piece that long without a blank is no word, and is broken after this many bytes.
constexpr int endless_word_fragment = 10;

constexpr int widening_step = 10;

int last_blank_in(std::string_view characters) {
    const auto blank = std::find_if(characters.rbegin(), characters.rend(), is_blank);
    return static_cast<int>(characters.rend() - blank) - 1;
}

// The largest count from 0 to `most` that passes a test which, once failed, fails for all larger ones.
template <typename Test>
int most_that_fit(int most, Test fits) {
    int low = 0;
    while (low < most) {
        const int middle = (low + most + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            most = middle - 1;
    }
    return low;
}

// Finds the end of one line.
class line_breaker {
public:
    line_breaker(std::string_view text, int start, const rtf_stack& state, int available)
        : text_(text), available_(available), state_(state), line_{.start = start, .extent = {}, .state = state},
          applied_to_(start) {}

    // The line is empty, with text left over, when not even one character fits.
    display_line wrap_line() {
        while (take_piece()) {
        }
        return line_;
    }

    // The codes from the line's start up to here are applied to `state()`; only characters follow up to the end
    // of the last piece measured.
    [[nodiscard]] int applied_to() const { return applied_to_; }
    [[nodiscard]] const rtf_stack& state() const { return state_; }

private:
    // False once the line is complete.
    bool take_piece() {
        const int start = forward_skip_rtf_code(text_, line_.end());
        if (start == length_of(text_)) {
            take_rest_of_text();
            return false;
        }
        apply_rtf_codes_to_font(state_, text_.substr(line_.end(), start - line_.end()));
        applied_to_ = start;

        text_run run = run_at(text_, start, longest_piece);
        if (run.length == longest_piece) {
            const int blank = last_blank_in(run.characters);
            if (blank < 1) {
                break_endless_word(start, run.characters);
                return false;
            }
            run = {run.characters.substr(0, blank + 1), blank + 1};
        }
        return fit_run(start, run);
    }

    bool fit_run(int start, const text_run& run) {
        // A paragraph end takes the room of a blank, and like a blank it may hang over the edge.
        const int end = start + run.length;
        const bool ends_paragraph = text_.substr(end).starts_with(paragraph_end);
        const int width = run_width(run.characters);
        if (width > room()) {
            break_piece(start, run.characters);
            return false;
        }
        if (ends_paragraph) {
            extend_line(end + 1, width + run_width(" "));
            return false;
        }
        note_last_blank(start, run.characters, width);
        extend_line(end, width);
        return room() > 0 || !is_blank(run.characters.back());
    }

    void take_rest_of_text() {
        if (line_.length == 0) {
            select_text_font(state_.get_current_font_info());
            extend_line_metrics(line_.extent);
        }
        line_.length = length_of(text_) - line_.start;
    }

    void break_endless_word(int start, std::string_view characters) {
        const std::string_view fragment = characters.substr(0, endless_word_fragment);
        const int width = run_width(fragment) + run_width("-");
        if (width > room()) {
            break_piece(start, fragment);
            return;
        }
        extend_line(start + endless_word_fragment, width);
        line_.hyphenated = true;
    }

    // For characters that do not fit as a whole.
    void break_piece(int start, std::string_view characters) {
        const auto width_of = [&](int count) { return run_width(characters.substr(0, count)); };
        const int fitting =
            most_that_fit(length_of(characters) - 1, [&](int count) { return width_of(count) <= room(); });
        if (const int blank = last_blank_in(characters.substr(0, fitting + 1)); blank >= 0) {
            extend_line(start + blank + 1, width_of(blank) + run_width(" "));
        } else if (at_last_blank_) {
            line_ = *at_last_blank_;
        } else if (line_.length == 0) {
            const int hyphen = run_width("-");
            const int kept = most_that_fit(fitting, [&](int count) { return width_of(count) + hyphen <= room(); });
            if (kept > 0)
                extend_line(start + kept, width_of(kept) + hyphen);
            line_.hyphenated = true;
        }
    }

    // A word that goes on in another font may yet have to move to the next line. Characters that end with their
    // last blank, as most runs between the codes of a formatted text do, are as wide as measured already.
    void note_last_blank(int start, std::string_view characters, int width) {
        const int blank = last_blank_in(characters);
        if (blank < 0)
            return;
        const display_line so_far = line_;
        const bool whole = blank + 1 == length_of(characters);
        extend_line(start + blank + 1, whole ? width : run_width(characters.substr(0, blank + 1)));
        at_last_blank_ = std::exchange(line_, so_far);
    }

    void extend_line(int end, int added_width) {
        line_.length = end - line_.start;
        line_.extent.width += added_width;
        extend_line_metrics(line_.extent);
    }

    void extend_line_metrics(line_box& extent) const {
        const int shift = baseline_shift(state_.get_current_font_info());
        extent.ascent = std::max(extent.ascent, font_ascent() - std::min(shift, 0));
        extent.descent = std::max(extent.descent, font_descent() + std::max(shift, 0));
    }

    [[nodiscard]] int room() const { return available_ - line_.extent.width; }

    std::string_view text_;
    int available_;
    rtf_stack state_;
    display_line line_;
    int applied_to_;
    std::optional<display_line> at_last_blank_;
};

// Yields the lines of a block's text one by one, from the start of a given line.
class line_source {
public:
    line_source(text_block& block, const display_line& first)
        : block_(block), start_(first.start), characters_(first.characters_before), state_(first.state) {}

    [[nodiscard]] bool finished() const { return finished_; }
    [[nodiscard]] bool stands_at(int start, const rtf_stack& state) const { return start_ == start && state_ == state; }
    [[nodiscard]] int characters() const { return characters_; }

    display_line next() {
        const std::string_view text = block_.text;
        line_breaker breaker(text, start_, state_, block_.wrap_width);
        display_line line = breaker.wrap_line();
        while (line.length == 0 && start_ < length_of(text)) {
            block_.wrap_width += widening_step;
            breaker = line_breaker(text, start_, state_, block_.wrap_width);
            line = breaker.wrap_line();
        }
        line.characters_before = characters_;
        const std::string_view taken = text.substr(start_, line.length);
        // The breaker has applied the codes that it read, mostly all of the line's: they are not applied again. A
        // line that went back to its last blank may end before them.
        int applied = 0;
        if (breaker.applied_to() - start_ <= line.length) {
            state_ = breaker.state();
            applied = breaker.applied_to() - start_;
        }
        for (int offset = 0; offset < length_of(taken);) {
            const coded_item item = item_at(taken, offset);
            if (!item.is_code())
                ++characters_;
            else if (offset >= applied)
                state_.apply(item.bytes);
            offset += item.size();
        }
        start_ = line.end();
        // After a final paragraph end there is one more line, for the caret to stand in.
        finished_ = start_ == length_of(text) && !taken.ends_with(paragraph_end);
        return line;
    }

private:
    text_block& block_;
    int start_;
    int characters_;
    rtf_stack state_;
    bool finished_ = false;
};

bool ends_paragraph(const text_block& block, int line) {
    return text_tbl_line(block, line).ends_with(paragraph_end);
}

// A line may take back the start of the next, and looks one piece ahead; but it stops at its paragraph's end.
int first_line_affected(const text_block& block, int offset) {
    const int changed = position_of_offset(block, offset).line;
    int first = std::max(changed - 1, 0);
    while (first > 0 && block.lines[first].start > offset - longest_piece)
        --first;
    first = std::max(first - 1, 0);
    for (int line = changed; line > first; --line) {
        if (ends_paragraph(block, line - 1))
            return line;
    }
    return first;
}

// Where two texts differ: from `start` up to `old_end` in the old one, which has grown by `growth`.
struct text_change {
    int start = 0;
    int old_end = 0;
    int growth = 0;
};

// The lines that take the place of old ones, from `first` on.
struct rewrapped_lines {
    int first = 0;
    int replaced = 0;
    std::vector<display_line> lines;
    text_shift shift; // of the old lines after them
};

// Wraps from line `first` until a line past the change starts as it did before; the old lines from there stay.
rewrapped_lines rewrap_changed_lines(text_block& block, int first, text_change change) {
    const line_table& old_lines = block.lines;
    rewrapped_lines wrapped{.first = first};
    line_source source(block, old_lines[first]);
    int kept = first;
    do {
        wrapped.lines.push_back(source.next());
        const int resume_at = std::max(wrapped.lines.back().end() - change.growth, change.old_end + 1);
        while (kept < old_lines.size() && old_lines[kept].start < resume_at)
            ++kept;
    } while (!source.finished() && (kept == old_lines.size() ||
                                    !source.stands_at(old_lines[kept].start + change.growth, old_lines[kept].state)));

    if (source.finished())
        kept = old_lines.size();
    wrapped.replaced = kept - first;
    if (kept < old_lines.size())
        wrapped.shift = {change.growth, source.characters() - old_lines[kept].characters_before};
    return wrapped;
}

// Where two stretches of text that start at `at` differ: from `start` up to `old_end` in the old one.
text_change compare_texts(std::string_view before, std::string_view after, int at) {
    const int growth = length_of(after) - length_of(before);
    const int start = static_cast<int>(std::ranges::mismatch(before, after).in1 - before.begin());
    const auto tail = std::mismatch(before.rbegin(), before.rend() - start, after.rbegin(), after.rend() - start).first;
    return {at + start, at + static_cast<int>(before.rend() - tail), growth};
}

// The old lines at the places of the new ones, as far as there were old lines.
std::vector<display_line> lines_to_compare(const text_block& block, const rewrapped_lines& wrapped) {
    std::vector<display_line> lines;
    const int end = std::min(wrapped.first + static_cast<int>(wrapped.lines.size()), text_line_count(block));
    for (int line = wrapped.first; line < end; ++line)
        lines.push_back(block.lines[line]);
    return lines;
}

// Up from the first line that differs from the old one at its place, or that holds the change.
row_range changed_rows(const text_block& block, const rewrapped_lines& wrapped,
                       const std::vector<display_line>& old_lines, int old_bottom, int change_start) {
    const int comparable = wrapped.first + static_cast<int>(old_lines.size()) - 1;
    int first = wrapped.first;
    while (first < comparable && block.lines[first] == old_lines[first - wrapped.first] &&
           block.lines[first].end() < change_start)
        ++first;
    const int last = wrapped.first + static_cast<int>(wrapped.lines.size()) - 1;
    const int new_bottom = block.lines.back().bottom();
    return {std::min(old_lines[first - wrapped.first].top(), block.lines[first].top()),
            old_bottom == new_bottom ? block.lines[last].bottom() : std::max(old_bottom, new_bottom)};
}

} // namespace

void wrap(text_block& block) {
    const font_scope outer_font(font_tag::text);
    if (block.text.empty()) {
        block.lines = {};
        return;
    }
    // The lines above one that widens the region must be wrapped again.
    std::vector<display_line> lines;
    for (int width = 0; std::exchange(width, block.wrap_width) != block.wrap_width;) {
        lines.clear();
        for (line_source source(block, {}); !source.finished();)
            lines.push_back(source.next());
    }
    block.lines = line_table(std::move(lines));
}

row_range replace_block_text(text_block& block, int from, int to, std::string_view replacement) {
    const font_scope outer_font(font_tag::text);
    const int old_width = block.wrap_width;
    const int old_top = block.lines.front().top();
    const int old_bottom = block.lines.back().bottom();
    const text_change change = compare_texts(std::string_view(block.text).substr(from, to - from), replacement, from);
    const int first = first_line_affected(block, change.start);
    block.text.replace(from, to - from, replacement);

    const rewrapped_lines wrapped = rewrap_changed_lines(block, first, change);
    if (block.text.empty() || block.wrap_width != old_width) {
        wrap(block);
        return {std::min(old_top, block.lines.front().top()), std::max(old_bottom, block.lines.back().bottom())};
    }
    const std::vector<display_line> old_lines = lines_to_compare(block, wrapped);
    block.lines.replace(wrapped.first, wrapped.replaced, wrapped.lines, wrapped.shift);
    return changed_rows(block, wrapped, old_lines, old_bottom, change.start);
}

row_range set_block_text(text_block& block, std::string text) {
    const text_change change = compare_texts(block.text, text, 0);
    const std::string_view replacement(text.data() + change.start, change.old_end + change.growth - change.start);
    return replace_block_text(block, change.start, change.old_end, replacement);
}

} // namespace solvane
