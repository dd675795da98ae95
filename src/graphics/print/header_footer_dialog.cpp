// The Headers/Footers dialog. It shows one of the two at a time, and works on copies of both.
#include "graphics/print/print_dialogs.h"

#include "core/base/messages.h"
#include "core/base/status_bar.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/files/record_strings.h"
#include "graphics/print/page_layout.h"
#include "graphics/print/page_painter.h"
#include "graphics/print/printer_setup.h"
#include "platform/dialog.h"
#include "platform/pickers.h"

#include <algorithm>

namespace solvane {
namespace {

using namespace platform::controls;
using platform::dialog_action;

// Edits the header and footer of the current document in one form and returns the result as a
// command argument, leaving the document's own texts alone. The editor copies both parts, and
// handle passes the dialog's events on to on_click and on_text. The controls hold just the shown
// part: show writes a copy into them and read_shown takes it back, so read_shown must run before
// the other part is shown or the copies are checked. The font is the exception, posted as a
// command of its own.
enum control_id {
    left_id = static_cast<int>(header_footer_control::left_text), // the centre and the right follow
    fonts_id = 5606,
    file_name_id = 5607,
    page_number_id = static_cast<int>(header_footer_control::page_number),
    date_id = 5609,
    time_id = 5610,
    header_id = static_cast<int>(header_footer_control::header),
    footer_id = static_cast<int>(header_footer_control::footer),
    enable_id = 5613,
};

constexpr int longest_text = 512;
constexpr int points_per_inch = 72;

struct field_button {
    int id;
    std::string_view code;
};

constexpr field_button field_buttons[] = {
    {file_name_id, "|F"}, {page_number_id, "|P"}, {date_id, "|D"}, {time_id, "|T"}};

// Where the field buttons write; kept from one use of the dialog to the next.
std::optional<text_place> remembered_place;

// Relies on the three text controls having consecutive numbers in the order of text_place: left is
// left_id itself, centre left_id + 1 and right left_id + 2.
int id_of(text_place place) {
    return left_id + static_cast<int>(place);
}

// The search resumes behind the text just put in, so a replacement is not itself searched. `from`
// must not be empty: an empty string is found at every position and the loop would not end.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

double margin_of(page_part part) {
    return part == page_part::header ? page_get_top_margin(this_document) : page_get_bottom_margin(this_document);
}

// False, after a warning, when that many lines do not fit the margin.
bool header_footer_fits_margin(page_part part, int lines) {
    // At 96 units to the inch, three lines of 16 units would need 0.5 inch.
    const double inches = static_cast<double>(lines) * header_footer_line_height(part) / units_per_inch_y;
    // The printing offset is taken off the margin first, and a block that fills the rest exactly
    // still fits: 0.5 inch of text fits a margin of 0.75 with an offset of 0.25.
    if (inches <= margin_of(part) - printing_offset_y_inches())
        return true;
    show_warning(part == page_part::header ? message::top_margin_hides_header : message::bottom_margin_hides_footer);
    return false;
}

// The font is set at once, whatever becomes of the dialog.
void choose_header_footer_font(page_part part) {
    const font_style_record style = get_font_style_decoded(font_tag_number(header_footer_font(part)));
    const platform::font_choice initial{style.face, style.points, style.bold != 0, style.italic != 0,
                                        style.underline != 0};
    const message caption = part == page_part::header ? message::change_header_font : message::change_footer_font;
    // The largest size to pick is one line as tall as the whole margin, so half an inch gives 36
    // points. The clamp keeps the value between 0 and 1000 before it becomes an int.
    const int largest = static_cast<int>(std::clamp(points_per_inch * margin_of(part), 0.0, 1000.0));
    const std::optional<platform::font_choice> font = platform::pick_font(message_text(caption), initial, largest);
    // Cancelling, or choosing the same font again, posts nothing.
    if (font && *font != initial) {
        post_command(
            command_code::header_footer_font,
            format_font_style_record({style.tag, font->face, font->points, font->bold, font->italic, font->underline}));
    }
}

platform::control text_column(const char* title, text_place place) {
    return column({label(title), text_area(id_of(place)).wide(20).tall(4).limit(longest_text)});
}

platform::dialog_form header_footer_form() {
    return {"Headers/Footers",
            column({
                group("Choose", row({radio(header_id, "&Header"), radio(footer_id, "&Footer"), stretch(),
                                     check(enable_id, "&Enable")})),
                row({text_column("&Left", text_place::left), text_column("&Center", text_place::centre),
                     text_column("&Right", text_place::right)}),
                row({button(file_name_id, "File&name"), button(page_number_id, "&Page #"), button(date_id, "&Date"),
                     button(time_id, "&Time"), stretch(), button(fonts_id, "Font&s...")}),
                ok_cancel_buttons(),
            })};
}

// The methods that touch controls go through dialog_, which is null until handle has received its
// first event. line needs just the two copies, so it can be called before the dialog runs and
// after it has ended.
class header_footer_editor {
public:
    explicit header_footer_editor(page_part first)
        : shown_(first), header_(page_header_footer(this_document, page_part::header)),
          footer_(page_header_footer(this_document, page_part::footer)) {}

