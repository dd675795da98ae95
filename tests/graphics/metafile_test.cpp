// The metafile recorder and player, against direct drawing and against libwmf.
#include "core/base/stream.h"
#include "core/base/text.h"
#include "graphics/pictures/binary.h"
#include "graphics/pictures/dib.h"
#include "graphics/pictures/picture_format.h"
#include "graphics/pictures/wmf_player.h"
#include "graphics/pictures/wmf_recorder.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "support/metafile_records.h"
#include "support/recording_surface.h"
#include "support/run_tool.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <regex>

namespace solvane {
namespace {

using namespace platform;
using test::raster_codes_met;
using test::raster_modes_stated_after_restores;
using test::texts_with_character_sets;
using ::testing::ElementsAre;
using wmf::function;

constexpr rect sheet{0, 0, 192, 96};
constexpr color red{255, 0, 0};
constexpr color blue{0, 0, 255};

void draw_sample(surface& target) {
    target.rectangle(sheet);
    target.state.font = {.face = "Times New Roman", .height = 16, .italic = true};
    target.text({8, 20}, "f(x) = 2");
    target.state.font.rotation = 90;
    target.text({100, 80}, "y(t)");
    target.state.font.rotation = 0;
    target.state.brush = {red};
    target.rectangle({8, 30, 48, 60});
    {
        const saved_state saved(target);
        target.clip({60, 30, 80, 90});
        target.state.brush = {blue};
        target.ellipse({60, 30, 100, 70});
    }
    target.polygon(std::array<point, 3>{{{110, 60}, {130, 20}, {150, 60}}});
    target.state.mode = raster_mode::exclusive_or;
    target.rectangle({60, 75, 100, 85});
    target.state.mode = raster_mode::copy;
    target.state.font = {.face = "Arial", .height = 12, .character_set = 161};
    target.text({110, 92}, "\xD9\xEC\xDD\xE3\xE1");
    target.arc({150, 5, 190, 45}, {190, 20}, {150, 25});
    target.fill_curves(
        std::array{std::vector<fine_point>{{159.5, 59.5}, {179.5, 59.5}, {179.5, 79.75}, {159.5, 79.75}}}, blue);
    target.state.pen.style = pen_style::dot;
    target.line({0, 90}, {192, 90});
    target.draw_image({8, 70, 28, 80}, image({2, 1}, blue));
}

metafile_picture recorded_sample() {
    wmf_recorder recorder(sheet, wmf_recorder::sizing::sized);
    draw_sample(recorder);
    const extent size = document_to_himetric(sheet.size());
    return {size.width, size.height, map_mode::anisotropic, recorder.finish()};
}

std::string metafile_of(std::initializer_list<std::pair<function, std::vector<int>>> records) {
    std::string bytes;
    for (const auto& [code, values] : records) {
        std::string parameters;
        for (const int value : values)
            put_s16(parameters, value);
        wmf::put_record(bytes, code, parameters);
    }
    return wmf::whole_metafile(bytes, 0);
}

std::vector<point> played_rectangle(const std::string& bits, map_mode mode = map_mode::anisotropic) {
    test::recording_surface target;
    play_wmf(bits, target, {10, 20, 202, 116}, mode);
    return target.items_of(test::primitive::rectangle).at(0).points;
}

TEST(metafile, plays_back_as_it_was_drawn) {
    const auto direct = make_offscreen_surface(sheet.size());
    draw_sample(*direct);
    const auto played = make_offscreen_surface(sheet.size());
    play_wmf(recorded_sample().bits, *played, sheet);
    EXPECT_TRUE(played->capture(sheet) == direct->capture(sheet));
}

TEST(metafile, libwmf_draws_the_same_picture) {
    const test::temporary_folder folder;
    const std::string path = folder.write("sample.wmf", placeable_metafile_bytes(recorded_sample()));
    const std::string bmp =
        test::run_tool("wmf2gd -t png --maxwidth=192 --maxheight=96 --maxpect " + path +
                       " 2>/dev/null | convert - -resize 192x96! -type TrueColor -alpha off BMP3:-");
    const image drawn = image_from_dib(parse_bmp(bmp).value());
    const std::pair<point, color> samples[] = {
        {{28, 45}, red}, {{130, 50}, red}, {{170, 70}, blue}, {{186, 70}, white}};
    for (const auto& [at, expected] : samples)
        EXPECT_EQ(drawn.at(at.x, at.y), expected) << at.x << ", " << at.y;
    // Its bitmap back end fills no ellipses and draws no images.
    const std::string svg = test::run_tool("wmf2svg --inline " + path + " 2>/dev/null");
    for (const char* part : {"font-style:italic", "<ellipse cx=\"(79|80)", "<image x=\"[78]"})
        EXPECT_THAT(svg, ::testing::ContainsRegex(part));
}

// What libwmf draws of a metafile: the boxes of its rectangles, and its first text.
struct svg_drawing {
    std::vector<std::array<double, 4>> rectangles; // left, top, width, height
    double font_size = 0;
    double baseline = 0;
};

svg_drawing libwmf_drawing_of(const std::string& file) {
    const test::temporary_folder folder;
    const std::string svg = test::run_tool("wmf2svg " + folder.write("picture.wmf", file) + " 2>/dev/null");
    svg_drawing drawing;
    const std::regex rectangle(R"re(<rect x="([-0-9.]+)" y="([-0-9.]+)" width="([-0-9.]+)" height="([-0-9.]+)")re");
    for (auto each = std::sregex_iterator(svg.begin(), svg.end(), rectangle); each != std::sregex_iterator(); ++each)
        drawing.rectangles.push_back(
            {std::stod((*each)[1]), std::stod((*each)[2]), std::stod((*each)[3]), std::stod((*each)[4])});
    // The baseline is the last number of the text's matrix.
    std::smatch text;
    if (std::regex_search(svg, text, std::regex(R"re(font-size:([0-9.]+).* ([-0-9.]+)\))re"))) {
        drawing.font_size = std::stod(text[1]);
        drawing.baseline = std::stod(text[2]);
    }
    return drawing;
}

svg_drawing libwmf_drawing_of(const metafile_picture& picture) {
    return libwmf_drawing_of(placeable_metafile_bytes(picture));
}

// A picture pasted from elsewhere, in units ten times as fine as a document's: a white ground, a rectangle across 90 %
// of it and a text 40 % of its height, whose baseline lies at 70 %.
metafile_picture fine_pasted_picture() {
    constexpr rect ground{0, 0, 1000, 500};
    wmf_recorder recorder(ground, wmf_recorder::sizing::sized);
    recorder.state.pen = no_pen;
    recorder.rectangle(ground);
    recorder.state.pen = {black, 10};
    recorder.state.brush = {red};
    recorder.rectangle({50, 100, 950, 400});
    recorder.state.font = {.height = 200};
    recorder.text({100, 350}, "Hi");
    const extent size = document_to_himetric({100, 50});
    return {size.width, size.height, map_mode::anisotropic, recorder.finish()};
}

TEST(metafile, a_picture_played_into_a_recording_keeps_its_shape) {
    // As a copy of its region records it: clipped to its box, which lies within the region's.
    constexpr rect region{0, 0, 110, 60};
    constexpr rect box{5, 5, 105, 55};
    wmf_recorder recorder(region, wmf_recorder::sizing::sized);
    {
        const saved_state saved(recorder);
        recorder.clip(box, clip_shape::rectangle);
        play_wmf(fine_pasted_picture().bits, recorder, box);
    }
    const extent size = document_to_himetric(region.size());
    const svg_drawing drawing = libwmf_drawing_of({size.width, size.height, map_mode::anisotropic, recorder.finish()});
    ASSERT_EQ(drawing.rectangles.size(), 2U);
    const auto [left, top, width, height] = drawing.rectangles[0];
    EXPECT_NEAR(drawing.rectangles[1][2] / width, 0.9, 0.03);
    EXPECT_NEAR(drawing.font_size / height, 0.4, 0.03);
    EXPECT_NEAR((drawing.baseline - top) / height, 0.7, 0.03);
}

std::string libwmf_svg_of(const std::string& bits, extent size) {
    const test::temporary_folder folder;
    const extent himetric = document_to_himetric(size);
    const std::string path = folder.write(
        "picture.wmf", placeable_metafile_bytes({himetric.width, himetric.height, map_mode::anisotropic, bits}));
    return test::run_tool("wmf2svg " + path + " 2>/dev/null");
}

// The background mode in effect at each shape and text, for a player that begins each saved state with the defaults;
// 0 where none is stated, which such a player takes as opaque.
std::vector<std::pair<function, int>> background_modes_met(std::string_view bits) {
    std::vector<int> modes{0};
    std::vector<std::pair<function, int>> met;
    for (const auto& [code, parameters] : wmf::records_of(bits)) {
        if (code == function::save_state)
            modes.push_back(0);
        else if (code == function::restore_state && modes.size() > 1)
            modes.pop_back();
        else if (code == function::set_background_mode)
            modes.back() = binary_reader(parameters).u16();
        else if (code == function::rectangle || code == function::polyline || code == function::spaced_text)
            met.emplace_back(code, modes.back());
    }
    return met;
}

// The background shows through a hatch's gaps, a styled pen's and around text, and only there: a solid fill ignores
// it on our screen, but libwmf draws it half transparent when the mode is transparent.
TEST(metafile, solid_fills_are_opaque_and_the_rest_keep_their_background_mode) {
    constexpr color green{0, 128, 0};
    wmf_recorder recorder(sheet, wmf_recorder::sizing::sized);
    recorder.text({8, 20}, "T");
    recorder.state.brush = {red};
    recorder.rectangle({8, 30, 48, 60});
    recorder.state.brush = {blue, brush_style::cross};
    recorder.rectangle({50, 30, 90, 60});
    recorder.state.pen.style = pen_style::dot;
    recorder.line({0, 90}, {192, 90});
    recorder.state.pen.style = pen_style::solid;
    {
        // A save written to the metafile starts, for libwmf, with the defaults.
        const saved_state saved(recorder);
        recorder.clip({100, 0, 192, 80}, clip_shape::rectangle);
        recorder.rectangle({100, 30, 140, 60});
        recorder.state.text_background = white;
        recorder.text({100, 20}, "T");
    }
    recorder.state.brush = {green};
    recorder.rectangle({150, 30, 190, 60});
    const std::string bits = recorder.finish();

    EXPECT_THAT(background_modes_met(bits), ElementsAre(std::pair{function::spaced_text, wmf::transparent_background},
                                                        std::pair{function::rectangle, wmf::opaque_background},
                                                        std::pair{function::rectangle, wmf::transparent_background},
                                                        std::pair{function::polyline, wmf::transparent_background},
                                                        std::pair{function::rectangle, wmf::transparent_background},
                                                        std::pair{function::spaced_text, wmf::opaque_background},
                                                        std::pair{function::rectangle, wmf::opaque_background}));
    const std::string svg = libwmf_svg_of(bits, sheet.size());
    std::vector<std::pair<std::string, std::string>> fills;
    const std::regex fill("fill-opacity:([0-9.]+); fill-rule:[a-z]+; fill:([a-z]+)");
    for (auto each = std::sregex_iterator(svg.begin(), svg.end(), fill); each != std::sregex_iterator(); ++each)
        fills.emplace_back((*each)[2], (*each)[1]);
    EXPECT_THAT(fills, ElementsAre(std::pair{"red", "1.0"}, std::pair{"blue", "0.5"}, std::pair{"blue", "0.5"},
                                   std::pair{"green", "1.0"}));
}

// How many advances each text record carries.
std::vector<std::size_t> advance_counts(std::string_view bits) {
    constexpr std::size_t place_and_count = 4 * sizeof(std::int16_t);
    std::vector<std::size_t> counts;
    for (const auto& [code, parameters] : wmf::records_of(bits)) {
        if (code != function::spaced_text)
            continue;
        const std::size_t characters = binary_reader(parameters.substr(2 * sizeof(std::int16_t))).u16();
        const std::size_t advances_at = place_and_count + characters + characters % 2;
        counts.push_back((parameters.size() - std::min(parameters.size(), advances_at)) / sizeof(std::int16_t));
    }
    return counts;
}

// Where libwmf writes each piece of a text whose matrix starts with `turn`: the pieces, and their places along the
// line, in order along it.
std::vector<std::pair<std::string, double>> libwmf_text_pieces(const std::string& svg, std::string_view turn,
                                                               bool upward) {
    const std::regex piece(R"re(matrix\(([-0-9. ]+) ([-0-9.]+) ([-0-9.]+)\)"\s*>([^<]*)<)re");
    std::vector<std::pair<std::string, double>> pieces;
    for (auto each = std::sregex_iterator(svg.begin(), svg.end(), piece); each != std::sregex_iterator(); ++each) {
        if ((*each)[1].str().starts_with(turn))
            pieces.emplace_back((*each)[4], upward ? -std::stod((*each)[3]) : std::stod((*each)[2]));
    }
    std::ranges::sort(pieces, {}, &std::pair<std::string, double>::second);
    return pieces;
}

// Upright text keeps its advances, so that a player with other fonts keeps the line's length; libwmf shortens them
// along a turned line, where its letters would overlap.
TEST(metafile, turned_text_leaves_its_letters_apart_in_libwmf) {
    constexpr std::string_view label = "Volts";
    wmf_recorder recorder(sheet, wmf_recorder::sizing::sized);
    recorder.state.font = {.face = "Times New Roman", .height = 16};
    recorder.text({8, 20}, label);
    recorder.state.font.rotation = 90;
    recorder.text({100, 90}, label);
    const std::string bits = recorder.finish();
    EXPECT_THAT(advance_counts(bits), ElementsAre(label.size(), 0U));

    const std::string svg = libwmf_svg_of(bits, sheet.size());
    const auto upright = libwmf_text_pieces(svg, "1.000000 -0.000000 0.000000 1.000000", false);
    const auto turned = libwmf_text_pieces(svg, "0.000000 -1.000000 1.000000 0.000000", true);
    ASSERT_EQ(upright.size(), label.size());
    ASSERT_THAT(turned, testing::Not(testing::IsEmpty()));
    std::string turned_text;
    for (const auto& [piece, place] : turned)
        turned_text += piece;
    EXPECT_EQ(turned_text, label);
    // Where the letters are drawn one by one, each stands as far from the next as it does upright.
    for (std::size_t i = 1; i < turned.size() && turned.size() == upright.size(); ++i) {
        EXPECT_GE(turned[i].second - turned[i - 1].second, 0.9 * (upright[i].second - upright[i - 1].second))
            << turned[i].first;
    }
}

// Its bitmap back end draws no images, but the SVG one embeds them as PNG.
TEST(metafile, libwmf_keeps_the_colours_of_a_bitmap_with_a_colour_table) {
    constexpr std::array<color, 4> colors{red, blue, color{0, 128, 0}, white};
    image picture({4, 1});
    std::ranges::copy(colors, picture.pixels.begin());
    wmf_recorder recorder({0, 0, 40, 10}, wmf_recorder::sizing::sized);
    recorder.draw_image({0, 0, 40, 10}, picture);
    const extent size = document_to_himetric({40, 10});
    const test::temporary_folder folder;
    const std::string path = folder.write(
        "bitmap.wmf", placeable_metafile_bytes({size.width, size.height, map_mode::anisotropic, recorder.finish()}));
    // The PNG is written in base64 over several lines.
    const std::string embedded_png = " 2>/dev/null | tr -d '\\n\\t' | grep -o 'base64,[^\"]*' | cut -c8- | base64 -d";
    const std::string bmp = test::run_tool("wmf2svg --inline " + path + embedded_png +
                                           " | convert png:- -type TrueColor -alpha off BMP3:-");
    const image drawn = image_from_dib(parse_bmp(bmp).value());
    for (int x = 0; x < std::ssize(colors); ++x)
        EXPECT_EQ(drawn.at((2 * x + 1) * drawn.width / 8, drawn.height / 2), colors.at(x)) << x;
}

TEST(metafile, only_a_sized_recording_scales_to_its_box) {
    for (const auto& [sizing, corner] :
         {std::pair{wmf_recorder::sizing::sized, point{30, 40}}, {wmf_recorder::sizing::own_size, {20, 30}}}) {
        wmf_recorder recorder({100000, 50, 100096, 98}, sizing);
        recorder.rectangle({100000, 50, 100010, 60});
        EXPECT_THAT(played_rectangle(recorder.finish()), ElementsAre(point{10, 20}, corner));
    }
}

TEST(metafile, follows_the_mapping_modes) {
    EXPECT_THAT(played_rectangle(metafile_of({{function::rectangle, {-1440, 720, 0, 0}}}), map_mode::twips),
                ElementsAre(point{10, 20}, point{58, 116}));
    // As pictures pasted with their bounds were once stored: the window of the bounds ahead of the file's own mode.
    const std::string stored = metafile_of({{function::set_window_origin, {0, 0}},
                                            {function::set_window_extent, {96, 144}},
                                            {function::set_map_mode, {static_cast<int>(map_mode::twips)}},
                                            {function::rectangle, {-1440, 720, 0, 0}}});
    EXPECT_THAT(played_rectangle(stored), ElementsAre(point{10, 20}, point{58, 116}));
    const std::string square = metafile_of({{function::set_window_origin, {5, 5}},
                                            {function::set_window_extent, {10, 10}},
                                            {function::rectangle, {15, 15, 5, 5}}});
    EXPECT_THAT(played_rectangle(square), ElementsAre(point{10, 20}, point{202, 116}));
    EXPECT_THAT(played_rectangle(square, map_mode::isotropic), ElementsAre(point{10, 20}, point{106, 116}));
}

// The header as other programs write it: bounds from the origin, in the file's own units.
std::string placeable_of(const std::string& bits, extent bounds, int per_inch) {
    constexpr std::uint32_t placeable_key = 0x9AC6CDD7;
    std::string header;
    put_u32(header, placeable_key);
    for (const int field : {0, 0, 0, bounds.width, bounds.height, per_inch, 0, 0})
        put_s16(header, field);
    std::uint16_t checksum = 0;
    for (binary_reader in(header); !in.rest().empty();)
        checksum ^= in.u16();
    put_u16(header, checksum);
    return header + bits;
}

// Left, top, width and height; libwmf gives a negative size where the corners come the other way round.
using box_numbers = std::array<double, 4>;

box_numbers upright(box_numbers box) {
    for (const std::size_t along : {0U, 1U}) {
        if (box[along + 2] < 0) {
            box[along] += box[along + 2];
            box[along + 2] = -box[along + 2];
        }
    }
    return box;
}

box_numbers share_of(const box_numbers& whole, const box_numbers& part) {
    const box_numbers ground = upright(whole);
    const box_numbers shape = upright(part);
    return {(shape[0] - ground[0]) / ground[2], (shape[1] - ground[1]) / ground[3], shape[2] / ground[2],
            shape[3] / ground[3]};
}

box_numbers box_of(const test::drawn_item& item) {
    const rect box = normalized({item.points.at(0).x, item.points.at(0).y, item.points.at(1).x, item.points.at(1).y});
    return {1.0 * box.left, 1.0 * box.top, 1.0 * box.width(), 1.0 * box.height()};
}

TEST(metafile, a_picture_in_any_mapping_mode_is_drawn_in_its_box_as_libwmf_draws_it) {
    // A ground of 1.5 by 1 inch from the origin, and a shape a quarter of its width in and a fifth of its height down.
    struct units {
        map_mode mode;
        int per_inch;
    };
    constexpr units files[] = {{map_mode::anisotropic, 1000},  {map_mode::low_metric, 254},
                               {map_mode::high_metric, 2540},  {map_mode::low_english, 100},
                               {map_mode::high_english, 1000}, {map_mode::twips, 1440}};
    constexpr extent ground_size{144, 96};
    constexpr point corner{10, 20};
    for (const auto& [mode, per_inch] : files) {
        SCOPED_TRACE(static_cast<int>(mode));
        // The modes of physical units count y up the page.
        const int down = mode == map_mode::anisotropic ? 1 : -1;
        const int width = per_inch * 3 / 2;
        const int height = per_inch;
        const std::string bits =
            metafile_of({{function::set_map_mode, {static_cast<int>(mode)}},
                         {function::rectangle, {down * height, width, 0, 0}},
                         {function::rectangle, {down * height * 3 / 5, width * 3 / 4, down * height / 5, width / 4}}});
        const std::string placed = placeable_of(bits, {width, height}, per_inch);
        const svg_drawing theirs = libwmf_drawing_of(placed);
        ASSERT_EQ(theirs.rectangles.size(), 2U);
        // Without its header, a picture in a free mode has no size of its own.
        for (const std::string& file :
             mode == map_mode::anisotropic ? std::vector{placed} : std::vector{placed, bits}) {
            SCOPED_TRACE(file == placed ? "placeable" : "bare");
            const metafile_picture picture = parse_placeable_metafile(file).value();
            const extent size = metafile_extent_to_document({picture.x_extent, picture.y_extent});
            if (file == placed) {
                EXPECT_EQ(size, ground_size);
            }
            test::recording_surface target;
            play_wmf(picture.bits, target, rect_at(corner, size), picture.mapping_mode);
            const std::vector<test::drawn_item> drawn = target.items_of(test::primitive::rectangle);
            ASSERT_EQ(drawn.size(), 2U);
            EXPECT_THAT(box_of(drawn[0]), ElementsAre(corner.x, corner.y, ground_size.width, ground_size.height));
            const box_numbers ours = share_of(box_of(drawn[0]), box_of(drawn[1]));
            box_numbers expected = share_of(theirs.rectangles[0], theirs.rectangles[1]);
            // libwmf counts y down the page in every mode, and so draws those of physical units upside down.
            if (down < 0)
                expected[1] = 1 - expected[1] - expected[3];
            for (std::size_t i = 0; i < ours.size(); ++i)
                EXPECT_NEAR(ours[i], expected[i], 0.02) << i;
        }
    }
}

// ---- Raster modes and character sets, as pictures from other programs use them

// What LibreOffice Draw writes for shapes filled with gradients, linear, radial and axial in eight steps, and for a
// text box in Greek, without its own private comments. Each gradient is drawn in three passes: its colours with
// exclusive-or over the shape's bounds, the shape in black, and the colours with exclusive-or again.
metafile_picture libreoffice_drawing() {
    return parse_placeable_metafile(
               read_file(SOLVANE_SOURCE_DIR "/tests/graphics/fixtures/libreoffice_gradients_and_greek.wmf").value())
        .value();
}

constexpr rect drawing_box{0, 0, 454, 303};

// The colour in the middle of each band, as the passes leave it; white where the first pass reached beyond the shape.
constexpr std::pair<point, color> drawing_samples[] = {
    {{75, 25}, {255, 0, 0}},    {{75, 126}, {0, 0, 255}},   {{172, 21}, white}, {{227, 75}, {0, 128, 0}},
    {{378, 75}, {0, 255, 255}}, {{378, 24}, {128, 0, 128}}, {{300, 75}, white}, {{100, 250}, white},
};

// A copy of what the picture draws, as a copy of its region records it: clipped to its box in a state of its own.
std::string recorded_copy(const metafile_picture& picture, const rect& box) {
    wmf_recorder recorder(box, wmf_recorder::sizing::sized);
    {
        const saved_state saved(recorder);
        recorder.clip(box, clip_shape::rectangle);
        play_wmf(picture.bits, recorder, box, picture.mapping_mode);
    }
    return recorder.finish();
}

image played_on_screen(const std::string& bits, const rect& box, map_mode mode = map_mode::anisotropic) {
    const auto screen = make_offscreen_surface(box.size());
    play_wmf(bits, *screen, box, mode);
    return screen->capture(box);
}

// Prints each page with its call, on a PDF printer whose printable area starts an inch in.
std::string printed_pdf(const test::temporary_folder& folder, const std::vector<std::function<void(surface&)>>& pages) {
    const printer device{.name = std::string(pdf_printer_name),
                         .output_path = folder.path("pages.pdf"),
                         .print_to_file = true,
                         .paper = {816, 1056},
                         .printable = {units_per_inch, units_per_inch, 720, 960}};
    const std::unique_ptr<print_job> job = start_print_job(device, "Pictures").job;
    for (const auto& draw : pages)
        draw(*job->begin_page());
    EXPECT_TRUE(job->finish());
    return device.output_path;
}

// A page at one pixel to the device unit, from the corner of its printable area.
image printed_page(const std::string& pdf, int page) {
    const std::string bmp =
        test::run_tool("pdftoppm -r 96 -f " + std::to_string(page) + " -l " + std::to_string(page) +
                       " -x 96 -y 96 -W 624 -H 864 -png '" + pdf + "' | convert - -type TrueColor -alpha off BMP3:-");
    return image_from_dib(parse_bmp(bmp).value());
}

// A viewer rounds the colours of a page by a step or two.
bool looks_like(color seen, color wanted) {
    constexpr int steps = 3;
    return std::abs(seen.red - wanted.red) <= steps && std::abs(seen.green - wanted.green) <= steps &&
           std::abs(seen.blue - wanted.blue) <= steps;
}

MATCHER_P(looks_like_color, wanted, "") {
    *result_listener << "is (" << int{arg.red} << ", " << int{arg.green} << ", " << int{arg.blue} << ")";
    return looks_like(arg, wanted);
}

TEST(metafile, a_gradient_from_libreoffice_shows_its_colours_on_screen_on_paper_and_in_a_copy) {
    const metafile_picture picture = libreoffice_drawing();
    ASSERT_EQ(metafile_extent_to_document({picture.x_extent, picture.y_extent}), drawing_box.size());
    const std::string copy = recorded_copy(picture, drawing_box);
    EXPECT_THAT(raster_codes_met(copy), testing::Contains(7));
    EXPECT_THAT(raster_codes_met(copy), testing::Not(testing::Contains(6)));
    // Each of the six passes of exclusive-or ends in a restore.
    EXPECT_THAT(raster_modes_stated_after_restores(copy), testing::AllOf(testing::SizeIs(6), testing::Each(true)));

    const image screen = played_on_screen(picture.bits, drawing_box);
    const image copied = played_on_screen(copy, drawing_box);
    const test::temporary_folder folder;
    const image page = printed_page(printed_pdf(folder, {[&picture](surface& paper) {
                                                    play_wmf(picture.bits, paper, drawing_box, picture.mapping_mode);
                                                }}),
                                    1);
    for (const auto& [at, wanted] : drawing_samples) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
        EXPECT_EQ(screen.at(at.x, at.y), wanted);
        EXPECT_EQ(copied.at(at.x, at.y), wanted);
        EXPECT_THAT(page.at(at.x, at.y), looks_like_color(wanted));
    }
}

// Numbered from 1 as a file numbers them, a mode's number less one lists its results bit by bit: bit 2p + t is what a
// bit p of the pen makes of a bit t that is there.
color by_the_bitwise_rule(int code, color pen, color there) {
    const auto combine = [code](int pen_bits, int there_bits) {
        int result = 0;
        for (int bit = 0; bit < CHAR_BIT; ++bit) {
            const int pair = 2 * ((pen_bits >> bit) & 1) + ((there_bits >> bit) & 1);
            result |= (((code - 1) >> pair) & 1) << bit;
        }
        return static_cast<std::uint8_t>(result);
    };
    return {combine(pen.red, there.red), combine(pen.green, there.green), combine(pen.blue, there.blue)};
}

constexpr point in_text_box{12, 86};

std::string words(std::initializer_list<std::uint32_t> values) {
    std::string bytes;
    for (const std::uint32_t value : values)
        put_u16(bytes, value);
    return bytes;
}

std::string brush_of(color fill) {
    std::string parameters = words({static_cast<std::uint32_t>(wmf::brush_kind::solid)});
    put_u32(parameters, fill.packed());
    return parameters + words({0});
}

// Made by hand: a ground of one colour over the whole box, and a square in the middle in another colour and in the
// raster mode `code`, both without an outline; then a blank with a box behind it in that colour too, which is filled
// as text is drawn, whatever the mode.
std::string square_in_raster_mode(int code, color ground, color paint) {
    std::string records;
    wmf::put_record(records, function::create_pen, words({static_cast<std::uint32_t>(pen_style::none), 0, 0, 0, 0}));
    wmf::put_record(records, function::select_object, words({0}));
    wmf::put_record(records, function::create_brush, brush_of(ground));
    wmf::put_record(records, function::select_object, words({1}));
    wmf::put_record(records, function::rectangle, words({96, 96, 0, 0}));
    wmf::put_record(records, function::set_raster_mode, words({static_cast<std::uint32_t>(code)}));
    wmf::put_record(records, function::create_brush, brush_of(paint));
    wmf::put_record(records, function::select_object, words({2}));
    wmf::put_record(records, function::rectangle, words({72, 72, 24, 24}));
    std::string background;
    put_u32(background, paint.packed());
    wmf::put_record(records, function::set_background_color, background);
    constexpr std::uint32_t opaque_box = 2;
    wmf::put_record(records, function::spaced_text, words({88, 4, 1, opaque_box, 4, 80, 20, 92, ' '}));
    return wmf::whole_metafile(records, 3);
}

TEST(metafile, each_raster_mode_combines_bit_by_bit_on_screen_on_paper_and_in_a_copy) {
    constexpr int mode_count = 16;
    constexpr color ground{0x55, 0x33, 0xF0};
    constexpr color paint{0x33, 0x0F, 0xCC};
    constexpr rect box{0, 0, 96, 96};
    constexpr point inside{48, 48};
    constexpr point outside{10, 10};
    const auto place_of = [](int code) { return point{(code - 1) % 4 * 120, (code - 1) / 4 * 120}; };
    std::vector<std::string> pictures;
    for (int code = 1; code <= mode_count; ++code)
        pictures.push_back(square_in_raster_mode(code, ground, paint));
    const test::temporary_folder folder;
    const image page =
        printed_page(printed_pdf(folder, {[&](surface& paper) {
                                     for (int code = 1; code <= mode_count; ++code)
                                         play_wmf(pictures[code - 1], paper, rect_at(place_of(code), box.size()));
                                 }}),
                     1);
    for (int code = 1; code <= mode_count; ++code) {
        SCOPED_TRACE(code);
        const color wanted = by_the_bitwise_rule(code, paint, ground);
        const std::string& picture = pictures[code - 1];
        const image screen = played_on_screen(picture, box);
        EXPECT_EQ(screen.at(inside.x, inside.y), wanted);
        EXPECT_EQ(screen.at(outside.x, outside.y), ground);
        EXPECT_EQ(screen.at(in_text_box.x, in_text_box.y), paint);
        const point corner = place_of(code);
        EXPECT_THAT(page.at(corner.x + inside.x, corner.y + inside.y), looks_like_color(wanted));
        EXPECT_THAT(page.at(corner.x + outside.x, corner.y + outside.y), looks_like_color(ground));
        const std::string copy = recorded_copy({.bits = picture}, box);
        EXPECT_THAT(raster_codes_met(copy), testing::Contains(code));
        EXPECT_EQ(played_on_screen(copy, box), screen);
    }
}

// Made by hand, as LibreOffice Draw fills a shape with a gradient of two bands: the bands with exclusive-or, each pass
// in a state of its own that clips to the bands and is set to exclusive-or before it is saved; between the passes the
// shape, a circle, in black; and the whole in a state of its own, whose restore brings back the mode that copies.
std::string gradient_in_passes_of_exclusive_or() {
    constexpr std::uint32_t exclusive_or = 7;
    constexpr std::uint32_t copying = 13;
    constexpr std::uint32_t latest = UINT16_MAX; // -1, the latest save
    std::string records;
    wmf::put_record(records, function::create_pen, words({static_cast<std::uint32_t>(pen_style::none), 0, 0, 0, 0}));
    wmf::put_record(records, function::select_object, words({0}));
    wmf::put_record(records, function::save_state, {});
    const auto pass = [&records] {
        wmf::put_record(records, function::set_raster_mode, words({exclusive_or}));
        wmf::put_record(records, function::save_state, {});
        wmf::put_record(records, function::intersect_clip, words({80, 80, 16, 16}));
        wmf::put_record(records, function::create_brush, brush_of(blue));
        wmf::put_record(records, function::select_object, words({1}));
        wmf::put_record(records, function::rectangle, words({48, 80, 16, 16}));
        wmf::put_record(records, function::delete_object, words({1}));
        wmf::put_record(records, function::create_brush, brush_of(red));
        wmf::put_record(records, function::select_object, words({1}));
        wmf::put_record(records, function::rectangle, words({80, 80, 48, 16}));
        wmf::put_record(records, function::delete_object, words({1}));
        wmf::put_record(records, function::restore_state, words({latest}));
    };
    pass();
    wmf::put_record(records, function::set_raster_mode, words({copying}));
    wmf::put_record(records, function::create_brush, brush_of(black));
    wmf::put_record(records, function::select_object, words({1}));
    wmf::put_record(records, function::ellipse, words({72, 72, 24, 24}));
    wmf::put_record(records, function::delete_object, words({1}));
    pass();
    wmf::put_record(records, function::restore_state, words({latest}));
    return wmf::whole_metafile(records, 2);
}

// The records that save, restore, clip, set the raster mode and draw shapes, with the mode that each of those sets.
std::vector<std::pair<function, int>> outline_of(std::string_view bits) {
    constexpr std::array kept{function::save_state,      function::restore_state, function::intersect_clip,
                              function::set_raster_mode, function::rectangle,     function::ellipse};
    std::vector<std::pair<function, int>> outline;
    for (const auto& [code, parameters] : wmf::records_of(bits)) {
        if (std::ranges::find(kept, code) != kept.end())
            outline.emplace_back(code, code == function::set_raster_mode ? binary_reader(parameters).u16() : 0);
    }
    return outline;
}

// LibreOffice ends a pass of exclusive-or where a record sets the mode that copies, and not where a restore brings that
// mode back: the passes of a copy that ended so came out in inverted colours, or black.
TEST(metafile, a_copy_of_passes_of_exclusive_or_states_the_raster_mode_that_each_restore_brings_back) {
    constexpr rect box{0, 0, 96, 96};
    const std::string picture = gradient_in_passes_of_exclusive_or();
    const std::string copy = recorded_copy({.bits = picture}, box);
    const std::pair<function, int> save{function::save_state, 0};
    const std::pair<function, int> restore{function::restore_state, 0};
    const std::pair<function, int> clip{function::intersect_clip, 0};
    const std::pair<function, int> exclusive_or{function::set_raster_mode, 7};
    const std::pair<function, int> copying{function::set_raster_mode, 13};
    const std::pair<function, int> band{function::rectangle, 0};
    const std::pair<function, int> shape{function::ellipse, 0};
    // The copy's own clip to its box, then each pass in a state of its own, ended by the mode that copies.
    EXPECT_THAT(outline_of(copy), ElementsAre(save, clip, save, clip, exclusive_or, band, band, restore, copying, shape,
                                              save, clip, exclusive_or, band, band, restore, copying, restore));
    EXPECT_THAT(raster_modes_stated_after_restores(copy), ElementsAre(true, true));

    const image screen = played_on_screen(picture, box);
    EXPECT_EQ(screen.at(48, 32), blue);
    EXPECT_EQ(screen.at(48, 64), red);
    EXPECT_EQ(screen.at(18, 18), white);
    EXPECT_EQ(played_on_screen(copy, box), screen);
}

// Made by hand: the text in a font of that set and face, plain or with an advance of its own for each letter.
std::string text_in_character_set(int character_set, std::string_view face, std::string_view bytes, int advance) {
    constexpr point at{20, 60};
    std::string font;
    for (const int field : {-24, 0, 0, 0, normal_weight})
        put_s16(font, field);
    font += std::string{0, 0, 0, static_cast<char>(character_set), 0, 0, 0, 0};
    font += std::string(face).append(wmf::face_name_size - face.size(), '\0');
    std::string characters(bytes);
    characters.append(bytes.size() % 2, '\0');
    std::string records;
    wmf::put_record(records, function::create_font, font);
    std::string text;
    put_s16(text, 0);
    wmf::put_record(records, function::select_object, text);
    text.clear();
    if (advance == 0) {
        put_s16(text, static_cast<int>(bytes.size()));
        text += characters;
        put_s16(text, at.y);
        put_s16(text, at.x);
        wmf::put_record(records, function::text, text);
    } else {
        for (const int field : {at.y, at.x, static_cast<int>(bytes.size()), 0})
            put_s16(text, field);
        text += characters;
        for (std::size_t i = 0; i < bytes.size(); ++i)
            put_s16(text, advance);
        wmf::put_record(records, function::spaced_text, text);
    }
    return wmf::whole_metafile(records, 1);
}

std::vector<std::string> printed_texts_without_blanks(const std::string& pdf) {
    const std::string text = test::run_tool("pdftotext -raw '" + pdf + "' -");
    std::vector<std::string> pages;
    for (const std::string_view page : split_text(text, '\f')) {
        std::string letters(page);
        std::erase_if(letters, [](char c) { return c == ' ' || c == '\n'; });
        pages.push_back(letters);
    }
    return pages;
}

TEST(metafile, text_is_read_in_the_code_page_of_its_fonts_character_set_and_copied_as_it_came) {
    struct sample {
        int character_set;
        std::string_view face;
        std::string_view bytes;
        int advance;
        std::string_view shown;
    };
    constexpr sample samples[] = {
        {161, "Arial", "\xD9\xEC\xDD\xE3\xE1", 0, "Ωμέγα"},
        {161, "Times New Roman", "\xD9\xEC\xDD\xE3\xE1", 30, "Ωμέγα"},
        {204, "Arial", "\xC0\xE1\xE2", 30, "Абв"},
        {238, "Arial",
         "\xB3\xF3"
         "d\x9F",
         0, "łódź"},
        {162, "Arial", "\xF0\xFE", 0, "ğş"},
        {186, "Courier New", "\xE0\xF0", 30, "ąš"},
        {0, "Arial", "caf\xE9", 0, "café"},
        {77, "Arial", "caf\x8E", 0, "café"}, // the Macintosh set
        // A set that names no code page is read as Windows-1252, and so is one whose letters take two bytes, which
        // a text drawn a byte at a time cannot show.
        {3, "Arial", "caf\xE9", 0, "café"},
        {128, "Arial", "caf\xE9", 0, "café"},
        {wmf::symbol_character_set, "Symbol", "abg", 30, "αβγ"},
        {wmf::symbol_character_set, "", "abg", 0, "αβγ"},
    };
    constexpr rect box{0, 0, 400, 100};
    std::vector<std::function<void(surface&)>> pages;
    for (const sample& each : samples) {
        const std::string picture = text_in_character_set(each.character_set, each.face, each.bytes, each.advance);
        pages.emplace_back([picture, box](surface& paper) { play_wmf(picture, paper, box); });
        std::string copied;
        for (const auto& [character_set, text] : texts_with_character_sets(recorded_copy({.bits = picture}, box))) {
            EXPECT_EQ(character_set, each.character_set) << each.shown;
            copied += text;
        }
        EXPECT_EQ(copied, each.bytes) << each.shown;
    }
    const metafile_picture drawing = libreoffice_drawing();
    pages.emplace_back([&drawing](surface& paper) { play_wmf(drawing.bits, paper, drawing_box); });
    const test::temporary_folder folder;
    const std::vector<std::string> printed = printed_texts_without_blanks(printed_pdf(folder, pages));
    ASSERT_GE(printed.size(), std::size(samples) + 1);
    for (std::size_t i = 0; i < std::size(samples); ++i)
        EXPECT_EQ(printed[i], samples[i].shown) << i;
    EXPECT_EQ(printed[std::size(samples)], "Ωμέγααβγ");
    EXPECT_THAT(texts_with_character_sets(recorded_copy(drawing, drawing_box)), testing::Each(testing::Key(161)));
}

TEST(metafile, skips_what_is_unsound_and_leaves_the_target_as_it_was) {
    test::recording_surface target;
    target.state.pen.width = 7;
    const saved_state outer(target);
    play_wmf(metafile_of({{function::polygon, {1000, 1, 1}},
                          {function::polygons, {2, 30000, 1}},
                          {function::select_object, {9}},
                          {function::restore_state, {-5}},
                          {function::set_window_extent, {0, 0}},
                          {static_cast<function>(0x0777), {1}},
                          {function::save_state, {}},
                          {function::stretch_dib, {1, 2, 3}},
                          {function::line_to, {2, 1}}}),
             target, sheet);
    ASSERT_EQ(target.items.size(), 1U);
    EXPECT_THAT(target.items[0].points, ElementsAre(point{0, 0}, point{1, 2}));
    EXPECT_EQ(target.state.pen.width, 7);
}

TEST(metafile, takes_its_size_from_the_placeable_header_or_from_its_shape) {
    const metafile_picture sample = recorded_sample();
    const metafile_picture placed = parse_placeable_metafile(placeable_metafile_bytes(sample)).value();
    EXPECT_EQ(metafile_extent_to_document({placed.x_extent, placed.y_extent}), sheet.size());
    EXPECT_EQ(placed.bits, sample.bits);
    const metafile_picture bare = parse_placeable_metafile(sample.bits).value();
    EXPECT_EQ(metafile_extent_to_document({bare.x_extent, bare.y_extent}), (extent{320, 160}));
    EXPECT_FALSE(parse_placeable_metafile("not a metafile at all, though long enough"));
}

TEST(metafile, its_record_is_read_whole_or_not_at_all) {
    const metafile_picture picture{.bits = std::string(8001, 'm')};
    stream output;
    ASSERT_TRUE(save_metafile_record(output, picture));
    for (const long count : {8001L, 9000L, -1L, 1L << 60}) {
        stream input(output.bytes());
        const std::unique_ptr<metafile_picture> read(
            load_metafile_record(input, format_metafile_region_format({.byte_count = count})));
        EXPECT_EQ(read ? read->bits : "", count == 8001 ? picture.bits : "");
    }
}

} // namespace
} // namespace solvane
