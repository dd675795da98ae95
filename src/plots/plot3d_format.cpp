// Reads, writes and converts the format texts of surface and contour plots.
#include "plots/plot3d_format.h"

#include "core/base/text.h"
#include "graphics/draw/draw_state.h"

#include <algorithm>

namespace solvane {
namespace {

// Converts between two format structs and their texts: a stored form and a dialog form for each
// kind of plot. The readers pass a format_scanner over the fields in a fixed order, and it counts
// the fields read before the first failure. Those counts help to tell a contour text from a
// surface text and a complete form from a short one. Functions that change a stored text read it
// into a struct and write it out whole, so the order of fields in each writer must match its
// reader. The one piece of shared state is the kind chosen for new plots.
constexpr std::string_view default_surface_text =
    "10    35    0    60    90   30      30    0     2      1      0             3 NO-TITLE";
// Has all 22 fields, and the twelfth is the non-zero mark; scan_contour_format needs both to
// accept it.
constexpr std::string_view default_contour_text =
    "0 1 1 004 0 030 030 1 1 004 0 1 1 1 1 014 -1.0 1.0 -1.0 1.0 3 NO-TITLE";
// Stands for an empty title, because the stored form needs a word in that place. A title spelled
// exactly like this is read back as empty.
constexpr std::string_view no_title = "NO-TITLE";

// Set when the border is hidden, unlike the axes bit: 2 means border and axes, 3 means axes alone.
constexpr int no_border_bit = 1;
constexpr int show_axes_bit = 2;
// In percent: project_surface divides by 100, so this is a tenfold stretch.
constexpr int max_vertical_scale = 1000;
// Far enough below the largest double, about 1.8e308, that the difference of two limits stays
// finite.
constexpr double largest_limit = 1e307;

// How many fields the forms have, counting the title flags and the title where there are any.
constexpr int old_contour_fields = 20;
constexpr int contour_fields = 22;
// Two sizes, six fields for each of two axes, three yes-or-no fields, the count and the shading: 2
// + 12 + 3 + 2 = 19. The title flags and title come on top.
constexpr int contour_dialog_fields = 19;
// Ten settings and the title flags; the title itself would be the twelfth field.
constexpr int surface_dialog_fields = 11;
constexpr int surface_view_fields = 5;

bool new_plot3d_is_contour = false;

// Reads fields into their variables until one fails; that one and all after it keep their defaults.
class format_scanner {
public:
    explicit format_scanner(std::string_view text) : scanner_(text) {}

    [[nodiscard]] int count() const { return count_; }

    // A missing literal fails the fields after it too. After a failure the text is not read any
    // further.
    format_scanner& after(std::string_view literal) {
        failed_ = failed_ || !scanner_.literal(literal);
        return *this;
    }

    void number(int& field) { take(field, failed_ ? std::nullopt : scanner_.integer()); }

    // A number out of range is moved to the nearest end and still counts as read. A default that
    // was kept is clamped as well.
    void number(int& field, int least, int most) {
        number(field);
        field = std::clamp(field, least, most);
    }

    void limit(double& field) {
        take(field, failed_ ? std::nullopt : scanner_.real());
        field = std::clamp(field, -largest_limit, largest_limit);
    }

    void flag(bool& field) {
        int value = field ? 1 : 0;
        number(value);
        field = value != 0;
    }

    // Only the first letter matters, in either case: a word starting with n means no, and other
    // words mean yes.
    void yes_no(bool& field) {
        const std::optional<std::string_view> letter = word();
        take(field, letter ? std::optional<bool>(to_lower(letter->front()) != 'n') : std::nullopt);
    }

    // The texts hold grid steps, the structs pixels. With a step of 10, a text value of 30 gives
    // 300 pixels, and a default of 305 that is kept becomes 300.
    void size(int& pixels, int grid_step) {
        int steps = pixels / grid_step;
        number(steps, 1, max_plot_size);
        pixels = steps * grid_step;
    }

