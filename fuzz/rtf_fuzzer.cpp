// Any bytes read as a normalised text, whose characters come back from the RTF that is written for it; and read as
// plain text, as a normalised text too.

#include "text/coded_text.h"
#include "text/font_groups.h"
#include "text/rtf_reader.h"
#include "text/rtf_writer.h"

#include <cstdint>
#include <cstdlib>

using namespace solvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto only_face = [](std::string_view) { return 0; };
    const std::string text =
        read_rtf_text({reinterpret_cast<const char*>(data), size}, only_face, rtf_binary_data::follows).text;

    std::string rtf;
    for (const std::string& record : write_rtf_text(text, 0, length_of(text), {{"Arial"}}))
        rtf += record + '\n';
    const rtf_contents again = read_rtf_text(rtf, only_face, rtf_binary_data::none);
    if (reapply_text_fonts(text).text != text || rtf_depth_change(rtf) != 0 || again.too_deep ||
        visible_characters(again.text) != visible_characters(text))
        std::abort();
    constexpr int points = 10;
    const std::string plain = unicode_text_to_lines({reinterpret_cast<const char*>(data), size}, only_face, points);
    if (reapply_text_fonts(plain).text != plain)
        std::abort();
    return 0;
}
