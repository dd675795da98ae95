// The commands that change a document's settings, whether a dialog or a settings record sends them.

#include "core/commands/arguments.h"
#include "core/commands/command_queue.h"
#include "core/commands/command_table.h"
#include "core/commands/document_commands.h"
#include "core/documents/document.h"
#include "core/documents/region_images.h"
#include "core/documents/repaint.h"
#include "core/files/data_files.h"
#include "core/files/record_strings.h"
#include "core/files/settings.h"
#include "core/regions/active_region.h"
#include "equation/results/result_format.h"
#include "eval/recalc/recalculation.h"
#include "eval/symbolic/rule_settings.h"
#include "eval/units/dimensions.h"
#include "eval/units/unit_systems.h"
#include "eval/values/random_numbers.h"
#include "graphics/pictures/picture_region.h"
#include "graphics/print/page_layout.h"
#include "plots/plot3d_commands.h"
#include "text/text_editor.h"
#include "text/text_region.h"

#include <vector>

namespace solvane {
namespace {

// Every setting arrives as a line of text, which its handler parses and applies to the current
// document or to the shared state of the evaluator. Handlers wrapped in changing_document mark the
// document as changed afterwards, while others mark it themselves or leave it unmarked. Where a
// setting affects what is drawn, the handler then discards the images, rewraps texts or
// recalculates. Some ask settings_reading, because a record from a file can mean something
// different from the same command sent by a dialog.
constexpr double largest_margin_inches = 1000;

// The mark is set whenever the handler returns, even if it found nothing to apply. A handler that
// must not mark on bad input does its own marking and stands in the table without this wrapper.
template <auto Handler>
void changing_document(std::string_view text) {
    Handler(text);
    mark_document_changed();
}

// The images go first, so that the refresh cannot draw from old ones.
void lay_out_again() {
    discard_all_region_images();
    refresh_document_view();
}

// The mode is switched before the calculation runs. Going to manual needs no such step and only
// sets the mode.
void switch_to_automatic() {
    set_manual_mode(false);
    recalculate_document(false);
}

void set_dimension_names(std::string_view text) {
    parse_dimension_names(text, settings_reading());
    lay_out_again();
}

void show_dimensions(std::string_view text) {
    const auto [on, redraw] = integer_arguments<2>(text);
    set_dimension_analysis(on != 0);
    // The second number lets a sender hold back the layout: "1 0" turns the display on without
    // redrawing.
    if (redraw != 0)
        lay_out_again();
}

void set_units(std::string_view text) {
    const std::optional<int> system = parse_unit_system_record(text);
    // A record that cannot be parsed leaves the units, the changed mark and the results untouched.
    if (!system)
        return;
    set_unit_system(static_cast<unit_system>(*system));
    mark_document_changed();
    recalculate_document(true);
}

void randomize(std::string_view text) {
    // Text that is not a number leaves the random sequence running as it was.
    if (const std::optional<std::uint32_t> seed = parse_unsigned_long(text))
        seed_random(*seed);
}

// "name path", where the path may hold blanks; a final " -" removes the binding instead.
void bind_data_file(std::string_view text) {
    text_scanner fields(text);
    const std::string_view name = fields.word();
    // The first word is the name and the whole rest is the path: "DATA my file.txt" binds DATA to
    // "my file.txt".
    const std::string_view path = trim_blanks(fields.rest());
    if (path.empty())
        return;
    // Both "DATA -" and "DATA old.txt -" remove the binding. The blank before the hyphen counts,
    // so a path such as "old-" is still bound.
    if (path == "-" || path.ends_with(" -"))
        remove_data_file_association(name);
    else
        associate_data_file(name, path, settings_reading() ? binding_source::file : binding_source::user);
}

// A dialog sends one record for each changed tag, then the end marker.
void define_font_style(std::string_view text) {
    // The layout waits for the end marker, so ten changed tags cost one redraw and not ten.
    if (text != "end_define_fontstyle") {
        apply_font_style_record(text);
        return;
    }
    mark_document_changed();
    lay_out_again();
}

void define_default_text_font(std::string_view text) {
    // This is asked before the font changes, because the change may end the editing and the region
    // at the crosshair must then be activated again.
    const bool was_editing = text_region_active();
    change_default_text_font(text);
    if (was_editing) {
        ++editing.cursor_moved_count;
        activate_region_at_cursor();
    }
}

// A negative margin stays as it is. True when it was set.
bool set_margin(void (*set)(int, double), double inches) {
    // Zero and exactly 1000 inches are both accepted; anything above is left out just as a
    // negative value is.
    if (inches < 0 || inches > largest_margin_inches)
        return false;
    set(this_document, inches);
    return true;
}

// "left right top bottom flag", or in older files "left flag".
void set_up_page(std::string_view text) {
    text_scanner fields(text);
    std::vector<double> numbers;
    // Reading stops at the first field that is not a number, so what follows it is ignored.
    while (const std::optional<double> number = fields.real())
        numbers.push_back(*number);
    constexpr std::size_t field_count = 5;
    // Any record with fewer than five numbers is read as the short form. "1.5 1" becomes 1.5, -1,
    // 0, 0, 1: the left margin is 1.5, the right one stays, top and bottom become 0 and the flag
    // is on. Missing numbers count as 0, so an empty record sets the left margin to 0.
    if (numbers.size() < field_count) {
        numbers.resize(2);
        numbers = {numbers[0], -1, 0, 0, numbers[1]};
    }
    // Collecting the results in an array makes sure that all four margins are tried; joining the
    // calls with a logical "or" would stop at the first success.
    const std::array changed{set_margin(page_set_left_margin, numbers[0]),
                             set_margin(page_set_right_margin, numbers[1]), set_margin(page_set_top_margin, numbers[2]),
                             set_margin(page_set_bottom_margin, numbers[3])};
    // One redraw is queued however many margins were set.
    if (std::ranges::count(changed, true) != 0)
        queue_command_front(command_code::redraw);
    page_set_print_to_right_margin(this_document, numbers[4] != 0);
    // The texts are wrapped to the page, so this has to follow the margins.
    rewrap_all_text_regions();
}

void set_right_margin(std::string_view text) {
    // In a file the number counts grid columns and is turned into a coordinate, held between 0 and
    // the largest allowed. With a column step of 8, for example, 70 would give 560.
    if (settings_reading())
        page_set_right_edge(this_document, std::clamp(integer_argument(text) * grid_step_x, 0, largest_coordinate));
    else
        set_right_margin_command(text);
    rewrap_all_text_regions();
}

void set_header_and_footer(std::string_view text) {
    apply_header_footer_line(this_document, text);
}

// "index on" or "name on".
void switch_rule_pack(std::string_view text) {
    text_scanner fields(text);
    const std::string_view pack = fields.word();
    // A missing or unreadable second field switches the pack off.
    const bool on = fields.integer().value_or(0) != 0;
    // A first word that parses as a number is taken as an index, so a pack cannot be reached by a
    // name made of digits alone.
    if (const std::optional<int> index = parse_integer(pack))
        ovelin_set_pack(*index, on);
    else
        ovelin_set_pack_by_name(pack, on);
}

// The entries without changing_document include the calculation modes, the random seed and the
// rule packs, which leave the document unmarked here, and units and font styles, which mark it
// themselves. For plotformat the mark is all that is done.
constexpr auto commands = std::to_array<command_entry>({
    {command_code::automatic, without_text<switch_to_automatic>},
    {command_code::manual, [](std::string_view) { set_manual_mode(true); }},
    {command_code::calculate, without_text<calculate_command>},
    {command_code::process, [](std::string_view) { recalculate_document(true); }},
    {command_code::set, changing_document<set_builtin_variables>},
    {command_code::randomize, randomize},
    {command_code::units, set_units},
    {command_code::dimensions, changing_document<set_dimension_names>},
    {command_code::dimensions_analysis, changing_document<show_dimensions>},
    {command_code::filename, changing_document<bind_data_file>},
    {command_code::ovelin, [](std::string_view text) { ovelin_set_enabled(integer_argument(text) != 0); }},
    {command_code::rule_pack, switch_rule_pack},

    {command_code::format, changing_document<numfmt_apply_format_string>},
    {command_code::plotformat, without_text<mark_document_changed>},
    {command_code::surfaceformat, changing_document<apply_contour_dialog_result>},
    {command_code::contourformat, changing_document<apply_surface_dialog_result>},
    {command_code::sketchformat, changing_document<apply_picture_format>},

    {command_code::define_fontstyle, define_font_style},
    {command_code::define_fontstyle_name, changing_document<apply_font_id_record>},
    {command_code::define_default_text_font, changing_document<define_default_text_font>},
    {command_code::header_footer_font, changing_document<apply_font_style_record>},
    {command_code::header_footer, changing_document<set_header_and_footer>},
    {command_code::print_setup, changing_document<set_up_page>},
    {command_code::rightmargin, changing_document<set_right_margin>},
});

} // namespace

// The span refers to the constant table above, which lasts as long as the program.
std::span<const command_entry> setting_commands() {
    return commands;
}

} // namespace solvane
