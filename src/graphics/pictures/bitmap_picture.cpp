// Making, loading and drawing bitmap pictures.
#include "graphics/pictures/bitmap_picture.h"

#include "core/base/box.h"
#include "core/base/stream.h"
#include "core/documents/draw_origin.h"
#include "graphics/draw/draw_state.h"
#include "graphics/pictures/binary.h"
#include "graphics/pictures/metafile_picture.h"
#include "graphics/pictures/picture_format.h"
#include "platform/clipboard.h"
#include "platform/event_loop.h"
#include "platform/files.h"

#include <utility>

namespace solvane {

namespace {

// A narrower bitmap that is stretched serves as a rule or a block of colour.
constexpr int narrowest_stretched_bitmap = 8;

std::optional<dib> imported_bitmap;

class window_copy_scope {
public:
    explicit window_copy_scope(platform::surface& copy) { draw_state.window_copy_dc = &copy; }
    ~window_copy_scope() { draw_state.window_copy_dc = nullptr; }
    window_copy_scope(const window_copy_scope&) = delete;
    window_copy_scope& operator=(const window_copy_scope&) = delete;
};

platform::extent own_size(const bitmap_picture& picture) {
    return {picture.bitmap_width, picture.bitmap_height};
}

platform::extent display_size(const bitmap_picture& picture) {
    return {picture.display_width, picture.display_height};
}

void stretch_onto(platform::surface& target, const platform::rect& area, const bitmap_picture& picture) {
    if (picture.canvas)
        target.blit(area, *picture.canvas, platform::rect_at({}, own_size(picture)));
    else
        target.draw_image(area, picture_image(picture));
}

platform::color centre_pixel_color(const bitmap_picture& picture) {
    return picture_image(picture).at(picture.bitmap_width / 2, picture.bitmap_height / 2);
}

} // namespace

bitmap_picture* new_blank_bitmap(int width, int height) {
    std::unique_ptr<platform::surface> canvas = platform::make_offscreen_surface({width, height});
    if (!canvas)
        return nullptr;
    canvas->fill_rect({0, 0, width, height}, {platform::color::from_packed(get_color(color_index::normal_background))});
    return new bitmap_picture{width, height, width, height, {}, std::move(canvas)};
}

bitmap_picture* new_bitmap_picture(dib bitmap) {
    return new bitmap_picture{bitmap.width, bitmap.height, bitmap.width, bitmap.height, std::move(bitmap)};
}

bitmap_picture* copy_picture(const bitmap_picture& picture) {
    bitmap_picture* copy = new_bitmap_picture(picture.canvas ? dib_from_image(picture_image(picture)) : picture.stored);
    copy->display_width = picture.display_width;
    copy->display_height = picture.display_height;
    return copy;
}

void free_picture(bitmap_picture* picture) {
    delete picture;
}

platform::image picture_image(const bitmap_picture& picture) {
    return picture.canvas ? picture.canvas->capture(platform::rect_at({}, own_size(picture)))
                          : image_from_dib(picture.stored);
}

bitmap_picture* load_bmp_file(const std::string& path) {
    std::optional<dib> bitmap = parse_bmp(platform::read_file(path).value_or(""));
    return bitmap ? new_bitmap_picture(std::move(*bitmap)) : nullptr;
}

bitmap_picture* load_bmp_from_document(stream& input) {
    const std::string_view bytes = input.unread();
    std::size_t length = 0;
    std::optional<dib> bitmap = parse_bmp(bytes, &length);
    binary_reader header(bytes);
    if (header.u16() == bmp_file_type) {
        // A size that reaches past the end of the file would take all the later regions with it.
        if (const std::size_t stated = header.u32(); stated <= bytes.size())
            length = std::max(length, stated);
    }
    stream_seek(input, stream_tell(input) + length);
    return bitmap ? new_bitmap_picture(std::move(*bitmap)) : nullptr;
}

void blit_picture(const bitmap_picture& picture, int y, int x) {
    if (!is_printing())
        stretch_onto(document_surface(), platform::rect_at({x, y}, display_size(picture)), picture);
}

void draw_picture(const bitmap_picture& picture) {
    if (is_printing() && !draw_state.band_has_graphics)
        return;
    const sheet_point origin = get_draw_origin();
    const platform::rect area = platform::rect_at({origin.column, origin.row}, display_size(picture));
    const bool stretched = display_size(picture) != own_size(picture);
    if (!is_printing() && stretched && picture.bitmap_width < narrowest_stretched_bitmap)
        select_draw_target().fill_rect(area, {centre_pixel_color(picture)});
    else
        stretch_onto(select_draw_target(), area, picture);
}

void move_region_snapped(bitmap_picture& picture, int added_width, int added_height) {
    picture.display_width = snap_to_natural(picture.display_width + added_width, picture.bitmap_width, grid_step_x);
    picture.display_height = snap_to_natural(picture.display_height + added_height, picture.bitmap_height, grid_step_y);
}

void copy_window_area_to_clipboard(const box& area, const std::function<void()>& paint) {
    platform::surface& window = document_surface();
    const platform::rect logical{area.left, area.top, area.right + 1, area.bottom + 1};
    const platform::rect shown =
        platform::intersected(window.state.mapping.to_device(logical), platform::rect_at({}, window.size()));
    // The copy is of the whole window, so that a drawing that takes the zoom off the mapping lands where it would.
    const std::unique_ptr<platform::surface> copy =
        shown.empty() ? nullptr : platform::make_offscreen_surface(window.size());
    if (!copy) {
        platform::beep();
        return;
    }
    copy->state = window.state;
    {
        const window_copy_scope copying(*copy);
        paint();
    }
    platform::put_clipboard_image(copy->capture(shown));
}

bool import_clipboard_bitmap() {
    imported_bitmap.reset();
    const std::optional<platform::image> picture = platform::clipboard_image();
    if (picture && is_sound_dib_size(picture->width, picture->height))
        imported_bitmap = dib_from_image(*picture);
    return imported_bitmap.has_value();
}

platform::extent clipboard_bitmap_size() {
    return imported_bitmap ? platform::extent{imported_bitmap->width, imported_bitmap->height} : platform::extent{};
}

bitmap_picture* take_clipboard_bitmap() {
    // The size stays behind, for whoever asks after the taking.
    if (!imported_bitmap || imported_bitmap->bits.empty())
        return nullptr;
    const dib size_only{imported_bitmap->width, imported_bitmap->height};
    return new_bitmap_picture(std::exchange(*imported_bitmap, size_only));
}

void free_picture_imports() {
    imported_bitmap.reset();
    free_metafile_import();
}

} // namespace solvane
