// Writes and reads the format records of X-Y and polar plots. Every value read is brought within its range.
#include "plots/plot_format_file.h"

#include "core/base/stream.h"
#include "core/base/text.h"
#include "core/documents/document.h"
#include "core/files/file_version.h"
#include "core/tree/expr_node.h"
#include "plots/plot_format.h"

#include <algorithm>

namespace solvane {
namespace {

// Stands in the file for an empty legend; parse_trace_line turns it back into one.
constexpr std::string_view no_legend = "NO-TRACE-STRING";

// The label comes last because it may contain blanks. The order must match parse_axis_line, and
// `zoomed` is left out. A default axis gives "0 0 1 1 0 0 1 " with nothing after the last blank.
std::string axis_line(const axis_format& axis) {
    return format_text("%d %d %d %d %d %d %d %s", axis.log_scale, axis.grid_lines, axis.numbered, axis.autoscale,
                       axis.grid_intervals, axis.show_markers, axis.show_label, axis.label.c_str());
}

// The blank after the fourth number is the one that trailing_text expects. The first default trace
// gives "0 1 0 0 NO-TRACE-STRING".
std::string trace_line_text(const trace_format& trace) {
    return format_text("%d %d %d %d ", static_cast<int>(trace.symbol), static_cast<int>(trace.line),
                       static_cast<int>(trace.color), static_cast<int>(trace.type))
        .append(trace.legend.empty() ? no_legend : trace.legend);
}

// A default record gives "0 1 21 15 0 3 ": the 3 is the title flags, show (1) plus above (2).
std::string last_line(const plot_format& format) {
    return format_text("%d %d %d %d %d %d %s", format.hide_arguments, format.hide_legend, format.width, format.height,
                       static_cast<int>(format.kind), format.title_flags.bits(), format.title.c_str());
}

void read_flag(text_scanner& in, bool& flag) {
    // A missing number keeps the flag as it was, and any number but 0 sets it.
    flag = in.integer().value_or(flag) != 0;
}

// A number that is not one of the choices leaves the field at its default.
template <class Choice>
void read_choice(text_scanner& in, Choice& field, Choice last) {
    // The -1 that replaces a missing number fails the range test below, so the field is left
    // alone.
    const int number = in.integer().value_or(-1);
    if (number >= 0 && number <= static_cast<int>(last))
        field = static_cast<Choice>(number);
}

int bounded_size(std::optional<int> steps, int fallback) {
    // A size of 0 becomes 1 and one of 5000 becomes 3000. The fallback is bounded in the same way.
    return std::clamp(steps.value_or(fallback), 1, max_plot_size);
}

// What follows the blank after the last number.
std::string_view trailing_text(const text_scanner& in, std::size_t most) {
    const std::string_view rest = in.rest();
    // Just one blank is removed, so a text that starts with blanks of its own keeps them.
    return !rest.empty() && is_blank(rest.front()) ? rest.substr(1, most) : std::string_view{};
}

void parse_axis_line(std::string_view line, axis_format& axis) {
    text_scanner in(line);
    read_flag(in, axis.log_scale);
    read_flag(in, axis.grid_lines);
    read_flag(in, axis.numbered);
    read_flag(in, axis.autoscale);
    // A missing count means 0, automatic.
    axis.grid_intervals = std::clamp(in.integer().value_or(0), 0, max_grid_intervals);
    read_flag(in, axis.show_markers);
    read_flag(in, axis.show_label);
    axis.label = trailing_text(in, max_plot_title_length);
}

void parse_trace_line(std::string_view line, trace_format& trace) {
    text_scanner in(line);
    read_choice(in, trace.symbol, trace_symbol::diamond);
    read_choice(in, trace.line, trace_line::dash_dot);
    read_choice(in, trace.color, trace_color::black);
    read_choice(in, trace.type, trace_type::draw);
    const std::string_view legend = trailing_text(in, max_legend_length);
    // Files hold the marker for an empty legend, and it must not be shown as one.
    trace.legend = legend == no_legend ? "" : legend;
}

void parse_last_line(std::string_view line, plot_format& format) {
    text_scanner in(line);
    read_flag(in, format.hide_arguments);
    read_flag(in, format.hide_legend);
    format.width = bounded_size(in.integer(), format.width);
    format.height = bounded_size(in.integer(), format.height);
    read_choice(in, format.kind, plot_kind::polar);
    const std::optional<int> flags = in.integer();
    // Without a flags number, or in files of the older versions, the title and its flags keep
    // their defaults.
    if (!flags || file_version_le_30204())
        return;
    format.title = trailing_text(in, max_plot_title_length);
    // The stored flags count only together with a title; an empty title leaves the default
    // placement.
    if (!format.title.empty())
        format.title_flags = plot_title_flags::from_bits(*flags);
}

// Older forms stored the opposite of autoscale, and had neither markers nor labels.
void convert_old_axes(plot_format& format) {
    for (axis_format* axis : {&format.first_axis, &format.second_axis}) {
        axis->autoscale = !axis->autoscale;
        axis->show_markers = false;
        axis->show_label = true;
        axis->label.clear();
    }
}

// A failed read gives an empty line, which the line parsers take as missing fields. A file that
// breaks off therefore leaves the remaining fields at their defaults.
std::string next_record(stream& in) {
    std::string record;
    return read_record(in, record) == record_status::read ? record : std::string{};
}

struct trace_letter {
    char letter;
    trace_symbol symbol;
    trace_line line;
    trace_type type;
};

// A capital draws the symbol with a solid line, its small letter the symbol alone: 'O' is boxes
// joined by a line, 'o' just boxes. The remaining letters choose a trace type and have no symbol.
constexpr trace_letter trace_letters[] = {
    {'O', trace_symbol::box, trace_line::solid, trace_type::lines},
    {'o', trace_symbol::box, trace_line::none, trace_type::lines},
    {'P', trace_symbol::plus, trace_line::solid, trace_type::lines},
    {'p', trace_symbol::plus, trace_line::none, trace_type::lines},
    {'V', trace_symbol::diamond, trace_line::solid, trace_type::lines},
    {'v', trace_symbol::diamond, trace_line::none, trace_type::lines},
    {'X', trace_symbol::cross, trace_line::solid, trace_type::lines},
    {'x', trace_symbol::cross, trace_line::none, trace_type::lines},
    {'b', trace_symbol::none, trace_line::solid, trace_type::bars},
    {'d', trace_symbol::none, trace_line::solid, trace_type::points},
    {'s', trace_symbol::none, trace_line::solid, trace_type::steps},
    {'l', trace_symbol::none, trace_line::solid, trace_type::draw},
    {'e', trace_symbol::none, trace_line::solid, trace_type::error_bars},
};

// An unknown letter gives a plain solid line. Colour and legend are not touched, so they stay as
// in the format that the caller started from.
void apply_trace_letter(char letter, trace_format& trace) {
    const auto* row = std::ranges::find(trace_letters, letter, &trace_letter::letter);
    const bool known = row != std::end(trace_letters);
    trace.symbol = known ? row->symbol : trace_symbol::none;
    trace.line = known ? row->line : trace_line::solid;
    trace.type = known ? row->type : trace_type::lines;
}

// False when the letters end in an error bar without a partner, which becomes a step trace.
bool apply_trace_letters(std::string_view letters, plot_format& format) {
    // Letters beyond the last trace are dropped, which keeps every index below inside the array.
    letters = letters.substr(0, max_plot_traces);
    for (std::size_t trace = 0; trace < letters.size(); ++trace) {
        const char letter = letters[trace];
        if (letter == 'e' && trace + 1 == letters.size()) {
            apply_trace_letter('s', format.traces[trace]);
            return false;
        }
        apply_trace_letter(letter, format.traces[trace]);
        // An error bar takes two traces, and the letter at the partner's place is skipped unread:
        // "eOx" makes traces 0 and 1 error bars and gives 'x' to trace 2. The test above has made
        // sure that a next trace exists.
        if (letter == 'e')
            apply_trace_letter(letter, format.traces[++trace]);
    }
    return true;
}

// The number packs two things: either of the top two bits means a logarithmic axis, and the low
// six bits are a count of subdivisions that shows grid lines when above 1. For 69 (0x45), bit 0x40
// is set and the count is 5, so the axis is logarithmic with grid lines.
void apply_inline_axis_flags(int flags, axis_format& axis) {
    constexpr int log_bits = 0xC0;
    constexpr int subdivision_bits = 0x3F;
    axis.log_scale = (flags & log_bits) != 0;
    axis.grid_lines = (flags & subdivision_bits) > 1;
    axis.autoscale = true;
    axis.numbered = false;
    axis.show_markers = false;
}

} // namespace

bool write_plot_format(stream& out, const plot_format* format) {
    if (format == nullptr)
        return true;
    const auto write_trace = [&out](const trace_format& trace) { return wrtrec(out, trace_line_text(trace)); };
    // Two axes, sixteen traces and the last line make the nineteen records, in the order in which
    // read_plot_format takes them. The first failed write ends the sequence.
    return wrtrec(out, axis_line(format->first_axis)) && wrtrec(out, axis_line(format->second_axis)) &&
           std::ranges::all_of(format->traces, write_trace) && wrtrec(out, last_line(*format));
}

bool write_plot_node_format(stream& out, const expr_node* plot) {
    const plot_format built_in;
    return write_plot_format(out, plot->format != nullptr ? plot->format : &built_in);
}

plot_format* read_plot_format(stream& in) {
    // The records that follow an old one-line form belong to what comes next.
    const std::string first_line = next_record(in);
    if (first_line.empty() || is_old_plot_format_line(first_line))
        return nullptr;
    plot_format* format = new_plot_format();
    parse_axis_line(first_line, format->first_axis);
    parse_axis_line(next_record(in), format->second_axis);
    // This has to follow the reading of both axes, because it inverts the autoscale just read and
    // clears what was taken for markers and labels.
    if (file_version_le_30204())
        convert_old_axes(*format);
    for (trace_format& trace : format->traces)
        parse_trace_line(next_record(in), trace);
    parse_last_line(next_record(in), *format);
    return format;
}

bool is_old_plot_format_line(std::string_view line) {
    // The present form starts with a number, so these letters are enough to tell the two apart.
    return line.starts_with("log");
}

void parse_inline_plot_format(std::string_view text, expr_node* plot) {
    text_scanner in(text);
    // Takes a number and the comma behind it. A missing number gives nothing, and each use below
    // supplies its own fallback.
    const auto field = [&in] {
        const std::optional<int> number = in.integer();
        in.literal(",");
        return number;
    };
    // Works on a copy of the document's X-Y default, which supplies what the text does not carry,
    // such as the trace colours.
    plot_format format = default_plot_format_created(this_document, plot_kind::xy);
    // The text names the y axis first, so the second axis must be read before the first.
    apply_inline_axis_flags(field().value_or(0), format.second_axis);
    apply_inline_axis_flags(field().value_or(0), format.first_axis);
    // The text holds half the height: 10 becomes 20, and 2000 would become 4000 but is capped at
    // 3000. The fallback is halved to match. The width is taken as it is.
    format.height = std::min(2 * bounded_size(field(), format.height / 2), max_plot_size);
    format.width = bounded_size(field(), format.width);
    format.hide_legend = true;
    format.hide_arguments = false;
    if (apply_trace_letters(in.word(), format))
        convert_old_axes(format);

    // The plot's old record is given back before its pointer is overwritten; a plot without one is
    // fine here.
    free_plot_format(plot->format);
    plot->format = new_plot_format();
    copy_plot_format(*plot->format, format);
}

} // namespace solvane
