// Numerical Format.

#include "dialogs/result_format_dialog.h"

#include "core/base/messages.h"
#include "core/base/text.h"
#include "dialogs/conventions.h"
#include "equation/edit/cursor_queries.h"
#include "equation/results/result_format.h"

namespace solvane {
namespace {

using platform::dialog;
using id = result_format_control;

// Asks how numeric results are displayed and returns the argument text for a worksheet-wide or a
// single-evaluation format, or nothing on cancel or when no setting differs. The settings of one
// scope are loaded, shown in the form and, on acceptance, read back into a copy. The callbacks
// share the scope, the loaded settings and the chosen ones. Switching scope replaces the loaded
// settings, so the final comparison is made against the scope that is then selected.
constexpr char decimal_radix = 'd';
constexpr char hex_radix = 'H';
constexpr char octal_radix = 'O';

platform::dialog_form make_form() {
    using namespace platform::controls;
    return {"Numerical Format",
            column({
                row({group("Radix:",
                           row({radio(id::decimal, "&Decimal"), radio(id::hex, "&Hex"), radio(id::octal, "&Octal")})),
                     group("Imaginary: ", row({radio(id::letter_i, "&i"), radio(id::letter_j, "&j")}))
                         .with_id(id::imaginary_group)}),
                grid(3, {label("Displayed &Precision(3):"), edit(id::precision).wide(6), label("0 to 15"),
                         label("&Exponential Threshold(3):"), edit(id::exponential_threshold).wide(6), label("0 to 15"),
                         label("&Complex Tolerance(10):"), edit(id::complex_tolerance).wide(6), label("0 to 63"),
                         label("&Zero Tolerance(15):").with_id(id::zero_tolerance_label),
                         edit(id::zero_tolerance).wide(6), label("0 to 307").with_id(id::zero_tolerance_range)}),
                row({check(id::trailing_zeros, "&Trailing Zeros"), check(id::matrix_display, "Display &as Matrix")}),
                group("Applies to:", row({radio(id::global, "&GLOBAL"), radio(id::local, "&LOCAL")})),
                ok_cancel_buttons(),
            })};
}

// The radix is in the form in which the dialog gives it back, so that the two compare.
result_format_settings load_settings(bool local) {
    result_format_settings settings = numfmt_get_defaults();
    // An evaluation without format fields of its own falls back to the defaults fetched above.
    if (local)
        settings = get_cursor_format_fields().value_or(settings);
    const char radix = to_upper(settings.radix);
    // Anything but hex or octal counts as decimal: 'h' becomes 'H', while 'D' matches neither test
    // and becomes 'd'.
    settings.radix = radix == hex_radix || radix == octal_radix ? radix : decimal_radix;
    return settings;
}

void show_settings(dialog& form, const result_format_settings& settings, bool local) {
    form.set_checked(local ? id::local : id::global, true);
    form.set_checked(settings.radix == hex_radix     ? id::hex
                     : settings.radix == octal_radix ? id::octal
                                                     : id::decimal,
                     true);
    form.set_checked(settings.imaginary_letter == 'j' ? id::letter_j : id::letter_i, true);
    set_dialog_number(form, id::precision, settings.precision);
    set_dialog_number(form, id::exponential_threshold, settings.exponential_threshold);
    set_dialog_number(form, id::complex_tolerance, settings.complex_tolerance);
    set_dialog_number(form, id::zero_tolerance, settings.zero_threshold);
    form.set_checked(id::trailing_zeros, settings.trailing_zeros);
    form.set_checked(id::matrix_display, settings.matrix_display);

    // Greying the box leaves its check mark as it is, and read_settings reads it under any radix.
    form.set_enabled(id::trailing_zeros, settings.radix == decimal_radix);
    // These belong to the whole worksheet. read_settings skips them under the same condition, so
    // the two places must agree.
    for (const id global_only :
         {id::imaginary_group, id::zero_tolerance, id::zero_tolerance_label, id::zero_tolerance_range})
        form.set_enabled(global_only, !local);
}

std::optional<result_format_settings> read_settings(dialog& form, const result_format_settings& loaded, bool local) {
    // Starting from a copy keeps the loaded value of whatever is not read below, such as the
    // imaginary letter in local scope, so it never counts as a change.
    result_format_settings settings = loaded;
    settings.radix = form.is_checked(id::octal) ? octal_radix : form.is_checked(id::hex) ? hex_radix : decimal_radix;
    settings.trailing_zeros = form.is_checked(id::trailing_zeros);
    settings.matrix_display = form.is_checked(id::matrix_display);

    // One reader takes all the numbers, so that all_accepted can answer for them together at the
    // end.
    field_reader fields(form);
    settings.precision = fields.integer(id::precision, 0, max_precision, loaded.precision);
    settings.exponential_threshold =
        fields.integer(id::exponential_threshold, 0, max_exponential_threshold, loaded.exponential_threshold);
    settings.complex_tolerance =
        fields.integer(id::complex_tolerance, 0, max_complex_tolerance, loaded.complex_tolerance);
    if (!local) {
        settings.imaginary_letter = form.is_checked(id::letter_j) ? 'j' : 'i';
        settings.zero_threshold = fields.integer(id::zero_tolerance, 0, max_zero_threshold, loaded.zero_threshold);
    }
    return fields.all_accepted() ? std::optional(settings) : std::nullopt;
}

} // namespace

std::optional<std::string> run_result_format_dialog() {
    const bool in_evaluation = cursor_in_evaluation();
    // Checked before the form is built: an evaluation in error has no result whose format could be
    // changed.
    if (in_evaluation && get_cursor_error() != 0) {
        show_error_message(message::no_result_to_format);
        return std::nullopt;
    }

    bool local = in_evaluation;
    result_format_settings loaded = load_settings(local);
    std::optional<result_format_settings> chosen;
    const auto fill = [&](dialog& form) {
        // Set once here and not in show_settings, because whether the cursor is in an evaluation
        // does not depend on the scope chosen.
        form.set_enabled(id::local, in_evaluation);
        show_settings(form, loaded, local);
        form.select_dialog_edit(id::precision);
    };
    const auto accept = [&](dialog& form) {
        chosen = read_settings(form, loaded, local);
        return chosen.has_value();
    };
    const auto react = [&](dialog& form, const platform::dialog_event& event) {
        // The form is refilled from the other scope, so entries not yet accepted are dropped. The
        // loaded settings must change with it, being both the basis of read_settings and the
        // baseline for the final comparison.
        if (event.is_click(id::global) || event.is_click(id::local)) {
            local = event.is_click(id::local);
            loaded = load_settings(local);
            show_settings(form, loaded, local);
        }
        // Runs after any event, which covers clicks on the radix buttons without a branch for
        // each.
        form.set_enabled(id::trailing_zeros, form.is_checked(id::decimal));
    };

    // Changing the precision from 3 to 4 and back to 3 before accepting ends here, with nothing to
    // apply.
    if (!run_modal_dialog(make_form(), fill, accept, react) || chosen == loaded)
        return std::nullopt;
    return local ? local_format_text(*chosen) : global_format_text(*chosen);
}

} // namespace solvane
