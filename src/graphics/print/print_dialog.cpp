// The Print dialog: which pages, how many copies, and on which printer.
#include "graphics/print/print_dialogs.h"

#include "core/base/messages.h"
#include "core/base/text.h"
#include "core/documents/document.h"
#include "core/documents/repaint.h"
#include "core/documents/view.h"
#include "core/regions/active_region.h"
#include "graphics/fonts/installed_fonts.h"
#include "graphics/print/date_time.h"
#include "graphics/print/printer_setup.h"
#include "platform/dialog.h"
#include "platform/printer.h"
#include "resources/menu_id.h"
#include "shell/services.h"

#include <algorithm>
#include <vector>

namespace solvane {
namespace {

using namespace platform::controls;
using platform::dialog;

// Asks for the pages, copies and quality of a print and returns the first page, the last page and
// a selection flag as a command's argument. Opening fills the form from the selected printer and
// the document's page range, and Print Setup can replace the printer meanwhile, after which both
// are shown again. OK reads the pages, then the copies, and stores the printer settings once both
// are good. Copies, quality and print-to-file travel in the selected printer and not in the
// argument. A state that outlives the dialog keeps the last page range and tells other code
// whether the dialog is open.
enum control_id {
    setup_id = 1024,
    help_id = static_cast<int>(print_control::help),
    to_file_id = 1040,
    all_id = 1056,
    current_page_id = static_cast<int>(print_control::current_page),
    pages_id = 1058,
    printer_name_id = 1088,
    quality_id = static_cast<int>(print_control::quality),
    from_id = static_cast<int>(print_control::from),
    to_id = 1153,
    copies_id = static_cast<int>(print_control::copies),
    preview_id = 1508,
    selection_id = static_cast<int>(print_control::selection),
};

constexpr int most_copies = 999;

// From and To keep the user's last values while the document has the same pages.
struct print_dialog_state {
    // While this is set, the preview disables its own Print button, which would otherwise lead to
    // a second Print dialog.
    bool open = false;
    // Pages count from 1, so 0 to 0 differs from the real range and the first show_pages fills
    // both ranges.
    page_range document_pages{0, 0};
    // Set by read_pages when From and To are good, even if the number of copies is then refused.
    page_range chosen_pages;
};

print_dialog_state state;

platform::dialog_form print_form() {
    return {
        "Print",
        column({
            row({label("Printer:"), label("").with_id(printer_name_id), stretch(),
                 button(setup_id, "P&rint Setup...")}),
            group("Range", column({radio(all_id, "&All"), radio(selection_id, "S&election"),
                                   radio(current_page_id, "C&urrent Page"),
                                   row({radio(pages_id, "&Pages"), label("&From:"), edit(from_id).wide(4),
                                        label("&To:"), edit(to_id).wide(4), stretch()})})),
            row({label("Print &Quality:"), combo(quality_id), stretch(), label("&Copies:"), edit(copies_id).wide(4)}),
            check(to_file_id, "Print to Fi&le"),
            button_row({button(preview_id, "Pre&view..."), ok_button(), cancel_button(), button(help_id, "&Help")}),
        })};
}

// Without a printer the list is empty, which show_quality turns into a disabled box.
std::vector<int> offered_resolutions() {
    const platform::printer* device = selected_printer();
    return device != nullptr ? platform::printer_resolutions(*device) : std::vector<int>{};
}

// The printer's current quality, or its finest until one is chosen.
void show_quality(dialog& form) {
    const std::vector<int> offered = offered_resolutions();
    std::vector<std::string> entries;
    for (const int dots : offered)
        entries.push_back(format_text("%d dpi", dots));
    form.set_entries(quality_id, entries);
    // Without a printer the search is for 0 in an empty list and finds nothing.
    const auto current = std::ranges::find(offered, selected_printer() ? selected_printer()->resolution : 0);
    // A resolution that is not offered falls back to the first entry. With 1200, 600 and 300
    // offered, a current 600 gives index 1 and an unset 0 gives index 0.
    const int index = current != offered.end() ? static_cast<int>(current - offered.begin()) : 0;
    // An index of -1 leaves nothing selected, and read_print_argument then keeps the printer's
    // resolution.
    form.select(quality_id, offered.empty() ? -1 : index);
    form.set_enabled(quality_id, !offered.empty());
}

void show_printer(dialog& form) {
    const platform::printer* device = selected_printer();
    form.set_text(printer_name_id, device != nullptr ? device->name : "None");
    show_quality(form);
    form.set_text(copies_id, std::to_string(device != nullptr ? device->copies : 1));
    form.set_checked(to_file_id, device != nullptr && device->print_to_file);
    // The choice is closed for the PDF printer as well as when there is no printer.
    form.set_enabled(to_file_id, device != nullptr && device->name != platform::pdf_printer_name);
}

// The paper decides how many pages there are.
void show_pages(dialog& form) {
    const page_range pages = document_page_range(this_document);
    // A changed range replaces the user's From and To. With 5 pages and 2 to 3 chosen, the dialog
    // reopens with 2 and 3; if new paper makes it 7 pages, it shows 1 and 7.
    if (pages.first != state.document_pages.first || pages.last != state.document_pages.last)
        state.document_pages = state.chosen_pages = pages;
    form.set_text(from_id, std::to_string(state.chosen_pages.first));
    form.set_text(to_id, std::to_string(state.chosen_pages.last));
}

void set_up_printer(dialog& form) {
    const platform::printer* current = selected_printer();
    // The current printer is the starting point of the choice. Nothing is touched when no printer
    // comes back.
    if (const std::optional<platform::printer> chosen =
            platform::pick_printer(current ? *current : platform::printer{})) {
        // Selecting comes first, because show_printer and show_quality read the printer back
        // through selected_printer.
        select_printer(*chosen);
        load_installed_fonts();
        reset_intl_time_formats();
        refresh_document_view(); // the paper decides where the page breaks are shown
        show_printer(form);
        // The page range is asked for again because other paper can change it, and with it From
        // and To.
        show_pages(form);
    }
}

void show_bounds(const char* name, int least, int most) {
    show_error(format_text("%s must be between %d and %d.", name, least, most));
}

// Nothing, after a box, when the field does not hold such a number.
std::optional<int> read_number(dialog& form, int id, const char* name, int least, int most) {
    // Text that is not an integer and a number out of range are treated alike: the field is
    // selected, a box names the bounds, and the dialog stays open.
    const std::optional<int> number = parse_integer(form.text(id));
    if (number && *number >= least && *number <= most)
        return number;
    form.select_dialog_edit(id);
    show_bounds(name, least, most);
    return std::nullopt;
}

// 0 to 0 is all the pages. The view may have been moved past the last page, where there is nothing to print.
std::optional<page_range> read_pages(dialog& form) {
    // These are the bounds last shown in the form; show_pages keeps them up to date.
    const page_range& pages = state.document_pages;
    if (form.is_checked(current_page_id)) {
        const int current = current_page_number(this_document);
        if (current >= pages.first && current <= pages.last)
            return page_range{current, current};
        show_bounds("The current page", pages.first, pages.last);
        return std::nullopt;
    }
    // All and Selection both end here. The flag added in read_print_argument tells them apart.
    if (!form.is_checked(pages_id))
        return page_range{0, 0};
    const std::optional<int> from = read_number(form, from_id, "The first page", pages.first, pages.last);
    // The lower bound of To is the From just read, so with 3 typed in From and 5 pages, a To of 2
    // is refused as not between 3 and 5. To is not read after a bad From, so the user gets one box
    // at a time.
    const std::optional<int> to = from ? read_number(form, to_id, "The last page", *from, pages.last) : std::nullopt;
    if (!to)
        return std::nullopt;
    // Remembers the range for the next opening as well as returning it.
    return state.chosen_pages = {*from, *to};
}

std::optional<std::string> read_print_argument(dialog& form) {
    const std::optional<page_range> pages = read_pages(form);
    // Copies are read after good pages, again to avoid a second box.
    const std::optional<int> copies =
        pages ? read_number(form, copies_id, "The number of copies", 1, most_copies) : std::nullopt;
    if (!copies)
        return std::nullopt;
    // Without a printer there is nowhere to keep the settings, but the argument is still returned.
    if (printer_available()) {
        // The settings are changed in a copy and handed back whole, so the fields not shown in the
        // dialog keep their values.
        platform::printer device = *selected_printer();
        device.copies = *copies;
        device.print_to_file = form.is_checked(to_file_id);
        const std::vector<int> offered = offered_resolutions();
        if (const int chosen = form.selection(quality_id); chosen >= 0 && chosen < std::ssize(offered))
            device.resolution = offered[chosen];
        select_printer(device);
    }
    // Pages 2 to 3 give "2 3 0", and a marked selection gives "0 0 1".
    return format_text("%d %d %d", pages->first, pages->last, form.is_checked(selection_id));
}

} // namespace

std::optional<std::string> print_dialog() {
    std::optional<std::string> argument;
    state.open = true;
    platform::run_dialog(print_form(), [&](dialog& form, const platform::dialog_event& event) {
        if (event.action == platform::dialog_action::opened) {
            show_printer(form);
            show_pages(form);
            form.set_checked(all_id, true);
            // Selection can be chosen while something is marked in the document.
            form.set_enabled(selection_id, editing.marked_first != nullptr);
            form.focus(all_id);
        } else if (event.action == platform::dialog_action::edited && event.id != copies_id) {
            // Typing in From or To implies Pages, so the user need not press the radio button too.
            // The copies field is left out because it says nothing about pages.
            form.set_checked(pages_id, true);
        } else if (event.is_click(setup_id)) {
            set_up_printer(form);
        } else if (event.is_click(preview_id)) {
            open_print_preview();
        } else if (event.is_click(help_id)) {
            show_command_help(menu_id::print);
        } else if (event.is_click(platform::ok_id)) {
            argument = read_print_argument(form);
            // After a refused field the argument is empty and the dialog stays open for another
            // try.
            if (argument)
                form.close();
        }
    });
    state.open = false;
    return argument;
}

bool print_dialog_is_open() {
    return state.open;
}

} // namespace solvane
