// Connects the RTF reader and writer to the face-name table.

#include "text/rtf_exchange.h"

#include "core/base/messages.h"
#include "graphics/fonts/font_styles.h"
#include "graphics/fonts/installed_fonts.h"
#include "text/rtf_reader.h"
#include "text/rtf_writer.h"

namespace solvane {

std::string read_rtf_into_text_region(std::string_view rtf, rtf_binary_data binary) {
    rtf_contents contents = read_rtf_text(rtf, intern_face_name, binary);
    if (contents.wrong_version)
        show_warning(message::wrong_rtf_version);
    // Another program's document is read whole, however deep its formatting: the reader carries it by codes. A
    // worksheet's own text, which holds no binary data, is told of as the state stack would tell of it.
    if (contents.too_deep && binary == rtf_binary_data::none)
        show_warning(message::rtf_stack_exceeded);
    return std::move(contents.text);
}

std::string read_plain_text_into_text_region(std::string_view utf8) {
    return unicode_text_to_lines(utf8, intern_face_name, query_font_style(font_tag::text).points);
}

string_table write_text_region_rtf(std::string_view text, int from, int to) {
    rtf_fonts fonts{.default_face = intern_face_name(query_font_style(font_tag::text).face)};
    while (const std::string* face = face_name_by_index(static_cast<int>(fonts.faces.size())))
        fonts.faces.push_back(*face);
    return write_rtf_text(text, from, to, fonts);
}

} // namespace solvane
