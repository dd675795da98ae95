// The LZSS decoder, and the encoder with the search tree that finds its matches. Which match is chosen is part of
// the format: the same text always gives the same bytes.

#include "core/base/lzss.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace solvane {
namespace {

// Packs text into literals and back references, and unpacks it again. The encoder slides a window
// over the text one byte at a time: it removes the string whose cell is about to be overwritten,
// stores the new byte, and enters the string at the current cell into a search tree, which also
// reports the match. An item is written only when the current cell reaches the end of the previous
// item. The decoder rebuilds the same window from what it delivers, so both must start with zeroed
// cells and write from the same first position.
constexpr int position_bits = 12;
constexpr int length_bits = 4;
constexpr int byte_bits = 8;
constexpr int window_size = 1 << position_bits;
constexpr int end_position = 0;
constexpr int first_position = 1;
constexpr int shortest_match = 2;
constexpr int look_ahead = 17;
// Strings are compared over 17 cells, but a written match covers at most 16, so the encoder puts 0
// to 14 in the length field. The decoder accepts 15 as well.
constexpr int longest_written_match = look_ahead - 1;

constexpr int wrap(int position) {
    // The mask works because the window size is a power of two: 4096 becomes 0.
    return position & (window_size - 1);
}

using window_cells = std::array<unsigned char, window_size>;

class bit_reader {
public:
    explicit bit_reader(std::string_view bytes) : bytes_(bytes) {}

    std::optional<int> read(int count) {
        for (; held_ < count; held_ += byte_bits) {
            if (bytes_.empty())
                return std::nullopt;
            // At most 11 bits are held when a 12-bit field needs another byte, so 19 bits are the
            // most in use. Older ones drift upwards and are masked off on reading.
            bits_ = bits_ << byte_bits | static_cast<unsigned char>(bytes_.front());
            bytes_.remove_prefix(1);
        }
        held_ -= count;
        return static_cast<int>(bits_ >> held_ & ((1U << count) - 1));
    }

private:
    std::string_view bytes_;
    unsigned bits_ = 0;
    int held_ = 0;
};

class bit_writer {
public:
    // The value must fit in count bits, since nothing masks it. Writing 1 in one bit and then 0x41
    // in eight gives the byte 0xA0 and leaves a single 1 bit waiting.
    void write(int value, int count) {
        bits_ = bits_ << count | static_cast<unsigned>(value);
        for (held_ += count; held_ >= byte_bits; held_ -= byte_bits)
            bytes_ += static_cast<char>(bits_ >> (held_ - byte_bits));
    }

    // Fills the last byte with zero bits and moves the text out, so it is called once, at the end.
    std::string finish() {
        if (held_ > 0)
            write(0, byte_bits - held_);
        return std::move(bytes_);
    }

private:
    std::string bytes_;
    unsigned bits_ = 0;
    int held_ = 0;
};

struct match {
    int length = 0;
    int position = 0;
};

// A binary search tree of the strings that start at each cell of the window.
class string_tree {
public:
    explicit string_tree(const window_cells& window) : window_(window) {}

    // Adds the string at `cell`, and gives the longest match met on the way down.
    match lzss_insert_node(int cell) {
        match best;
        // Cell 0 doubles as the null link and as the end code, so its string is never entered. An
        // item that starts there is written as a literal.
        if (cell == none)
            return best;
        int parent = header;
        int* link = &nodes_[header].larger;
        while (*link != none) {
            parent = *link;
            const int length = common_length(cell, parent);
            // Of equal lengths the one met last, deeper in the tree, wins. Using > here would
            // change the bytes that are written.
            if (length >= best.length)
                best = {length, parent};
            if (length == look_ahead) {
                // The two strings agree in all 17 cells, so the new cell takes over the old one's
                // place. The tree thus holds no duplicates, and keeps the cell that stays in the
                // window longer.
                lzss_tree_replace(parent, cell);
                return best;
            }
            const bool is_larger = window_[wrap(cell + length)] > window_[wrap(parent + length)];
            link = is_larger ? &nodes_[parent].larger : &nodes_[parent].smaller;
        }
        *link = cell;
        nodes_[cell] = {parent, none, none};
        return best;
    }

    void lzss_delete_node(int cell) {
        const node gone = nodes_[cell];
        // The entry at 0 must be refused by number, because contracting a node without children
        // writes a parent into it. A node whose parent is none is not in the tree.
        if (cell == none || gone.parent == none)
            return;
        if (gone.larger == none || gone.smaller == none) {
            lzss_tree_contract(cell, gone.larger == none ? gone.smaller : gone.larger);
            return;
        }
        const int heir = lzss_tree_predecessor(cell);
        // The predecessor has no larger child, so this call goes no deeper. It must come before
        // the replacement, which copies the links of the cell: if the heir is its direct child,
        // those links change here.
        lzss_delete_node(heir);
        lzss_tree_replace(cell, heir);
    }

private:
    static constexpr int none = 0;
    static constexpr int header = window_size; // its larger child is the root

