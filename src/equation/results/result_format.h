// The number format of results: the current document's global settings, and the word that holds a local format.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace solvane {

struct expr_node;

// A local format packed into an evaluation's `wide_value`; 0 stands for the global format. Bits 0-3 precision,
// 4-7 exponential threshold, 8-13 complex tolerance, 14-15 radix, 16 trailing zeros, 17 matrix display.
using result_format = std::uint32_t;

inline constexpr int max_precision = 15;
inline constexpr int max_exponential_threshold = 15;
inline constexpr int max_complex_tolerance = 63;
inline constexpr int max_zero_threshold = 307;

struct result_format_settings {
    char radix = 'd'; // 'd', 'o' or 'h'; a capital gives capital digits and suffix
    int precision = 3;
    int exponential_threshold = 3;
    int complex_tolerance = 10;
    bool trailing_zeros = false;
    bool matrix_display = false; // every matrix inline, never in an output table
    char imaginary_letter = 'i'; // this and the next exist only globally
    int zero_threshold = 15;

    friend bool operator==(const result_format_settings&, const result_format_settings&) = default;
};

// The global format of the current document.
[[nodiscard]] const result_format_settings& numfmt_get_defaults();

// Stores a global format, each value brought into its range.
void numfmt_set_globals(const result_format_settings& settings);

// For switching documents. A default-constructed record holds the defaults.
void numfmt_save_settings(result_format_settings& copy);
void numfmt_restore_settings(const result_format_settings& copy);

// The format in force under a word: its fields, or the global ones for 0.
[[nodiscard]] result_format_settings numfmt_word_fields(result_format word);

// The word for a local format, each value brought into its range.
[[nodiscard]] result_format numfmt_pack(const result_format_settings& settings);

// The word of a `compute` node, which is kept on its result part when it has one.
[[nodiscard]] result_format evaluation_format_word(const expr_node* evaluation);

// The low 16 bits of the word on the nearest `compute` node at or above the node; 0 when there is none.
[[nodiscard]] result_format result_format_word_of(const expr_node* node);

// The format in force for the evaluation that holds the cursor; nothing when the cursor is in none.
[[nodiscard]] std::optional<result_format_settings> get_cursor_format_fields();

// The arguments of the "format" command for a local and for a global format.
[[nodiscard]] std::string local_format_text(const result_format_settings& settings);
[[nodiscard]] std::string global_format_text(const result_format_settings& settings);

[[nodiscard]] bool is_local_format_text(std::string_view text);

// The "format" command: applies a local text to the evaluation at the cursor, any other to the document; repaints.
void numfmt_apply_format_string(std::string_view text);

void numfmt_apply_local(std::string_view text);

// Applies a global line in any of its stored forms, dimension names included, without repainting.
void numfmt_read_global_line(std::string_view text);

// Counts the global lines applied, so that cached result texts know when they are stale.
[[nodiscard]] unsigned format_generation();

} // namespace solvane