    // A number that is neither colour nor gray becomes white, without counting as a failure.
    void shading(plot_shading& field) {
        int value = static_cast<int>(field);
        number(value);
        const auto read = static_cast<plot_shading>(value);
        field = read == plot_shading::color || read == plot_shading::gray ? read : plot_shading::white;
    }

    // If the flags cannot be read, the title is not tried and ends up empty. Carets turn back into
    // spaces, so Heat^map is read as "Heat map".
    void title(plot_title_flags& flags, std::string& text) {
        int bits = flags.bits();
        number(bits);
        flags = plot_title_flags::from_bits(bits);
        std::string_view stored = no_title;
        take(stored, word());
        text = stored == no_title ? "" : replace_char(stored.substr(0, max_plot_title_length), '^', ' ');
    }

private:
    std::optional<std::string_view> word() {
        if (failed_ || scanner_.at_end())
            return std::nullopt;
        return scanner_.word();
    }

    // Callers pass no value once a field has failed, so a failure lasts, and the count is the
    // number of fields read from the start without a gap.
    template <class Field>
    void take(Field& field, const std::optional<Field>& value) {
        failed_ = !value;
        if (value) {
            field = *value;
            ++count_;
        }
    }

    text_scanner scanner_;
    bool failed_ = false;
    int count_ = 0;
};

// The title as one word. A closing brace would end the format text in a file, so none gets in.
std::string stored_title(std::string_view title) {
    std::string word(title.empty() ? no_title : title);
    // Replaces control characters as well as spaces. The cast keeps bytes above 127 out of this,
    // which would be negative where char is signed.
    std::ranges::replace_if(
        word, [](char c) { return static_cast<unsigned char>(c) <= ' '; }, '^');
    return replace_char(word, '}', ')');
}

struct contour_reading {
    contour_format format;
    bool is_contour = false;
    bool lacks_title = false;
};

// Reads whatever it is given; is_contour tells whether the result may be used. The mark alone does
// not settle it: in the default surface text the twelfth field is 3, which passes as a mark, but
// NO-TITLE then fails as a number and the count stops at 12.
contour_reading scan_contour_format(std::string_view text) {
    contour_format format;
    bool contour_mark = false;
    format_scanner in(text);
    in.flag(format.x.grid_lines);
    in.flag(format.x.numbered);
    in.flag(format.x.auto_grid);
    in.number(format.x.intervals, 1, max_grid_intervals);
    in.flag(format.y.grid_lines);
    in.size(format.height, grid_step_y);
    in.size(format.width, grid_step_x);
    in.flag(format.y.numbered);
    in.flag(format.y.auto_grid);
    in.number(format.y.intervals, 1, max_grid_intervals);
    in.shading(format.shading);
    in.flag(contour_mark);
    in.flag(format.contour_lines);
    in.flag(format.numbered_contours);
    in.flag(format.automatic_contours);
    in.number(format.contour_count, 0, max_contours);
    in.limit(format.x.minimum);
    in.limit(format.x.maximum);
    in.limit(format.y.minimum);
    in.limit(format.y.maximum);
    in.title(format.title_flags, format.title);
    // The older form ends after the axis limits. A text with flags but no title has 21 fields and
    // is not accepted as a contour.
    const bool lacks_title = in.count() == old_contour_fields;
    return {format, contour_mark && (in.count() == contour_fields || lacks_title), lacks_title};
}

void read_dialog_axis(format_scanner& in, contour_axis_format& axis) {
    in.yes_no(axis.grid_lines);
    in.yes_no(axis.numbered);
    in.yes_no(axis.auto_grid);
    in.number(axis.intervals, 1, max_grid_intervals);
    in.limit(axis.minimum);
    in.limit(axis.maximum);
}

char small_yes_no(bool on) {
    return on ? 'y' : 'n';
}

char capital_yes_no(bool on) {
    return on ? 'Y' : 'N';
}

std::string dialog_axis_text(const contour_axis_format& axis) {
    return format_text("%c %c %c %d %lg %lg", capital_yes_no(axis.grid_lines), capital_yes_no(axis.numbered),
                       capital_yes_no(axis.auto_grid), axis.intervals, axis.minimum, axis.maximum);
}

} // namespace

surface_format read_surface_format(std::string_view text) {
    surface_format format;
    // This and the mesh flag are what a text too short to hold them gets: border and axes shown,
    // and no patches.
    int frame_bits = show_axes_bit;
    bool mesh = true;
    format_scanner in(text);
    in.number(format.rotation);
    in.number(format.tilt);
    in.number(format.light_azimuth);
    in.number(format.light_elevation);
    in.number(format.vertical_scale, -max_vertical_scale, max_vertical_scale);
    in.size(format.height, grid_step_y);
    in.size(format.width, grid_step_x);
    in.flag(format.hide_lines);
    in.number(frame_bits);
    in.flag(mesh);
    in.shading(format.shading);
    in.title(format.title_flags, format.title);
    format.show_border = (frame_bits & no_border_bit) == 0;
    format.show_axes = (frame_bits & show_axes_bit) != 0;
    // The text stores the opposite of the struct's field.
    format.patch = !mesh;
    return format;
}

contour_format read_contour_format(std::string_view text) {
    return scan_contour_format(text).format;
}

std::string write_surface_format(const surface_format& format) {
    const int frame_bits = (format.show_border ? 0 : no_border_bit) | (format.show_axes ? show_axes_bit : 0);
    return format_text("%d %d %d %d %d %5d %5d %d %d %d %d %d %s", format.rotation, format.tilt, format.light_azimuth,
                       format.light_elevation, format.vertical_scale, format.height / grid_step_y,
                       format.width / grid_step_x, format.hide_lines, frame_bits, !format.patch,
                       static_cast<int>(format.shading), format.title_flags.bits(), stored_title(format.title).c_str());
}

std::string write_contour_format(const contour_format& format) {
    const contour_axis_format& x = format.x;
    const contour_axis_format& y = format.y;
    // The literal 1 is the contour mark, and must stay twelfth for the text to be recognised
    // again.
    return format_text("%d %d %d %d %d %d %d %d %d %d %d 1 %d %d %d %d %lg %lg %lg %lG %d %s", x.grid_lines, x.numbered,
                       x.auto_grid, x.intervals, y.grid_lines, format.height / grid_step_y, format.width / grid_step_x,
                       y.numbered, y.auto_grid, y.intervals, static_cast<int>(format.shading), format.contour_lines,
                       format.numbered_contours, format.automatic_contours, format.contour_count, x.minimum, x.maximum,
                       y.minimum, y.maximum, format.title_flags.bits(), stored_title(format.title).c_str());
}

bool is_contour_format(std::string_view text) {
    return scan_contour_format(text).is_contour;
}

std::string_view default_plot3d_format() {
    return new_plot3d_is_contour ? default_contour_text : default_surface_text;
}

void set_new_plot3d_contour(bool contour) {
    new_plot3d_is_contour = contour;
}

plot3d_size plot3d_format_size(std::string_view text) {
    // Contour is tried first because the surface reader has no way to reject a text: it fills the
    // gaps with defaults.
    if (const contour_reading contour = scan_contour_format(text); contour.is_contour)
        return {contour.format.width, contour.format.height};
    const surface_format surface = read_surface_format(text);
    return {surface.width, surface.height};
}

plot3d_title plot3d_title_of_format(std::string_view text) {
    if (const contour_reading contour = scan_contour_format(text); contour.is_contour)
        return {contour.format.title_flags, contour.format.title};
    const surface_format surface = read_surface_format(text);
    return {surface.title_flags, surface.title};
}

// The sizes are in pixels and are written as whole grid steps, so a remainder is dropped.
std::string rewrite_plot3d_format_size(std::string_view text, int width, int height) {
    if (contour_reading contour = scan_contour_format(text); contour.is_contour) {
        contour.format.width = width;
        contour.format.height = height;
        return write_contour_format(contour.format);
    }
    surface_format surface = read_surface_format(text);
    surface.width = width;
    surface.height = height;
    return write_surface_format(surface);
}

std::string upgrade_old_contour_format(std::string_view text) {
    const contour_reading contour = scan_contour_format(text);
    // Texts of another form come back unchanged, character for character.
    return contour.is_contour && contour.lacks_title ? write_contour_format(contour.format) : std::string(text);
}

std::string clear_surface_axes(std::string_view text) {
    if (is_contour_format(text))
        return std::string(text);
    surface_format format = read_surface_format(text);
    format.show_axes = false;
    return write_surface_format(format);
}

// convert_old_surface_format reads these labels back literally and in this order, so the two must
// change together. Height comes before width here; the contour form has width first.
std::string format_surface_dialog_text(const surface_format& format) {
    return format_text("rot=%d tilt=%d vScale=%d size=%d,%d hide=%c patch=%c axes=%c box=%c color=%d %d %s",
                       format.rotation, format.tilt, format.vertical_scale, format.height / grid_step_y,
                       format.width / grid_step_x, small_yes_no(format.hide_lines), small_yes_no(format.patch),
                       small_yes_no(format.show_axes), small_yes_no(format.show_border),
                       static_cast<int>(format.shading), format.title_flags.bits(), stored_title(format.title).c_str());
}

std::string format_contour_dialog_text(const contour_format& format) {
    return format_text("%d %d %s %s %c %c %c %d %d %d %s", format.width / grid_step_x, format.height / grid_step_y,
                       dialog_axis_text(format.x).c_str(), dialog_axis_text(format.y).c_str(),
                       capital_yes_no(format.contour_lines), capital_yes_no(format.numbered_contours),
                       capital_yes_no(format.automatic_contours), format.contour_count,
                       static_cast<int>(format.shading), format.title_flags.bits(), stored_title(format.title).c_str());
}

std::optional<std::string> convert_old_surface_format(std::string_view dialog_text) {
    surface_format format;
    format_scanner in(dialog_text);
    in.after("rot=").number(format.rotation);
    in.after("tilt=").number(format.tilt);
    in.after("vScale=").number(format.vertical_scale, -max_vertical_scale, max_vertical_scale);
    in.after("size=").size(format.height, grid_step_y);
    in.after(",").size(format.width, grid_step_x);
    in.after("hide=").yes_no(format.hide_lines);
    in.after("patch=").yes_no(format.patch);
    in.after("axes=").yes_no(format.show_axes);
    in.after("box=").yes_no(format.show_border);
    in.after("color=").shading(format.shading);
    in.title(format.title_flags, format.title);

    // A form may stop after the five view fields, or after the hide flag that follows them; the
    // rest then take their defaults. Other counts below 11 are refused.
    const bool short_form = in.count() == surface_view_fields || in.count() == surface_view_fields + 1;
    if (!short_form && in.count() < surface_dialog_fields)
        return std::nullopt;
    // Flags without a title word after them are dropped.
    if (in.count() == surface_dialog_fields)
        format.title_flags = {};
    return write_surface_format(format);
}

std::optional<std::string> convert_contour_dialog_text(std::string_view dialog_text) {
    contour_format format;
    format_scanner in(dialog_text);
    in.size(format.width, grid_step_x);
    in.size(format.height, grid_step_y);
    read_dialog_axis(in, format.x);
    read_dialog_axis(in, format.y);
    in.yes_no(format.contour_lines);
    in.yes_no(format.numbered_contours);
    in.yes_no(format.automatic_contours);
    in.number(format.contour_count, 0, max_contours);
    in.shading(format.shading);
    // One readable field is enough to go on, with defaults for what is missing.
    if (in.count() == 0)
        return std::nullopt;
    in.title(format.title_flags, format.title);
    // Up to 20 fields means that no title word was read, so the flags are cleared, whether they
    // came from the text or from the defaults.
    if (in.count() <= contour_dialog_fields + 1)
        format.title_flags = {};
    return write_contour_format(format);
}

} // namespace solvane
