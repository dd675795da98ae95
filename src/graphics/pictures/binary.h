// Little-endian numbers in picture files.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace solvane {

// Reading past the end gives zeros and is remembered, so that one check can follow a run of fields.
class binary_reader {
public:
    explicit binary_reader(std::string_view bytes) : rest_(bytes) {}

    [[nodiscard]] bool overrun() const { return overrun_; }
    [[nodiscard]] std::string_view rest() const { return rest_; }

    std::string_view take(std::size_t count) {
        overrun_ = overrun_ || count > rest_.size();
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::uint8_t u8() { return static_cast<std::uint8_t>(number(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(number(2)); }
    std::int16_t s16() { return static_cast<std::int16_t>(number(2)); }
    std::uint32_t u32() { return number(4); }
    std::int32_t s32() { return static_cast<std::int32_t>(number(4)); }

private:
    std::uint32_t number(std::size_t size) {
        std::uint32_t value = 0;
        int shift = 0;
        for (const unsigned char byte : take(size)) {
            value |= std::uint32_t{byte} << shift;
            shift += 8;
        }
        return value;
    }

    std::string_view rest_;
    bool overrun_ = false;
};

inline void put_u16(std::string& bytes, std::uint32_t value) {
    bytes += static_cast<char>(value);
    bytes += static_cast<char>(value >> 8);
}

// A value beyond 16 bits becomes the nearest that fits.
inline void put_s16(std::string& bytes, int value) {
    put_u16(bytes, static_cast<std::uint32_t>(std::clamp<int>(value, INT16_MIN, INT16_MAX)));
}

inline void put_u32(std::string& bytes, std::uint32_t value) {
    put_u16(bytes, value);
    put_u16(bytes, value >> 16);
}

} // namespace solvane
