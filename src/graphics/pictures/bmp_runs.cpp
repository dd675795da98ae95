// Decoding run-length coded BMP bits: runs of one byte, escapes, and pixels given as they are.
#include "graphics/pictures/bmp_runs.h"

#include "graphics/pictures/binary.h"
#include "graphics/pictures/dib.h"

#include <algorithm>
#include <cstdint>

namespace solvane {

namespace {

// A pair whose count is 0 is an escape. Its second byte says which; from 3 on it is the number of pixels that follow
// as they are, in a whole number of 16-bit words.
constexpr std::uint8_t escape = 0;
constexpr std::uint8_t end_of_line = 0;
constexpr std::uint8_t end_of_bitmap = 1;
constexpr std::uint8_t delta = 2;
constexpr std::size_t literal_alignment = 2;
constexpr std::string_view end_of_bitmap_pair{"\0\1", 2};

// Pixels packed into bytes as a row holds them: the leftmost in the highest bits.
unsigned pixel_of(std::string_view bytes, std::size_t index, int depth) {
    const std::size_t bit = index * depth;
    const auto byte = static_cast<std::uint8_t>(bytes[bit / 8]);
    return byte >> (8 - depth - bit % 8) & ((1U << depth) - 1);
}

// Writes pixels from the bottom left, dropping what falls outside.
class pixel_writer {
public:
    pixel_writer(int width, int height, int depth)
        : width_(width), height_(height), depth_(depth), row_size_(dib_row_size(width, depth)),
          rows_(row_size_ * height, '\0') {}

    [[nodiscard]] bool is_past_top() const { return y_ >= height_; }
    [[nodiscard]] bool is_full() const { return is_past_top() || (y_ == height_ - 1 && x_ == width_); }

    void put(unsigned index) {
        if (x_ < width_ && !is_past_top()) {
            const std::size_t bit = static_cast<std::size_t>(x_) * depth_;
            const int shift = 8 - depth_ - static_cast<int>(bit % 8);
            char& byte = rows_[y_ * row_size_ + bit / 8];
            byte = static_cast<char>((byte & ~(((1U << depth_) - 1) << shift)) | index << shift);
            ++x_;
        }
    }

    void next_line() { move(-x_, 1); }

    void move(int right, int up) {
        x_ = std::min(x_ + right, width_);
        y_ = std::min(y_ + up, height_);
    }

    std::string take_rows() { return std::move(rows_); }

private:
    int width_;
    int height_;
    int depth_;
    std::size_t row_size_;
    std::string rows_;
    int x_ = 0;
    int y_ = 0;
};

// One byte repeated: its pixels in turn, as often as the count says.
void put_run(pixel_writer& out, int count, char value, int depth) {
    const std::string_view byte(&value, 1);
    const int pixels_per_byte = 8 / depth;
    for (int i = 0; i < count; ++i)
        out.put(pixel_of(byte, i % pixels_per_byte, depth));
}

void put_literal(binary_reader& in, pixel_writer& out, int count, int depth) {
    const std::size_t size = (static_cast<std::size_t>(count) * depth + 7) / 8;
    const std::string_view pixels = in.take((size + literal_alignment - 1) / literal_alignment * literal_alignment);
    if (in.overrun())
        return;
    for (int i = 0; i < count; ++i)
        out.put(pixel_of(pixels, i, depth));
}

// False at the end of the bitmap.
bool put_escape(binary_reader& in, pixel_writer& out, std::uint8_t code, int depth) {
    switch (code) {
    case end_of_line: out.next_line(); return true;
    case end_of_bitmap: return false;
    case delta: {
        const std::uint8_t right = in.u8();
        out.move(right, in.u8());
        return true;
    }
    default: put_literal(in, out, code, depth); return true;
    }
}

} // namespace

std::optional<decoded_runs> decode_bmp_runs(std::string_view bytes, int width, int height, int depth) {
    binary_reader in(bytes);
    pixel_writer out(width, height, depth);
    bool more = true;
    while (more && !out.is_past_top() && !(out.is_full() && in.rest().empty())) {
        const std::uint8_t count = in.u8();
        const char value = static_cast<char>(in.u8());
        if (count != escape)
            put_run(out, count, value, depth);
        else
            more = put_escape(in, out, static_cast<std::uint8_t>(value), depth);
        if (in.overrun())
            return std::nullopt;
    }
    // A line's end that closes the top row may still be followed by the bitmap's.
    if (more && in.rest().starts_with(end_of_bitmap_pair))
        in.take(end_of_bitmap_pair.size());
    return decoded_runs{out.take_rows(), bytes.size() - in.rest().size()};
}

} // namespace solvane
