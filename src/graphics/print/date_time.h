// The date and time that headers and footers print, in the user's regional forms.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace solvane {

struct intl_time_formats {
    char time_separator = ':';
    bool twelve_hours = false;
    bool leading_zero = true; // of the hour
    std::string short_date = "M/d/yy";
};

[[nodiscard]] std::string format_intl_time(const intl_time_formats& formats, const std::tm& when);
[[nodiscard]] std::string format_intl_date(std::string_view short_date, const std::tm& when);

// The settings are read at their first use, and again after a reset.
const intl_time_formats& read_intl_time_formats();
void reset_intl_time_formats();

// Takes the present moment for the two texts.
void update_print_date_time();
[[nodiscard]] const std::string& print_time_text();
[[nodiscard]] const std::string& print_date_text();

} // namespace solvane
