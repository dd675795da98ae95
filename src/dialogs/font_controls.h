// The controls for a face, a size and a style, which Modify Font Tag and Change Font both have.
#pragma once

#include "core/files/record_strings.h"
#include "platform/dialog.h"

namespace solvane {

enum class font_control {
    tag_name = 1212,
    face = 1214,
    size = 1216,
    bold,
    italic,
    underline,
    tag = 1222,
    tag_list = 1224,
    position_group = 1233,
    normal,
    subscript,
    superscript,
};

[[nodiscard]] platform::control font_style_checks();

// Explains the marks in the lists; empty when no face has one.
[[nodiscard]] platform::control font_marks_legend();

// What a font leaves open (a mixed selection) shows as no entry or a mixed box, and is read back as "keep".
void show_font(platform::dialog& form, const font_style_record& font);
[[nodiscard]] font_style_record read_font(const platform::dialog& form);

// Lists the sizes of the selected face, and selects the one nearest to `points`.
void show_sizes(platform::dialog& form, int points);

} // namespace solvane
