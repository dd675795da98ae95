// A bitmap picture inside a worksheet file: two header lines, then its colour table and run-length encoded rows as
// packed text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace solvane {

class stream;
struct bitmap_picture;

// True on success.
[[nodiscard]] bool write_dib_record(stream& output, const bitmap_picture& picture);

// A new picture, or null when the record is unsound. The version of the file being read decides the headers' form.
[[nodiscard]] bitmap_picture* read_dib_record(stream& input);

// 'y' and pairs of count and byte; or, for a row that would not shrink, 'n' and the row.
[[nodiscard]] std::string rle_encode_row(std::string_view row);
// Nothing when the data does not fill the row.
[[nodiscard]] std::optional<std::string> rle_decode_row(std::string_view encoded, std::size_t row_size);

} // namespace solvane
