// The display lines of a text, kept so that an edit costs what the lines that it changes cost.
//
// Each line knows its place in the whole text: its offset, the number of characters before it and its baseline. An
// edit moves every line after it, and moving them one by one would cost as much as the whole text. So the lines after
// the last edit hold a shift that is still to be added, and the next edit adds it only to the lines between the two
// places. The array likewise keeps a gap where the last edit was, so that lines come and go without moving the rest.

#pragma once

#include "text/font_state.h"

#include <cstddef>
#include <iterator>
#include <map>
#include <span>
#include <vector>

namespace solvane {

// Relative to the line's own baseline.
struct line_box {
    int ascent = 0;
    int descent = 0;
    int width = 0;

    friend bool operator==(const line_box&, const line_box&) = default;
};

inline constexpr line_box empty_text_box{.ascent = 10, .descent = 2};

struct display_line {
    int start = 0; // offset into the text
    int length = 0;
    int characters_before = 0; // codes do not count
    bool hyphenated = false;   // broken inside a word
    line_box extent = empty_text_box;
    int baseline = 0;
    rtf_stack state; // at the start

    [[nodiscard]] int end() const { return start + length; }
    [[nodiscard]] int top() const { return baseline - extent.ascent; }
    [[nodiscard]] int bottom() const { return baseline + extent.descent; }

    friend bool operator==(const display_line&, const display_line&) = default;
};

// How far the lines after an edit have moved in the text.
struct text_shift {
    int offset = 0;
    int characters = 0;
};

// Lines are stacked without gaps, each one pixel row below the bottom of the line above; the first baseline is row 0.
class line_table {
public:
    line_table() : line_table(std::vector<display_line>{{}}) {}
    // Never empty: `lines` holds at least one. Their baselines are set here.
    explicit line_table(std::vector<display_line> lines);

    [[nodiscard]] int size() const { return static_cast<int>(items_.size()) - gap_length_; }
    [[nodiscard]] display_line operator[](int index) const;
    [[nodiscard]] display_line front() const { return (*this)[0]; }
    [[nodiscard]] display_line back() const { return (*this)[size() - 1]; }

    // Yields the lines by value, as `operator[]` does.
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = display_line;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = display_line;

        const_iterator(const line_table& table, int index) : table_(&table), index_(index) {}
        display_line operator*() const { return (*table_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) { return {*table_, index_++}; }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;

    private:
        const line_table* table_;
        int index_;
    };

    [[nodiscard]] const_iterator begin() const { return {*this, 0}; }
    [[nodiscard]] const_iterator end() const { return {*this, size()}; }

    // The largest width of a line.
    [[nodiscard]] int widest() const { return widths_.empty() ? 0 : widths_.rbegin()->first; }

    // Puts `lines` in the place of `count` lines from `first`, stacks them, and moves the lines after them in the text
    // by `shift` and down by as much as the new lines are higher than the old ones.
    void replace(int first, int count, std::span<const display_line> lines, text_shift shift);

    friend bool operator==(const line_table& one, const line_table& other);

private:
    // What is still to be added to the lines from `pending_from_` on.
    struct line_shift {
        int offset = 0;
        int characters = 0;
        int row = 0;

        friend bool operator==(const line_shift&, const line_shift&) = default;
    };

    [[nodiscard]] int place_of(int index) const { return index < gap_ ? index : index + gap_length_; }
    void add_shift(display_line& line, const line_shift& shift, int sign) const;
    void move_pending_shift_to(int index);
    void move_gap_to(int index);
    void open_gap(int length);
    void count_width(int width, int change);

    std::vector<display_line> items_;
    int gap_ = 0; // the index before which the gap lies
    int gap_length_ = 0;
    int pending_from_ = 0;
    line_shift pending_;
    std::map<int, int> widths_; // how many lines have each width
};

} // namespace solvane
