// The font tags of each document: their defaults, their changes, and the fonts that they stand for.
#include "graphics/fonts/font_styles.h"

#include "core/base/messages.h"
#include "core/base/stream.h"
#include "core/documents/document.h"
#include "core/files/record_strings.h"
#include "graphics/draw/draw_state.h"
#include "graphics/draw/draw_text.h"
#include "graphics/fonts/installed_fonts.h"
#include "graphics/fonts/style_fonts.h"

#include <algorithm>
#include <array>

namespace solvane {

namespace {

// Keeps a set of font styles for each document slot and turns a tag into the font in which text is
// measured and drawn. A set is built from the defaults when it is first asked for. Changes of look
// go through apply_look, which refits the heights and drops the cached metrics only if something
// differs; the restoring of the symbols tag is the exception. One switch between full and reduced
// size serves all documents. The symbols tag is a working slot: its look is overwritten to suit
// the text being drawn.
struct tag_default {
    std::string_view name;
    std::string_view face;
};

// Indexed by tag number, so the rows must stay in the order of the numbers: a row put in the
// middle would shift the names and faces of the tags after it.
constexpr std::array<tag_default, font_tag_count> tag_defaults{{
    {"Variables", "Times New Roman"},
    {"Constants", "Times New Roman"},
    {"Text", "Arial"},
    {"Greek Variables", "Symbol"},
    {"User 1", "Arial"},
    {"User 2", "Courier New"},
    {"User 3", "System"},
    {"User 4", "Script"},
    {"User 5", "Roman"},
    {"User 6", "Modern"},
    {"User 7", "Times New Roman"},
    {"Symbols", "Symbol"},
    {"Current Selection Font", "Arial"},
    {"Undefined Font", ""},
    {"Header", "Arial"},
    {"Footer", "Arial"},
    {"Rotated Math Font", "Times New Roman"},
}};

// The tags that write_font_style_records writes, in this order. Tags such as symbols and
// text_selection are left out; their looks are derived from other tags.
constexpr std::array stored_tags{font_tag::variables, font_tag::constants, font_tag::text,   font_tag::user_1,
                                 font_tag::user_2,    font_tag::user_3,    font_tag::user_4, font_tag::user_5,
                                 font_tag::user_6,    font_tag::user_7};

constexpr int default_points = 10;
constexpr int quarter_turn = 90;

// A face that is not installed has no list of sizes; it is drawn by a stand-in, but never larger than this.
constexpr int largest_unlisted_points = 720;

using style_set = std::array<font_style, font_tag_count>;

struct font_style_state {
    std::array<std::optional<style_set>, document_slot_count> documents;
    // One slot, not a stack: a second push_plain_symbol_font before the pop would overwrite the
    // look saved by the first.
    font_style saved_symbols;
    bool full_size_fonts_selected = true;
};

font_style_state styles;

// A size that the face does not offer is drawn as the next smaller one; the reduced size is the one below that.
void fit_heights(font_style& style) {
    const std::span<const font_size_entry> sizes = load_font_sizes(style.face);
    const int index = find_font_size(sizes, style.points);
    if (index < 0) {
        // Only the height is capped. `points` keeps the size that was asked for, so 1000 points
        // stay 1000 in the style but are drawn at 720.
        style.full_height = points_to_logical_height(std::min(style.points, largest_unlisted_points));
        style.reduced_height = style.full_height;
        return;
    }
    style.full_height = sizes[index].height;
    // With sizes 8, 10 and 12, a wish for 11 finds index 1: full height from 10, reduced height
    // from 8. At index 0 nothing smaller exists, and both heights are the same.
    style.reduced_height = sizes[std::max(index - 1, 0)].height;
}

style_set default_styles() {
    style_set defaults;
    for (int number = 0; number < font_tag_count; ++number) {
        font_style& style = defaults[number];
        style.name = tag_defaults[number].name;
        style.face = tag_defaults[number].face;
        style.points = default_points;
        fit_heights(style);
    }
    return defaults;
}

std::optional<style_set>& current_styles() {
    return styles.documents[resolve_document(this_document)];
}

// A number that stands for no tag becomes the undefined tag, so the result can index a style set
// or the table of defaults.
int checked_number(font_tag tag) {
    return font_tag_number(font_tag_from_number(font_tag_number(tag)).value_or(font_tag::undefined));
}

// The reference leads into the stored set of the current document. It ceases to hold when that set
// is freed, and a face or size written through it does not refit the heights.
font_style& style_of(font_tag tag) {
    std::optional<style_set>& set = current_styles();
    if (!set)
        set = default_styles();
    return (*set)[checked_number(tag)];
}

// 1 switches the attribute on and 0 switches it off; another number, such as -1 or 2, leaves it as
// it was.
bool attribute_after(bool present, int wanted) {
    return wanted == 0 || wanted == 1 ? wanted == 1 : present;
}

// Gives the tag the face, size and attributes of `look`; its name stays.
void apply_look(font_tag tag, const font_style& look) {
    font_style& style = style_of(tag);
    // Compared before the fields are overwritten; afterwards the two would always agree and the
    // heights would never be refitted.
    const bool resized = style.face != look.face || style.points != look.points;
    if (!resized && style.bold == look.bold && style.italic == look.italic && style.underline == look.underline)
        return;
    style.face = look.face;
    style.points = look.points;
    style.bold = look.bold;
    style.italic = look.italic;
    style.underline = look.underline;
    if (resized)
        fit_heights(style);
    invalidate_font_metrics();
}

font_style plain_look(std::string_view face, int points) {
    font_style look;
    look.face = face;
    look.points = points;
    return look;
}

void select_size(bool full) {
    if (styles.full_size_fonts_selected == full)
        return;
    styles.full_size_fonts_selected = full;
    // Metrics are cached by tag, not by size, so those measured at the other size would otherwise
    // be taken for the new one.
    invalidate_font_metrics();
}

std::string greek_face_in_use() {
    // While printing or previewing, the printer's Greek face comes first. Without one the screen's
    // face serves, and failing that the default face of the symbols tag.
    std::optional<std::string> face = is_printing() ? greek_face(font_device::printer) : std::nullopt;
    if (!face)
        face = greek_face(font_device::screen);
    return face.value_or(std::string(default_font_face(font_tag::symbols)));
}

platform::font font_of(const font_style& style, int height) {
    return {.face = style.face,
            .height = -height,
            .weight = style.bold ? platform::bold_weight : platform::normal_weight,
            .italic = style.italic,
            .underline = style.underline};
}

// The Variables font at its reduced size, reading upwards; only its weight is its own.
platform::font rotated_font() {
    // A copy, so that the rotated tag's weight does not get into the Variables style itself.
    font_style style = style_of(font_tag::variables);
    style.bold = style_of(font_tag::rotated).bold;
    platform::font font = font_of(style, style.reduced_height);
    font.rotation = quarter_turn;
    return font;
}

} // namespace

void reset_font_styles() {
    current_styles() = default_styles();
    invalidate_font_metrics();
}

void free_font_styles() {
    // The slot is left empty, not unusable: the next style_of for this document fills it with the
    // defaults again.
    current_styles().reset();
    invalidate_font_metrics();
}

const font_style& query_font_style(font_tag tag) {
    return style_of(tag);
}

void set_font_style(font_tag tag, std::string_view face, int points, int bold, int italic, int underline) {
    // Without this test, style_of would turn an unknown tag into the undefined one, and the change
    // would land there.
    if (!font_tag_from_number(font_tag_number(tag)))
        return;
    // Edited as a copy because apply_look compares it with the stored style. Changed in place, the
    // two would be equal, and neither the heights nor the metrics would be renewed.
    font_style look = style_of(tag);
    if (!face.empty() && !face.starts_with(keep_face))
        look.face = substitute_face_name(decode_spaces(face));
    if (points > keep_points)
        look.points = points;
    look.bold = attribute_after(look.bold, bold);
    look.italic = attribute_after(look.italic, italic);
    look.underline = attribute_after(look.underline, underline);
    apply_look(tag, look);
}

const std::string& font_tag_name(font_tag tag) {
    return style_of(tag).name;
}

void set_font_tag_name(font_tag tag, std::string_view name) {
    if (font_tag_from_number(font_tag_number(tag)))
        style_of(tag).name = name;
}

std::string_view default_font_face(font_tag tag) {
    return tag_defaults[checked_number(tag)].face;
}

platform::font get_style_font(font_tag tag) {
    if (tag == font_tag::rotated)
        return rotated_font();
    const font_style& style = style_of(tag);
    const bool reduced = has_reduced_size(tag) && !styles.full_size_fonts_selected;
    return font_of(style, reduced ? style.reduced_height : style.full_height);
}

void install_text_font_info(font_tag tag, const font_info_record& info) {
    if (tag != font_tag::text_selection) {
        report_internal_error("install_text_font_info: bad font tag");
        return;
    }
    // Starts from the Text tag, not from the selection's present look. What `info` leaves open
    // therefore means "as in Text", and nothing carries over from an earlier selection.
    font_style look = style_of(font_tag::text);
    if (info.face != font_info_record::no_change && !info.face.empty())
        look.face = substitute_face_name(decode_spaces(info.face));
    if (info.points > keep_points)
        look.points = info.points;
    look.bold = attribute_after(look.bold, info.bold);
    look.italic = attribute_after(look.italic, info.italic);
    look.underline = attribute_after(look.underline, info.underline);
    apply_look(tag, look);
}

font_tag make_greek_compatibility_tag() {
    const font_style& variables = style_of(font_tag::variables);
    font_style look = style_of(font_tag::greek_variables);
    // The face is left out of the comparison, since the result takes the Variables face in either
    // case. If Variables is 10 points and Greek 12, User 7 becomes the Variables face at 12 points
    // with the Greek attributes, and loses its former look and name.
    if (look.points == variables.points && look.bold == variables.bold && look.italic == variables.italic &&
        look.underline == variables.underline)
        return font_tag::variables;
    look.face = variables.face;
    apply_look(font_tag::user_7, look);
    set_font_tag_name(font_tag::user_7, "Greek Compatibility");
    return font_tag::user_7;
}

bool font_tag_missing_on_device(font_tag tag, int device) {
    const font_style& style = style_of(tag);
    // `device` is a bit to look for in the flags of this face at this size; the font counts as
    // missing when the bit is not set.
    return (font_size_flags(style.face, style.points) & device) == 0;
}

// True means that printing should be given up. It is false for another device, when no font is
// missing, and when the user agrees to print anyway.
bool warn_missing_printer_fonts(int device) {
    if (device != font_device::printer)
        return false;

    std::string question;
    for (const auto& [tag, line] : {std::pair{font_tag::text, message::text_font_not_on_printer},
                                    std::pair{font_tag::variables, message::variables_font_not_on_printer},
                                    std::pair{font_tag::constants, message::constants_font_not_on_printer}}) {
        if (font_tag_missing_on_device(tag, device))
            question += format_message(line, style_of(tag).face.c_str());
    }
    if (question.empty())
        return false;

    for (const message line : {message::printer_fonts_advice_1, message::printer_fonts_advice_2,
                               message::printer_fonts_advice_3, message::print_anyway})
        question += message_text(line);
    return !ask_yes_no(question);
}

void push_plain_symbol_font(font_tag tag) {
    // Must come before apply_look, which overwrites the symbols style. The new look has the
    // Variables face, the size of `tag` and no attributes.
    styles.saved_symbols = style_of(font_tag::symbols);
    apply_look(font_tag::symbols, plain_look(style_of(font_tag::variables).face, style_of(tag).points));
    set_current_font(font_tag::symbols);
}

void pop_symbol_font(font_tag tag) {
    // The saved style brings its own heights, so no refitting is needed, but going round
    // apply_look means that the metrics must be dropped by hand. The document must be the same as
    // at the push, as style_of follows the current one.
    style_of(font_tag::symbols) = styles.saved_symbols;
    invalidate_font_metrics();
    set_current_font(tag);
}

void set_greek_symbol_font(font_tag tag, bool with_attributes) {
    if (tag == font_tag::symbols)
        return;
    // Without attributes only the size is taken from `tag`. Nothing is saved here, so the symbols
    // tag keeps this look until it is given another.
    font_style look = with_attributes ? style_of(tag) : plain_look({}, style_of(tag).points);
    look.face = greek_face_in_use();
    apply_look(font_tag::symbols, look);
}

void use_full_size_fonts() {
    select_size(true);
}

void use_subscript_size_fonts() {
    select_size(false);
}

bool full_size_fonts_active() {
    return styles.full_size_fonts_selected;
}

void write_font_style_records(stream& out, std::string_view prefix) {
    const std::string start(prefix);
    for (const font_tag tag : stored_tags)
        wrtrec(out, start + "DEFINE_FONTSTYLE_NAME " + format_font_id_record(font_tag_number(tag), font_tag_name(tag)));
    for (const font_tag tag : stored_tags) {
        const font_style& style = style_of(tag);
        // The record holds the size asked for and not the two heights, which fit_heights derives
        // from the face and that size.
        const font_style_record record{font_tag_number(tag), style.face,   style.points,
                                       style.bold,           style.italic, style.underline};
        wrtrec(out, start + "DEFINE_FONTSTYLE " + format_font_style_record(record));
    }
}

} // namespace solvane
