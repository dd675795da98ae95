// Reading and changing the head of a linked object.

#include "exchange/object_stream.h"

#include <cstdint>

namespace solvane {
namespace {

// Walks the front of an object's bytes once and turns it into an object_link, or patches the
// update mode in place. Both public functions that take an object go through read_link_head, so
// they agree on what counts as a link. Reading leaves the bytes alone; set_link_update overwrites
// four of them at the offset which that walk recorded.
constexpr std::size_t number_size = 4;
constexpr int bits_per_byte = 8;

constexpr std::uint32_t stream_version = 0x0501;
constexpr std::uint32_t static_kind = 0;
constexpr std::uint32_t link_kind = 1;
constexpr std::uint32_t update_always = 0;
constexpr std::uint32_t update_on_request = 2;

// Shifting takes the lowest byte first whatever the host's own byte order, so 0x0501 becomes the
// bytes 01 05 00 00.
std::string number_bytes(std::uint32_t number) {
    std::string bytes;
    for (std::size_t byte = 0; byte < number_size; ++byte)
        bytes += static_cast<char>(number >> (byte * bits_per_byte));
    return bytes;
}

// Once it has run past the end it stays there, and is no longer good.
class head_reader {
public:
    explicit head_reader(std::string_view bytes) : bytes_(bytes) {}

    [[nodiscard]] bool good() const { return good_; }
    [[nodiscard]] std::size_t position() const { return position_; }

    std::uint32_t number() {
        std::uint32_t value = 0;
        int shift = 0;
        for (const char byte : take(number_size)) {
            // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended
            // over the higher bits.
            value |= std::uint32_t{static_cast<unsigned char>(byte)} << shift;
            shift += bits_per_byte;
        }
        return value;
    }

    // The length counts a terminator.
    std::string text() {
        const std::string_view stored = take(number());
        // Without a terminator find gives npos, and the whole stored text is kept.
        return std::string(stored.substr(0, stored.find('\0')));
    }

private:
    std::string_view take(std::size_t count) {
        // position_ stays within the size, so this subtraction cannot wrap, however large a length
        // the bytes claim.
        good_ = good_ && count <= bytes_.size() - position_;
        if (!good_)
            return {};
        position_ += count;
        return bytes_.substr(position_ - count, count);
    }

    std::string_view bytes_;
    std::size_t position_ = 0;
    bool good_ = true;
};

struct link_head {
    object_link link;
    std::optional<std::size_t> update_at; // where the update mode is stored
};

std::optional<link_head> read_link_head(std::string_view object) {
    head_reader reader(object);
    reader.number();
    const bool is_link = reader.number() == link_kind;
    // A braced list is evaluated from left to right, which these three reads rely on to stay in
    // stored order.
    link_head head{{reader.text(), reader.text(), reader.text()}};
    if (!is_link || !reader.good())
        return std::nullopt;

    reader.text();
    reader.number();
    const std::uint32_t update = reader.number();
    if (reader.good())
        head.update_at = reader.position() - number_size;
    // A head that ends before the mode reads as 0 here, so the link stays automatic and has no
    // update_at.
    if (update != update_always)
        head.link.update = update == update_on_request ? link_update::manual : link_update::frozen;
    return head;
}

} // namespace

std::optional<object_link> get_object_link_data(std::string_view object) {
    const std::optional<link_head> head = read_link_head(object);
    return head ? std::optional(head->link) : std::nullopt;
}

void set_link_update(std::string& object, link_update update) {
    const std::optional<link_head> head = read_link_head(object);
    // The new mode is as long as the old one, so nothing after it moves.
    if (head && head->update_at)
        object.replace(*head->update_at, number_size,
                       number_bytes(update == link_update::automatic ? update_always : update_on_request));
}

std::string static_object_data() {
    return number_bytes(stream_version) + number_bytes(static_kind);
}

} // namespace solvane
