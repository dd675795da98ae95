// Display lines with a gap and a pending shift.

#include "text/line_table.h"

#include <algorithm>

namespace solvane {
namespace {

// The gap grows by at least this part of the lines, so that a text that grows line by line seldom moves them all.
constexpr int gap_growth_divisor = 8;
// Matters for short texts: an eighth of 40 lines is 5, so 16 are added instead.
constexpr int least_gap_growth = 16;

} // namespace

line_table::line_table(std::vector<display_line> lines) : items_(std::move(lines)) {
    if (items_.empty())
        items_.emplace_back();
    for (std::size_t index = 0; index < items_.size(); ++index) {
        display_line& line = items_[index];
        // With the default ascent of 10 and descent of 2, the baselines are 0, 13 and 26.
        line.baseline = index == 0 ? 0 : items_[index - 1].bottom() + 1 + line.extent.ascent;
        count_width(line.extent.width, 1);
    }
}

display_line line_table::operator[](int index) const {
    display_line line = items_[place_of(index)];
    if (index >= pending_from_)
        add_shift(line, pending_, 1);
    return line;
}

void line_table::replace(int first, int count, std::span<const display_line> lines, text_shift shift) {
    const int end = first + count;
    // From here on the lines above `end` hold their true places, and those from `end` on share one
    // shift, to which this edit's own can be added.
    move_pending_shift_to(end);
    const bool has_rest = end < size();
    const int old_rest_baseline = has_rest ? (*this)[end].baseline : 0;
    const int rest_ascent = has_rest ? items_[place_of(end)].extent.ascent : 0;
    bool at_top = first == 0;
    int bottom_above = at_top ? 0 : (*this)[first - 1].bottom();
    const auto baseline_for = [&](int ascent) { return at_top ? 0 : bottom_above + 1 + ascent; };

    for (int index = first; index < end; ++index)
        count_width(items_[place_of(index)].extent.width, -1);
    move_gap_to(end);
    // The old lines now lie directly before the gap, so moving its start back to `first` swallows
    // them without copying.
    gap_ = first;
    gap_length_ += count;
    // This may reallocate the array, so `lines` must not point into it.
    open_gap(static_cast<int>(lines.size()));
    for (const display_line& line : lines) {
        display_line& placed = items_[gap_++] = line;
        --gap_length_;
        placed.baseline = baseline_for(placed.extent.ascent);
        bottom_above = placed.bottom();
        at_top = false;
        count_width(placed.extent.width, 1);
    }

    // Without lines after the edit the shift applies to none. A line that later joins the held
    // part first has it subtracted.
    pending_from_ = gap_;
    pending_.offset += shift.offset;
    pending_.characters += shift.characters;
    if (has_rest)
        pending_.row += baseline_for(rest_ascent) - old_rest_baseline;
}

bool operator==(const line_table& one, const line_table& other) {
    return one.size() == other.size() && std::equal(one.begin(), one.end(), other.begin());
}

void line_table::add_shift(display_line& line, const line_shift& shift, int sign) const {
    line.start += sign * shift.offset;
    line.characters_before += sign * shift.characters;
    line.baseline += sign * shift.row;
}

// The lines before `index` take the shift into their own places, and those from `index` on hold it.
void line_table::move_pending_shift_to(int index) {
    if (pending_ == line_shift{})
        pending_from_ = index;
    for (; pending_from_ < index; ++pending_from_)
        add_shift(items_[place_of(pending_from_)], pending_, 1);
    // Subtracting here balances the addition in operator[], so the line reads as before.
    for (; pending_from_ > index; --pending_from_)
        add_shift(items_[place_of(pending_from_ - 1)], pending_, -1);
}

void line_table::move_gap_to(int index) {
    const auto at = [this](int place) { return items_.begin() + place; };
    // The source and target ranges may overlap, so the direction of the copy depends on which way
    // the gap moves.
    if (index < gap_)
        std::move_backward(at(index), at(gap_), at(gap_ + gap_length_));
    else
        std::move(at(gap_ + gap_length_), at(index + gap_length_), at(gap_));
    gap_ = index;
}

void line_table::open_gap(int length) {
    if (gap_length_ >= length)
        return;
    // With 400 lines and no gap, room for one line adds 50 places, and the next 49 insertions at
    // that spot move nothing.
    const int added = std::max({length - gap_length_, size() / gap_growth_divisor, least_gap_growth});
    items_.insert(items_.begin() + gap_, added, display_line{});
    gap_length_ += added;
}

void line_table::count_width(int width, int change) {
    const auto counted = widths_.try_emplace(width, 0).first;
    counted->second += change;
    // A width with no lines left must go, since widest() takes the largest key without looking at
    // its count.
    if (counted->second == 0)
        widths_.erase(counted);
}

} // namespace solvane
