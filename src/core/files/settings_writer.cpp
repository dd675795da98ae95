// Writing a document's settings, into its worksheet or into a configuration file.

#include "core/files/settings.h"

#include "core/base/messages.h"
#include "core/base/stream.h"
#include "core/base/text.h"
#include "core/documents/document.h"
#include "core/files/data_files.h"
#include "core/files/record_strings.h"
#include "core/files/worksheet_file.h"
#include "equation/results/result_format.h"
#include "eval/symbolic/rule_settings.h"
#include "eval/units/dimensions.h"
#include "eval/units/unit_systems.h"
#include "eval/values/builtin_variables.h"
#include "graphics/fonts/font_styles.h"
#include "graphics/print/page_layout.h"
#include "plots/plot_format.h"
#include "plots/plot_format_file.h"

namespace solvane {
namespace {

// Writes the current document's settings as the command lines that execute_setting_line runs.
// write_all fixes the order of the groups, and put adds the prefix and writes a line. The
// in_worksheet flag decides on the prefix, the header line and the records that go into just one
// of the two kinds of file. Errors stay in the stream, so write_all can judge the whole run at its
// end.
constexpr int configuration_version = 30302;

// Fifteen decimals, unless that would lose some of the number.
std::string tolerance_text(double tolerance) {
    const std::string text = format_text("%.15lf", tolerance);
    // A tolerance of 0.001 reads back unchanged from fifteen decimals and keeps that form. 1e-20
    // would be written as zero, so it falls to the second form, whose 17 significant digits are
    // enough to restore any double.
    return parse_real(text) == tolerance ? text : format_text("%.17g", tolerance);
}

std::string result_format_text() {
    const result_format_settings& format = numfmt_get_defaults();
    // The arguments must keep the order and types that the message's format expects. The temporary
    // name strings last until the call returns.
    return format_message(message::format_record, format.radix, format.complex_tolerance, format.imaginary_letter,
                          format.exponential_threshold, format.zero_threshold, format.precision,
                          dimension_name(0).c_str(), dimension_name(1).c_str(), dimension_name(2).c_str(),
                          dimension_name(3).c_str(), dimension_name(4).c_str(), int{format.trailing_zeros},
                          int{format.matrix_display});
}

// A stream keeps its first error, so the records are written without a check for each.
class settings_writer {
public:
    settings_writer(stream& out, bool in_worksheet)
        : out_(out), in_worksheet_(in_worksheet), prefix_(in_worksheet ? ".CMD " : "") {}

    bool write_all() {
        // Must be the first line: read_settings_stream refuses a file that does not start with it,
        // or whose number is too low.
        if (!in_worksheet_)
            put(format_text(".SWC %d", configuration_version));
        if (!write_plot_formats())
            return false;
        write_calculation();
        write_page();
        // This call and the one for ovelin write their own lines, so they are given the prefix.
        write_font_style_records(out_, prefix_);
        write_units_and_files();
        ovelin_write_records(out_, prefix_);
        return !stream_error(out_);
    }

private:
    void put(const std::string& line) {
        // After a first error nothing more is sent to the stream.
        if (!stream_error(out_))
            wrtrec(out_, prefix_ + line);
    }

    bool write_plot_formats() {
        for (const plot_kind kind : {plot_kind::xy, plot_kind::polar}) {
            const plot_format* format = default_plot_format_slot(this_document, kind);
            // A plot kind without a default format gets no record at all.
            if (format == nullptr)
                continue;
            // The format's body must follow this line directly, because the reader goes on from
            // here in the stream. The body is written without passing through put.
            put("PLOTFORMAT");
            if (!write_plot_format(out_, format))
                return false;
        }
        return true;
    }

    void write_calculation() {
        // The calculation mode is put only into a configuration file here.
        if (!in_worksheet_)
            put(document_at().manual_mode ? "MANUAL" : "AUTOMATIC");
        put("FORMAT " + result_format_text());
        put(format_text("SET ORIGIN %d", builtin_origin_value()));
        put("SET TOL " + tolerance_text(builtin_tol_value()));
        put(format_text("SET PRNCOLWIDTH %d", builtin_prncolwidth_value()));
        put(format_text("SET PRNPRECISION %d", builtin_prnprecision_value()));
    }

    void write_page() {
        const page_layout& page = document_page_layout(this_document);
        // Stored as a number of grid columns, not as a position.
        if (!in_worksheet_)
            put(format_text("RIGHTMARGIN %d", page.right_edge / grid_step_x));
        // Three margins come from the layout's fields, but the right one from
        // page_get_right_margin. The last value is a flag, written as 0 or 1.
        put(format_text("PRINT_SETUP %lf %lf %lf %lf %d", page.left_margin, page_get_right_margin(this_document),
                        page.top_margin, page.bottom_margin, int{page.print_to_right_margin}));
        // Header and footer, with their fonts, go only into a worksheet.
        if (!in_worksheet_)
            return;
        put("HEADER_FOOTER " + format_header_footer_line(this_document));
        // The style has the same text form that parse_font_style_record reads, with the blanks in
        // the face encoded.
        for (const font_tag tag : {font_tag::header, font_tag::footer})
            put("HEADER_FOOTER_FONT " + format_font_style_record(get_font_style_decoded(font_tag_number(tag))));
    }

    void write_units_and_files() {
        put("UNITS " + format_unit_system_record(static_cast<int>(current_unit_system())));
        put(format_text("DIMENSIONS_ANALYSIS %d 0", int{get_dimension_analysis()}));
        if (in_worksheet_)
            write_data_file_records(out_);
        else
            put("DIMENSIONS " + format_dimension_names());
    }

    stream& out_;
    bool in_worksheet_;
    std::string prefix_;
};

} // namespace

bool write_settings_records(stream& out, bool in_worksheet) {
    return settings_writer(out, in_worksheet).write_all();
}

bool save_configuration_file(int doc, std::string_view path) {
    // The writer takes its values from the current document, so doc must be made current before
    // the callback runs and stay so until it is done.
    const document_scope scope(doc);
    // The callback's result tells write_file_safely whether the contents are complete.
    return write_file_safely(path, false, [](stream& out) { return write_settings_records(out, false); });
}

} // namespace solvane
