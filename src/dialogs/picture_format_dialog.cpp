// The Picture Format dialog: a picture's border, and the way back to its own size.
#include "dialogs/plot_dialogs.h"

#include "core/tree/expr_node.h"
#include "dialogs/conventions.h"
#include "equation/edit/editor_state.h"
#include "graphics/pictures/picture_region.h"

namespace solvane {
namespace {

using namespace platform::controls;

enum control_id { original_size_id = 2301 };

// The dialog's text has a sketch's fields, whatever the kind of picture.
std::optional<sketch_region_format> selected_picture_format() {
    // The kinds are tried in turn and the first that yields fields wins. Height, width and flags
    // are carried over, and the other fields of the sketch format keep their defaults.
    if (const auto bitmap = scan_selected_bitmap_format())
        return sketch_region_format{.height = bitmap->height, .width = bitmap->width, .flags = bitmap->flags};
    if (const auto metafile = selected_metafile_format_fields())
        return sketch_region_format{.height = metafile->height, .width = metafile->width, .flags = metafile->flags};
    return picture_format_fields();
}

// A bitmap or a metafile knows its own size. Other pictures fall back on the size of the default
// picture format.
platform::extent natural_size(const expr_node& picture) {
    if (region_has_bitmap_object(picture))
        return region_bitmap_natural_size(picture);
    if (picture.is(node_kind::metafile))
        return region_metafile_natural_size(picture);
    return picture_record_size(default_picture_format());
}

} // namespace

std::optional<std::string> run_picture_format_dialog() {
    std::optional<sketch_region_format> format = selected_picture_format();
    if (!format)
        return std::nullopt;
    const bool had_border = (format->flags & picture_border_flag) != 0;
    const platform::extent old_size{format->width, format->height};
    // Border and size start as the old values and are changed in the accept step alone. Cancelling
    // therefore leaves them equal, and the comparison after the dialog covers it without looking
    // at the dialog's return value.
    bool border = had_border;
    platform::extent size = old_size;

    const platform::dialog_form form{
        "Picture Format", column({check(original_size_id, "&Use original size"),
                                  check(picture_format_control::show_border, "&Show border"), ok_cancel_buttons()})};
    const auto fill = [had_border](platform::dialog& dialog) {
        dialog.set_checked(picture_format_control::show_border, had_border);
        dialog.focus(picture_format_control::show_border);
    };
    run_modal_dialog(form, fill, [&](platform::dialog& dialog) {
        border = dialog.is_checked(picture_format_control::show_border);
        // The size changes just when this box is checked; otherwise the picture keeps its present
        // size, even if only the border is altered.
        if (dialog.is_checked(original_size_id))
            size = natural_size(*cursor_top_expression());
        return true;
    });
    // Checking the original size for a picture that already has it counts as no change, so no
    // command text is returned.
    if (border == had_border && size == old_size)
        return std::nullopt;
    format->width = size.width;
    format->height = size.height;
    // The flags are built anew from the border choice and not merged into the old value, so the
    // border flag is the one bit that can be set in the result.
    format->flags = border ? picture_border_flag : 0;
    return picture_format_to_dialog_text(*format);
}

} // namespace solvane
