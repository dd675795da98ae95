// The code pages that other programs' fonts name, read by the C library's converters, and the nearest held forms of
// letters, from tables made of Unicode's data.
#include "platform/code_pages.h"

#include "platform/encoding.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <iconv.h>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

namespace solvane::platform {
namespace {

enum class letter_kind { nothing, mark, line_end };

struct letter_range {
    char32_t first;
    char32_t last;
    letter_kind kind;
};

struct nearest_form_entry {
    char32_t letter;
    std::uint16_t offset; // of its letters in `nearest_form_letters`
    std::uint8_t length;
    letter_place place;
};

struct composition {
    char32_t letter;
    char32_t mark;
    char32_t composed;
};

#include "platform/code_pages_tables.inc"

// The character sets that name a code page, by the numbers that fonts in documents and pictures give them.
struct character_set_page {
    int character_set;
    int code_page;
};

constexpr int oem_code_page = 437; // of the first PCs, for text that names the PC's own

constexpr character_set_page character_set_pages[] = {
    {0, windows_code_page}, // the Western European set
    {77, 10000},            // Macintosh Roman
    {88, 10029},            // Macintosh Central European
    {89, 10007},            // Macintosh Cyrillic
    {128, 932},             // Japanese
    {129, 949},             // Korean
    {130, 1361},            // Korean, Johab
    {134, 936},             // Simplified Chinese
    {136, 950},             // Traditional Chinese
    {161, 1253},            // Greek
    {162, 1254},            // Turkish
    {163, 1258},            // Vietnamese
    {177, 1255},            // Hebrew
    {178, 1256},            // Arabic
    {186, 1257},            // Baltic
    {204, 1251},            // Cyrillic
    {222, 874},             // Thai
    {238, 1250},            // Central European
    {254, oem_code_page},   // the PC's own
    {255, oem_code_page},   // the PC's own
};

// The C library names most code pages "CP" and their number; these it names otherwise.
struct code_page_name {
    int code_page;
    const char* name;
};

constexpr code_page_name code_page_names[] = {
    {10000, "MACINTOSH"}, {10007, "MAC-CYRILLIC"}, {10029, "MAC-CENTRALEUROPE"},
    {20127, "ASCII"},     {20866, "KOI8-R"},       {21866, "KOI8-U"},
    {51932, "EUC-JP"},    {51949, "EUC-KR"},       {54936, "GB18030"},
    {65001, "UTF-8"},
};

// Code pages 28591 to 28606 are the parts of ISO 8859, in their order.
constexpr int before_iso_8859 = 28590;
constexpr int iso_8859_parts = 16;

constexpr std::size_t byte_values = 256;
constexpr int bits_in_a_byte = 8;

// One converter of a code page into Unicode, reset before each letter: a letter is read whole, and no state that a
// bad byte left can reach the next. Some converters hold a letter back to join it with marks that may follow;
// the reset gives it out.
class converter {
public:
    explicit converter(iconv_t handle) : handle_(handle) {}
    converter(const converter&) = delete;
    converter& operator=(const converter&) = delete;
    ~converter() { iconv_close(handle_); }

    code_page_reading read(std::string_view bytes) {
        if (bytes.size() == 1)
            return read_byte(bytes.front());
        return convert(bytes);
    }

    bool has_lead_bytes() {
        if (!has_lead_bytes_) {
            has_lead_bytes_ = false;
            for (std::size_t byte = 0; byte < byte_values; ++byte)
                *has_lead_bytes_ = *has_lead_bytes_ || read_byte(static_cast<char>(byte)).is == kind::unfinished;
        }
        return *has_lead_bytes_;
    }

private:
    code_page_reading read_byte(char byte) {
        std::optional<code_page_reading>& known = bytes_[static_cast<unsigned char>(byte)];
        if (!known)
            known = convert({&byte, 1});
        return *known;
    }

    code_page_reading convert(std::string_view bytes) {
        if (bytes.empty() || bytes.size() > longest_code_page_letter)
            return {};
        std::array<char, longest_code_page_letter> input{};
        std::ranges::copy(bytes, input.begin());
        std::array<char, longest_code_page_letter * sizeof(char32_t)> output{};
        char* in = input.data();
        std::size_t in_left = bytes.size();
        char* out = output.data();
        std::size_t out_left = output.size();
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        const bool read = iconv(handle_, &in, &in_left, &out, &out_left) != static_cast<std::size_t>(-1);
        const int error = errno;
        iconv(handle_, nullptr, nullptr, &out, &out_left);
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        if (!read && error == EINVAL)
            return {.is = kind::unfinished};
        if (!read || output.size() - out_left < sizeof(char32_t))
            return {};
        char32_t letter = 0;
        for (std::size_t i = 0; i < sizeof(char32_t); ++i)
            letter = letter << bits_in_a_byte | static_cast<unsigned char>(output[i]);
        return {.is = kind::letter, .letter = letter};
    }