    [[nodiscard]] std::string line() const { return format_header_footer_line(header_, footer_); }

    void handle(platform::dialog& dialog, const platform::dialog_event& event) {
        dialog_ = &dialog;
        if (event.action == dialog_action::opened)
            show(shown_);
        else if (event.action == dialog_action::clicked)
            on_click(event.id);
        // Any event from a text box, not just an edit, makes it the place the field buttons write
        // to.
        for (const text_place place : text_places) {
            if (event.id == id_of(place))
                on_text(place, event.action == dialog_action::edited);
        }
    }

private:
    header_footer& working(page_part part) { return part == page_part::header ? header_ : footer_; }

    // Counts the breaks as the control holds them, not as |N: an empty text is one line, and two
    // breaks make three.
    [[nodiscard]] int line_count(text_place place) const {
        return 1 + static_cast<int>(std::ranges::count(dialog_->text(id_of(place)), '\n'));
    }

    // Overwrites the controls, so edits that read_shown has not taken up are lost. The warning
    // count starts again because the other part has its own margin and font.
    void show(page_part part) {
        shown_ = part;
        warned_lines_ = 0;
        dialog_->set_checked(part == page_part::header ? header_id : footer_id, true);
        dialog_->set_checked(enable_id, working(part).enabled());
        for (const text_place place : text_places)
            dialog_->set_text(id_of(place), replaced(working(part).text(place), "|N", "\n"));
    }

    // Line breaks are stored as |N, since a raw one is a control character and would fail
    // validate.
    void read_shown() {
        working(shown_).set_enabled(dialog_->is_checked(enable_id));
        for (const text_place place : text_places)
            working(shown_).set_text(place, replaced(dialog_->text(id_of(place)), "\n", "|N"));
    }

    // One warning for each line too many is enough; not one for every key.
    void on_text(text_place place, bool edited) {
        remembered_place = place;
        // The three texts share warned_lines_, which changes only after a warning. If three lines
        // are too many, more typing within three lines is silent and a fourth line warns again.
        if (edited && line_count(place) > warned_lines_ && !header_footer_fits_margin(shown_, line_count(place)))
            warned_lines_ = line_count(place);
    }

    void on_click(int id) {
        const auto* field = std::ranges::find(field_buttons, id, &field_button::id);
        if (id == header_id || id == footer_id) {
            // Takes up the edits of the part being left before show replaces them. Clicking the
            // button of the part already shown writes the same texts back.
            read_shown();
            show(id == header_id ? page_part::header : page_part::footer);
        } else if (id == fonts_id) {
            choose_header_footer_font(shown_);
        } else if (id == platform::ok_id) {
            accept();
        } else if (field != std::end(field_buttons) && remembered_place) {
            // Until some text box has sent an event there is no remembered place, and the field
            // buttons do nothing.
            const int target = id_of(*remembered_place);
            // The code goes to the end of the text, wherever the cursor stands.
            dialog_->set_text(target, dialog_->text(target).append(field->code));
            dialog_->focus(target);
        }
    }

    // False, with the text shown and focused, when one holds what cannot be stored.
    bool validate(page_part part) {
        for (const text_place place : text_places) {
            if (!header_footer_text_valid(working(part).text(place))) {
                // The bad text may be in the part that is not shown. Nothing typed is lost by the
                // switch, as accept has already read the controls into the copies.
                show(part);
                dialog_->focus(id_of(place));
                status_show_message(message::illegal_character);
                return false;
            }
        }
        return true;
    }

    void accept() {
        read_shown();
        // The shown part is checked first, so the dialog does not switch away from a text that
        // itself needs correcting. A failure in either part keeps the dialog open.
        if (!validate(shown_) || !validate(shown_ == page_part::header ? page_part::footer : page_part::header))
            return;
        if (working(shown_).enabled()) {
            const int lines =
                std::max({line_count(text_place::left), line_count(text_place::centre), line_count(text_place::right)});
            // This is a warning only: the result is not used, and the dialog closes all the same.
            header_footer_fits_margin(shown_, lines);
        }
        dialog_->close();
    }

    platform::dialog* dialog_ = nullptr;
    page_part shown_;
    header_footer header_;
    header_footer footer_;
    int warned_lines_ = 0;
};

} // namespace

std::optional<std::string> header_footer_dialog(page_part first) {
    header_footer_editor editor(first);
    const std::string starting = editor.line();
    const int result =
        platform::run_dialog(header_footer_form(), std::bind_front(&header_footer_editor::handle, &editor));
    // After a cancel the copies may already hold edits, read when the user switched parts, so the
    // dialog's result is tested as well. Edits that were undone by hand compare equal and count as
    // no change.
    if (result != platform::ok_id || editor.line() == starting)
        return std::nullopt;
    return editor.line();
}

} // namespace solvane
