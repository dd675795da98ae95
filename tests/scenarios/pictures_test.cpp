// Pictures in the running program: pasted, shown, framed, saved and opened again.
#include "dialogs/plot_dialogs.h"
#include "graphics/pictures/metafile_picture.h"
#include "graphics/pictures/wmf_recorder.h"
#include "platform/clipboard.h"
#include "platform/files.h"
#include "resources/menu_id.h"
#include "support/fixtures.h"
#include "support/metafile_records.h"
#include "support/run_tool.h"

#include <algorithm>

namespace solvane::test {
namespace {

// The same colour is written as #FF8000 where `convert` makes the bitmap files, since 255 is FF
// and 128 is 80.
constexpr platform::color orange{255, 128, 0};
constexpr platform::extent picture_size{48, 24};
// 48 * 24 = 1152 pixels, the count expected wherever one whole picture is shown.
constexpr int picture_area = picture_size.width * picture_size.height;

class pictures : public scratchpad {
protected:
    // Only exact matches count. A picture that was stretched, cut or blended at its edges would
    // give a number other than its area.
    [[nodiscard]] auto count_pixels(platform::color wanted) const {
        return std::ranges::count(document_image().pixels, wanted);
    }

    // The first click sets the place of the picture. The last one moves well away from it, so that
    // the cursor is elsewhere when pixels are counted.
    void paste() {
        click({40, 40});
        press("Ctrl+V");
        click({300, 300});
    }

