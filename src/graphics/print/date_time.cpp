// Formats the date and time of printing by the regional settings.
#include "graphics/print/date_time.h"

#include "core/base/text.h"
#include "platform/profile.h"

#include <algorithm>
#include <optional>

namespace solvane {
namespace {

// Formats a moment as time and date text by the settings in the system profile, and keeps the two
// printed texts in one file-wide state. The settings are read once and cached there until a reset.
// An update reads the clock once and builds both texts from that moment, while the getters return
// what the last update stored, so they give empty strings before the first one and a reset alone
// does not change them.
constexpr std::string_view intl_section = "Intl";
constexpr int first_tm_year = 1900;

struct print_date_time {
    std::optional<intl_time_formats> formats;
    std::string time_text;
    std::string date_text;
};

print_date_time state;

std::string number_text(int value, bool two_digits) {
    return two_digits ? format_text("%02d", value) : std::to_string(value);
}

} // namespace

std::string format_intl_time(const intl_time_formats& formats, const std::tm& when) {
    // Adding 11 before the remainder makes midnight and noon both 12: hour 0 gives 11 % 12 + 1 =
    // 12, hour 12 gives 23 % 12 + 1 = 12, and hour 13 gives 1.
    const int hour = formats.twelve_hours ? (when.tm_hour + 11) % 12 + 1 : when.tm_hour;
    std::string text = number_text(hour, formats.leading_zero) + formats.time_separator;
    text += number_text(when.tm_min, true);
    if (formats.twelve_hours)
        text += when.tm_hour < 12 ? " AM" : " PM";
    return text;
}

std::string format_intl_date(std::string_view short_date, const std::tm& when) {
    // Only A to Z are made small: other letters of the form are copied as they stand.
    std::string form(short_date);
    std::ranges::transform(form, form.begin(), [](char c) { return is_letter(c) ? to_lower(c) : c; });
    const int year = first_tm_year + when.tm_year;
    std::string text;
    for (std::size_t at = 0; at < form.size();) {
        const char letter = form[at];
        // The last run has no differing letter after it, so min cuts npos to the form's end. For 5
        // March 2024, "M/d/yy" gives 3/5/24 and "dd.MM.yyyy" gives 05.03.2024.
        const std::size_t run = std::min(form.find_first_not_of(letter, at), form.size()) - at;
        if (letter == 'd')
            text += number_text(when.tm_mday, run > 1);
        else if (letter == 'm')
            text += number_text(when.tm_mon + 1, run > 1);
        else if (letter == 'y')
            text += number_text(run > 2 ? year : year % 100, true);
        else
            text.append(run, letter);
        at += run;
    }
    return text;
}

// The reference points into the cache, so it must not be used after a reset.
const intl_time_formats& read_intl_time_formats() {
    if (!state.formats) {
        const platform::profile settings = platform::system_profile();
        intl_time_formats formats;
        if (const std::string separator = settings.text(intl_section, "sTime"); !separator.empty())
            formats.time_separator = separator.front();
        // A value of -1 means the 24-hour clock here but a leading zero below, in line with the
        // defaults of intl_time_formats.
        formats.twelve_hours = settings.number(intl_section, "iTime", -1) == 0;
        formats.leading_zero = settings.number(intl_section, "iTLZero", -1) != 0;
        if (std::string short_date = settings.text(intl_section, "sShortDate"); !short_date.empty())
            formats.short_date = std::move(short_date);
        state.formats = std::move(formats);
    }
    return *state.formats;
}

void reset_intl_time_formats() {
    state.formats.reset();
}

void update_print_date_time() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const intl_time_formats& formats = read_intl_time_formats();
    state.time_text = format_intl_time(formats, local);
    state.date_text = format_intl_date(formats.short_date, local);
}

const std::string& print_time_text() {
    return state.time_text;
}

const std::string& print_date_text() {
    return state.date_text;
}

} // namespace solvane