    using kind = code_page_reading::kind;

    iconv_t handle_;
    std::array<std::optional<code_page_reading>, byte_values> bytes_;
    std::optional<bool> has_lead_bytes_;
};

// Each converter is opened once, when its code page is first read. Fonts are drawn from more than one thread.
struct converters {
    std::mutex lock;
    std::map<int, std::unique_ptr<converter>> by_code_page; // null for a code page that is not known
};

converters& all_converters() {
    static converters all;
    return all;
}

std::string iconv_name(int code_page) {
    const auto* named = std::ranges::find(code_page_names, code_page, &code_page_name::code_page);
    if (named != std::end(code_page_names))
        return named->name;
    if (const int part = code_page - before_iso_8859; part >= 1 && part <= iso_8859_parts)
        return "ISO-8859-" + std::to_string(part);
    return "CP" + std::to_string(code_page);
}

// Of a code page, under the lock.
converter* converter_of(converters& all, int code_page) {
    const auto [entry, is_new] = all.by_code_page.try_emplace(code_page);
    if (is_new && code_page > 0) {
        const iconv_t handle = iconv_open("UTF-32BE", iconv_name(code_page).c_str());
        if (handle != reinterpret_cast<iconv_t>(-1))
            entry->second = std::make_unique<converter>(handle);
    }
    return entry->second.get();
}

bool is_held(char32_t letter) {
    constexpr char32_t first_control = 0x7F;
    constexpr char32_t last_control = 0x9F;
    if (letter < U' ' || (first_control <= letter && letter <= last_control))
        return false;
    return from_unicode(letter) || symbol_from_unicode(letter);
}

const letter_range* range_of(char32_t letter) {
    const auto* found = std::ranges::lower_bound(letters_without_form, letter, {}, &letter_range::last);
    return found != letters_without_form.end() && found->first <= letter ? found : nullptr;
}

} // namespace

std::optional<int> code_page_of_character_set(int character_set) {
    const auto* found = std::ranges::find(character_set_pages, character_set, &character_set_page::character_set);
    return found != std::end(character_set_pages) ? std::optional(found->code_page) : std::nullopt;
}

bool is_known_code_page(int code_page) {
    if (code_page == windows_code_page)
        return true;
    converters& all = all_converters();
    const std::scoped_lock locked(all.lock);
    return converter_of(all, code_page) != nullptr;
}

bool has_lead_bytes(int code_page) {
    if (code_page == windows_code_page)
        return false;
    converters& all = all_converters();
    const std::scoped_lock locked(all.lock);
    converter* found = converter_of(all, code_page);
    return found != nullptr && found->has_lead_bytes();
}

code_page_reading read_code_page_letter(int code_page, std::string_view bytes) {
    if (code_page == windows_code_page && bytes.size() == 1)
        return {.is = code_page_reading::kind::letter, .letter = to_unicode(bytes.front())};
    converters& all = all_converters();
    const std::scoped_lock locked(all.lock);
    converter* found = converter_of(all, code_page);
    return found != nullptr ? found->read(bytes) : code_page_reading{};
}

std::optional<char32_t> code_page_letter(int code_page, char byte) {
    const code_page_reading reading = read_code_page_letter(code_page, {&byte, 1});
    return reading.is == code_page_reading::kind::letter ? std::optional(reading.letter) : std::nullopt;
}

std::optional<nearest_form> nearest_held_form(char32_t letter) {
    if (is_held(letter))
        return nearest_form{.letters = {letter}};
    if (const letter_range* range = range_of(letter)) {
        switch (range->kind) {
        case letter_kind::nothing: return nearest_form{.is = nearest_form::kind::nothing};
        case letter_kind::line_end: return nearest_form{.is = nearest_form::kind::line_end};
        case letter_kind::mark: return std::nullopt;
        }
    }
    const auto* found = std::ranges::lower_bound(nearest_forms, letter, {}, &nearest_form_entry::letter);
    if (found == nearest_forms.end() || found->letter != letter)
        return std::nullopt;
    return nearest_form{.letters = std::u32string(nearest_form_letters.substr(found->offset, found->length)),
                        .place = found->place};
}

bool is_combining_mark(char32_t letter) {
    const letter_range* range = range_of(letter);
    return range != nullptr && range->kind == letter_kind::mark;
}

std::optional<char32_t> composed_letter(char32_t letter, char32_t mark) {
    const auto key = [](const composition& each) { return std::tie(each.letter, each.mark); };
    const auto* found = std::ranges::lower_bound(compositions, std::tie(letter, mark), {}, key);
    if (found == compositions.end() || key(*found) != std::tie(letter, mark))
        return std::nullopt;
    return found->composed;
}

} // namespace solvane::platform
