// The header or footer of a document's printed pages, and the field codes in its texts:
// |F file name, |P page number, |D date, |T time, |N line break.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace solvane {

enum class page_part { header, footer };
enum class text_place { left, centre, right };

inline constexpr std::array<text_place, 3> text_places{text_place::left, text_place::centre, text_place::right};

class header_footer {
public:
    explicit header_footer(page_part part) : part_(part) {}

    [[nodiscard]] bool is_footer() const { return part_ == page_part::footer; }
    [[nodiscard]] bool enabled() const { return enabled_; }
    void set_enabled(bool enabled) { enabled_ = enabled; }

    // An empty text is an absent one. Setting a text may raise the line count, and never lowers it.
    [[nodiscard]] const std::string& text(text_place place) const;
    void set_text(text_place place, std::string_view text);
    void clear_texts();

    [[nodiscard]] int line_count() const { return line_count_; }
    void set_line_count(int count) { line_count_ = count; }

    // Enabled, and with something to print.
    [[nodiscard]] bool is_printed() const;

    bool operator==(const header_footer&) const = default;

private:
    page_part part_;
    bool enabled_ = true;
    int line_count_ = 1;
    std::array<std::string, 3> texts_;
};

// What the field codes stand for on one page.
struct header_footer_fields {
    std::string file_name;
    int page = 0;
    std::string date;
    std::string time;
};

[[nodiscard]] std::vector<std::string> expand_header_footer_fields(std::string_view text,
                                                                   const header_footer_fields& fields);

// False for a control character, a '^', or a '|' that starts no field code.
[[nodiscard]] bool header_footer_text_valid(std::string_view text);

// The ten fields of the header_footer command and settings record.
[[nodiscard]] std::string format_header_footer_line(const header_footer& header, const header_footer& footer);

// Reads that form into the two objects. Fields that are missing leave their settings as they were.
void parse_header_footer_line(std::string_view line, header_footer& header, header_footer& footer);

} // namespace solvane