    // Saving the reopened sheet must give the same text again, so that a picture loses nothing
    // however often it is saved. The pixel count shows that the text also still draws.
    void expect_shown_again_after_saving() {
        const std::string text = saved_text();
        open_worksheet(text);
        EXPECT_EQ(count_pixels(orange), picture_area);
        EXPECT_EQ(saved_text(), text);
    }
};

TEST_F(pictures, a_pasted_bitmap_is_shown_pixel_for_pixel_and_kept) {
    platform::put_clipboard_image(platform::image(picture_size, orange));
    paste();
    EXPECT_EQ(count_pixels(orange), picture_area);
    expect_shown_again_after_saving();
}

TEST_F(pictures, a_pasted_metafile_has_its_own_size_and_is_kept) {
    wmf_recorder recorder(platform::rect_at({}, picture_size), wmf_recorder::sizing::sized);
    recorder.fill_rect(platform::rect_at({}, picture_size), {orange});
    // The rectangle is recorded in pixels, but a metafile states its size in himetric units. The
    // picture comes out at 48 by 24 pixels again only if both conversions agree.
    const platform::extent size = document_to_himetric(picture_size);
    platform::put_clipboard(
        platform::clipboard_format::metafile,
        placeable_metafile_bytes({size.width, size.height, map_mode::anisotropic, recorder.finish()}));
    paste();
    EXPECT_EQ(count_pixels(orange), picture_area);
    expect_shown_again_after_saving();
}

// LibreOffice Draw fills a gradient in colours put on with exclusive-or, and writes Greek in a font of the Greek set.
TEST_F(pictures, a_pasted_drawing_from_libreoffice_shows_its_gradients_and_its_copy_keeps_how_they_are_drawn) {
    // The band has 112 * 13 = 1456 pixels, so the bound asks for more than two thirds of them and
    // leaves room for differences at its edges.
    constexpr int least_band = 1000; // of the 112 by 13 pixels of the first band of its linear gradient, in red
    platform::put_clipboard(
        platform::clipboard_format::metafile,
        platform::read_file(SOLVANE_SOURCE_DIR "/tests/graphics/fixtures/libreoffice_gradients_and_greek.wmf").value());
    paste();
    EXPECT_GT(count_pixels({255, 0, 0}), least_band);

    // The drag passes over {40, 40}, where the picture was pasted, and so selects it for the copy
    // command.
    drag({20, 20}, {60, 60});
    command(menu_id::copy);
    // The checks below read plain metafile records, so the placeable header is taken off first.
    const std::string copy =
        parse_placeable_metafile(platform::clipboard_data(platform::clipboard_format::metafile).value()).value().bits;
    EXPECT_THAT(raster_codes_met(copy), testing::AllOf(testing::Contains(7), testing::Not(testing::Contains(6))));
    // Other programs end a pass of exclusive-or only where a record sets the next mode.
    EXPECT_THAT(raster_modes_stated_after_restores(copy),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(true)));
    std::string greek;
    // A text may be spread over several records, so the pieces are joined before they are
    // compared, while the character set is checked for each piece.
    for (const auto& [character_set, text] : texts_with_character_sets(copy)) {
        EXPECT_EQ(character_set, 161);
        greek += text;
    }
    EXPECT_EQ(greek, "\xD9\xEC\xDD\xE3\xE1 \xE1\xE2\xE3");
}

TEST_F(pictures, a_bitmap_with_too_few_rows_is_an_error_of_its_own_region) {
    platform::put_clipboard_image(platform::image(picture_size, orange));
    paste();
    std::string text = saved_text();
    const std::string_view size_fields = "40 48 24";
    // Only the number of rows changes, from 24 to 25, so the stored size asks for one row more
    // than the data holds. If the fields were not in the text, `replace` would throw and the test
    // would fail.
    open_worksheet(text.replace(text.find(size_fields), size_fields.size(), "40 48 25"));
    // The file as a whole opens without a message, and the error belongs to the one region.
    EXPECT_THAT(take_boxes(), testing::IsEmpty());
    EXPECT_EQ(shown_error(1), "not enough memory");
}

TEST_F(pictures, the_format_dialog_frames_a_bitmap) {
    platform::put_clipboard_image(platform::image(picture_size, orange));
    paste();
    // Text or marks on the sheet may be black already, so the frame is measured as an increase.
    const auto unframed = count_pixels(platform::black);
    on_dialog([](dialog_user& format) {
        format.click(picture_format_control::show_border);
        format.ok();
    });
    double_click({60, 55});
    click({300, 300});
    // The top and bottom edges alone account for 2 * 48 = 96 pixels. The count must rise by more
    // than that, which the two sides provide.
    EXPECT_GT(count_pixels(platform::black), unframed + 2 * picture_size.width);
}

TEST_F(pictures, a_sketch_shows_the_bitmap_file_that_it_names_or_says_that_it_cannot) {
    // The shortest Windows header, the longest that convert writes today, and its runs of 8 bits.
    const std::pair<const char*, const char*> good[] = {{"old.bmp", "-type TrueColor BMP3:"},
                                                        {"today.bmp", "-type TrueColor BMP:"},
                                                        {"runs.bmp", "-type Palette -compress RLE BMP:"}};
    for (const auto& [name, options] : good)
        run_tool(std::string("convert -size 48x24 xc:#FF8000 ") + options + home().path(name));
    // The file begins with the two letters that mark a bitmap, so it is the rest of the header
    // that fails to make sense.
    home().write("bad.bmp", "BM and no more");
    // Side by side, since the window is short.
    const std::pair<platform::point, const char*> sketches[] = {
        {{40, 24}, "old.bmp"}, {{120, 24}, "today.bmp"}, {{200, 24}, "runs.bmp"}, {{40, 96}, "bad.bmp"}};
    for (const auto& [place, name] : sketches) {
        click(place);
        command(menu_id::create_picture);
        type(std::string(name) + "\n");
    }
    // Three pictures give 3 * 1152 = 3456 pixels. An exact count also shows that the bad file drew
    // nothing in this colour. That file is region 4, being both the last typed and the lowest on
    // the sheet.
    EXPECT_EQ(count_pixels(orange), std::ssize(good) * picture_area);
    EXPECT_EQ(shown_error(4), "Unable to load picture");
}

} // namespace
} // namespace solvane::test
