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
        : text_(text), available_(available), state_(state), line_{.start = start, .extent = {}, .state = state} {}

    // The line is empty, with text left over, when not even one character fits.
    display_line wrap_line() {
        while (take_piece()) {
        }
        return line_;
    }

private:
    // False once the line is complete.
    bool take_piece() {
        const int start = forward_skip_rtf_code(text_, line_.end());
        if (start == length_of(text_)) {
            take_rest_of_text();
            return false;
        }
        apply_rtf_codes_to_font(state_, text_.substr(line_.end(), start - line_.end()));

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
        note_last_blank(start, run.characters);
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

    // A word that goes on in another font may yet have to move to the next line.
    void note_last_blank(int start, std::string_view characters) {
        const int blank = last_blank_in(characters);
        if (blank < 0)
            return;
        const display_line so_far = line_;
        extend_line(start + blank + 1, run_width(characters.substr(0, blank + 1)));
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
    std::optional<display_line> at_last_blank_;
};

// Yields the lines of a block's text one by one, from the start of a given line.
class line_source {
public:
    line_source(text_block& block, const display_line& first)
        : block_(block), start_(first.start), state_(first.state) {}

    [[nodiscard]] bool finished() const { return finished_; }
    [[nodiscard]] bool stands_at(int start, const rtf_stack& state) const { return start_ == start && state_ == state; }

    display_line next() {
        const std::string_view text = block_.text;
        display_line line = line_breaker(text, start_, state_, block_.wrap_width).wrap_line();
        while (line.length == 0 && start_ < length_of(text)) {
            block_.wrap_width += widening_step;
            line = line_breaker(text, start_, state_, block_.wrap_width).wrap_line();
        }
        const std::string_view taken = text.substr(start_, line.length);
        state_.process_rtf_codes(taken);
        start_ = line.end();
        // After a final paragraph end there is one more line, for the caret to stand in.
        finished_ = start_ == length_of(text) && !taken.ends_with(paragraph_end);
        return line;
    }

private:
    text_block& block_;
    int start_;
    rtf_stack state_;
    bool finished_ = false;
};

void stack_lines(std::vector<display_line>& lines) {
    lines.front().baseline = 0;
    for (std::size_t index = 1; index < lines.size(); ++index)
        lines[index].baseline = lines[index - 1].bottom() + 1 + lines[index].extent.ascent;
}

// Where two texts differ: from `start` up to `old_end` in the old one, which has grown by `growth`.
struct text_change {
    int start = 0;
    int old_end = 0;
    int growth = 0;
};

text_change compare_texts(std::string_view before, std::string_view after) {
    const int growth = length_of(after) - length_of(before);
    const int start = static_cast<int>(std::ranges::mismatch(before, after).in1 - before.begin());
    const auto tail = std::mismatch(before.rbegin(), before.rend() - start, after.rbegin(), after.rend() - start).first;
    return {start, static_cast<int>(before.rend() - tail), growth};
}

// A line may take back the start of the next, and looks one piece ahead.
int first_line_affected(const text_block& block, int offset) {
    int line = std::max(position_of_offset(block, offset).line - 1, 0);
    while (line > 0 && block.lines[line].start > offset - longest_piece)
        --line;
    return std::max(line - 1, 0);
}

// Wraps from line `first` until a line past the change starts as it did before, and keeps the old lines from there.
// Returns the number of the last line that was wrapped.
int rewrap_changed_lines(text_block& block, const std::vector<display_line>& old_lines, int first, text_change change) {
    block.lines.assign(old_lines.begin(), old_lines.begin() + first);
    line_source source(block, old_lines[first]);
    auto kept = old_lines.begin() + first;
    do {
        block.lines.push_back(source.next());
        const int resume_at = std::max(block.lines.back().end() - change.growth, change.old_end + 1);
        kept = std::find_if(kept, old_lines.end(), [&](const display_line& line) { return line.start >= resume_at; });
    } while (!source.finished() &&
             (kept == old_lines.end() || !source.stands_at(kept->start + change.growth, kept->state)));

    const int last = text_line_count(block) - 1;
    for (; !source.finished() && kept != old_lines.end(); ++kept) {
        block.lines.push_back(*kept);
        block.lines.back().start += change.growth;
    }
    stack_lines(block.lines);
    return last;
}

} // namespace

void wrap(text_block& block) {
    const font_scope outer_font(font_tag::text);
    if (block.text.empty()) {
        block.lines = {display_line{}};
        return;
    }
    // The lines above one that widens the region must be wrapped again.
    for (int width = 0; std::exchange(width, block.wrap_width) != block.wrap_width;) {
        block.lines.clear();
        for (line_source source(block, {}); !source.finished();)
            block.lines.push_back(source.next());
    }
    stack_lines(block.lines);
}

row_range set_block_text(text_block& block, std::string text) {
    const font_scope outer_font(font_tag::text);
    const std::vector<display_line> old_lines = block.lines;
    const int old_width = block.wrap_width;
    const text_change change = compare_texts(block.text, text);
    int first = first_line_affected(block, change.start);
    block.text = std::move(text);

    const int last = rewrap_changed_lines(block, old_lines, first, change);
    const bool whole = block.text.empty() || block.wrap_width != old_width;
    if (whole)
        wrap(block);
    const int old_bottom = old_lines.back().bottom();
    const int new_bottom = block.lines.back().bottom();
    if (whole)
        return {std::min(old_lines.front().top(), block.lines.front().top()), std::max(old_bottom, new_bottom)};

    const int comparable = std::min(last, static_cast<int>(old_lines.size()) - 1);
    while (first < comparable && block.lines[first] == old_lines[first] && block.lines[first].end() < change.start)
        ++first;
    return {std::min(old_lines[first].top(), block.lines[first].top()),
            old_bottom == new_bottom ? block.lines[last].bottom() : std::max(old_bottom, new_bottom)};
}

} // namespace solvane
