// Applies the format dialogs' results to the 3-D plot under the cursor, and switches it between its two kinds.
#include "plots/plot3d_commands.h"

#include "core/files/file_version.h"
#include "core/tree/expr_node.h"
#include "equation/edit/editor_state.h"
#include "eval/recalc/recalculation.h"
#include "plots/plot_tools.h"

namespace solvane {
namespace {

// What the plot under the cursor had as its other kind, so that switching there and back loses nothing.
struct plot3d_format_slots {
    // Each is filled when the plot leaves that kind, and is empty until then.
    std::optional<surface_format> surface;
    std::optional<contour_format> contour;
};

plot3d_format_slots saved;

expr_node* current_plot() {
    expr_node* top = cursor_top_expression();
    return node_is(top, node_kind::surface) ? top : nullptr;
}

// A view into the node's own text, so it must not be used after store_format_text has replaced
// that text. Without a plot, the readers get no fields and return their defaults.
std::string_view current_text() {
    const expr_node* plot = current_plot();
    return plot != nullptr ? plot->text : std::string_view{};
}

// No text means that the dialog's result could not be converted, and the plot then stays as it
// was.
void store_format_text(std::optional<std::string> text) {
    expr_node* plot = current_plot();
    if (plot == nullptr || !text)
        return;
    // Compared before the move, while both the old and the new text are still there.
    const bool kind_changed = is_contour_format(*text) != is_contour_format(plot->text);
    plot->text = std::move(*text);
    // The two kinds do not take the same operands.
    if (kind_changed && eqn_editor.edited_equation != nullptr)
        recalc_region_now(eqn_editor.edited_equation);
    redraw_current_plot();
}

// What both kinds have in common comes from the plot as it is now, and the rest of the result from
// the settings in the first argument. A plot resized as a contour plot therefore keeps its new
// size when it turns back into a surface.
template <class To, class From>
To with_shared_settings(To to, const From& from) {
    to.height = from.height;
    to.width = from.width;
    to.shading = from.shading;
    to.title_flags = from.title_flags;
    to.title = from.title;
    return to;
}

} // namespace

void apply_contour_dialog_result(std::string_view text) {
    if (reading_old_format())
        return;
    if (text == change_plot_kind_text)
        switch_plot_to_contour();
    else
        store_format_text(convert_old_surface_format(text));
}

void apply_surface_dialog_result(std::string_view text) {
    if (reading_old_format())
        return;
    if (text == change_plot_kind_text)
        switch_plot_to_surface();
    else
        store_format_text(convert_contour_dialog_text(text));
}

void switch_plot_to_contour() {
    if (current_plot() == nullptr || current_plot_is_contour())
        return;
    // Must be read before store_format_text overwrites the text that it comes from. The next
    // statement relies on the slot being filled.
    saved.surface = read_surface_format_for_dialog();
    store_format_text(
        write_contour_format(with_shared_settings(saved.contour.value_or(contour_format{}), *saved.surface)));
    use_contour_edit_menu();
}

void switch_plot_to_surface() {
    // This also covers the case of no plot, since a text without fields is not a contour format.
    if (!current_plot_is_contour())
        return;
    saved.contour = read_contour_format_for_dialog();
    store_format_text(
        write_surface_format(with_shared_settings(saved.surface.value_or(surface_format{}), *saved.contour)));
    use_surface_edit_menu();
}

void free_plot3d_format_slots() {
    saved = {};
}

bool current_plot_is_contour() {
    return is_contour_format(current_text());
}

surface_format read_surface_format_for_dialog() {
    return read_surface_format(current_text());
}

contour_format read_contour_format_for_dialog() {
    return read_contour_format(current_text());
}

} // namespace solvane