    struct node {
        int parent = none;
        int smaller = none;
        int larger = none;
    };

    [[nodiscard]] int common_length(int a, int b) const {
        int length = 0;
        while (length < look_ahead && window_[wrap(a + length)] == window_[wrap(b + length)])
            ++length;
        return length;
    }

    [[nodiscard]] int lzss_tree_predecessor(int cell) const {
        cell = nodes_[cell].smaller;
        while (nodes_[cell].larger != none)
            cell = nodes_[cell].larger;
        return cell;
    }

    void lzss_tree_contract(int cell, int child) {
        // The child may be none; its parent is then written to entry 0, where it does no harm.
        node& parent = nodes_[nodes_[cell].parent];
        (parent.larger == cell ? parent.larger : parent.smaller) = child;
        nodes_[child].parent = nodes_[cell].parent;
        nodes_[cell].parent = none;
    }

    void lzss_tree_replace(int cell, int heir) {
        nodes_[heir] = nodes_[cell];
        nodes_[nodes_[heir].smaller].parent = heir;
        nodes_[nodes_[heir].larger].parent = heir;
        lzss_tree_contract(cell, heir);
    }

    const window_cells& window_;
    // One entry more than the window has cells, for the header. With the header as parent, the
    // root needs no special case.
    std::array<node, window_size + 1> nodes_{};
};

class encoder {
public:
    std::string encode(std::string_view text) {
        // The encoder runs one look-ahead behind its input.
        const std::string_view primed = text.substr(0, longest_written_match);
        std::ranges::copy(primed, window_.begin() + first_position);
        for (std::size_t index = 0; index < text.size(); ++index) {
            const int incoming = wrap(current_ + look_ahead);
            // Strings that start in the 16 cells before this one were removed in earlier steps, so
            // after this no string in the tree reaches into the cell that is overwritten next.
            tree_.lzss_delete_node(incoming);
            if (index + longest_written_match < text.size())
                window_[incoming] = text[index + longest_written_match];
            // Near the end of the text the window still holds old bytes past the last one, so a
            // match is cut to the bytes that remain.
            advance(static_cast<int>(std::min<std::size_t>(longest_written_match, text.size() - index)));
        }
        bits_.write(0, 1);
        bits_.write(end_position, position_bits);
        return bits_.finish();
    }

private:
    void advance(int longest) {
        current_ = wrap(current_ + 1);
        // Cells inside a match are entered too, so that later matches can start there; only the
        // writing is skipped.
        const match found = tree_.lzss_insert_node(current_);
        if (current_ != next_)
            return;
        const int length = std::min(found.length, longest);
        if (length < shortest_match) {
            bits_.write(1, 1);
            bits_.write(window_[current_], byte_bits);
            next_ = wrap(next_ + 1);
            return;
        }
        // The text "aaaa" becomes a literal a and then a match at position 1 of length 3, stored
        // as 1.
        bits_.write(0, 1);
        bits_.write(found.position, position_bits);
        bits_.write(length - shortest_match, length_bits);
        next_ = wrap(next_ + length);
    }

    window_cells window_{};
    string_tree tree_{window_};
    bit_writer bits_;
    int current_ = 0;
    int next_ = first_position;
};

} // namespace

std::string lzss_encode(std::string_view text) {
    // The window and the tree nodes take some 50 KB, which is why the encoder is kept off the
    // stack.
    return std::make_unique<encoder>()->encode(text);
}

lzss_text lzss_decode(std::string_view packed) {
    lzss_text result;
    window_cells window{};
    int write_position = first_position;
    const auto deliver = [&](int byte) {
        window[write_position] = static_cast<unsigned char>(byte);
        write_position = wrap(write_position + 1);
        result.text += static_cast<char>(byte);
    };

    bit_reader bits(packed);
    while (const std::optional<int> is_literal = bits.read(1)) {
        const std::optional<int> field = bits.read(*is_literal ? byte_bits : position_bits);
        if (!field)
            break;
        if (*is_literal) {
            deliver(*field);
            continue;
        }
        // Decided before the length is read, because the end code has none: the read that follows
        // may find only padding, or run out of bits.
        result.complete = *field == end_position;
        const std::optional<int> length = bits.read(length_bits);
        if (result.complete || !length)
            break;
        // Copied byte by byte, because a match may reach into the cells that it is writing:
        // position 1 with length 3 repeats a single byte when writing starts at cell 2.
        for (int offset = 0; offset < *length + shortest_match; ++offset)
            deliver(window[wrap(*field + offset)]);
    }
    return result;
}

} // namespace solvane
