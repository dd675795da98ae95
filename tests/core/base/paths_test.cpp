// The program's conventions for file names.
#include "core/base/paths.h"

#include <gtest/gtest.h>

namespace solvane {
namespace {

// The dot is required, so "bmp" alone does not count, but the match may lie in a folder name, as
// in "pictures.bmp/a.sws".
TEST(paths, a_bitmap_is_named_by_bmp_anywhere_in_any_case) {
    const std::pair<std::string_view, bool> cases[] = {
        {"PIC.BMP", true}, {"a.bmp.old", true}, {"pictures/plan.Bmp", true},  {"strokes.sws", false},
        {"bmp", false},    {"a.bm", false},     {"pictures.bmp/a.sws", true},
    };
    for (const auto& [name, bitmap] : cases)
        EXPECT_EQ(has_bmp_extension(name), bitmap) << name;
}

// The dot in "d.1/data" belongs to the folder, so the file still gets its extension.
TEST(paths, a_default_extension_goes_only_on_a_last_component_without_one) {
    EXPECT_EQ(add_default_extension("data", ".prn"), "data.prn");
    EXPECT_EQ(add_default_extension("data.dat", ".prn"), "data.dat");
    EXPECT_EQ(add_default_extension("d.1/data", ".prn"), "d.1/data.prn");
}

} // namespace
} // namespace solvane
