// Paste Special.

#include "dialogs/paste_special_dialog.h"

#include "core/base/messages.h"
#include "exchange/clipboard.h"
#include "exchange/objects.h"
#include "exchange/value_text.h"
#include "platform/clipboard.h"
#include "platform/dialog.h"
#include "platform/objects.h"

namespace solvane {
namespace {

using id = paste_special_control;

// The name of another program's object on the clipboard; empty when there is none.
std::string source_object_name() {
    const auto link = platform::clipboard_data(platform::clipboard_format::owner_link);
    // Regions on the clipboard rule out an outside source, so the name stays empty and the regions
    // are offered under this program's own name.
    if (!link || clipboard_has_regions())
        return {};
    // The link data holds strings separated by null characters, of which the first is the class
    // name. Without a null the whole text is taken.
    std::string name = link->substr(0, link->find('\0'));
    for (const platform::object_class& known : platform::current_object_host().classes()) {
        // A class that is not among the known ones keeps its raw name.
        if (known.name == name)
            name = known.readable_name;
    }
    return can_paste_object_link() ? name : name + " Object";
}

// The source object, when there is one, must stay first: the dialog enables Paste Link for
// position 0 alone. The forms after it appear when the clipboard can supply them.
std::vector<std::string> offered_forms(const std::string& source) {
    std::vector<std::string> forms;
    if (!source.empty())
        forms.push_back(source);
    const auto offer = [&](bool present, message name) {
        if (present)
            forms.push_back(message_text(name));
    };
    offer(clipboard_has_regions(), message::program_name);
    // Text by itself is not enough for the numerical form; it must also read as a value or as a
    // table.
    offer(clipboard_has_text() && (clipboard_has_value_text() || clipboard_table_size()), message::format_numerical);
    offer(clipboard_has_text(), message::format_text);
    offer(clipboard_has_rtf(), message::format_rich_text);
    offer(clipboard_has_metafile(), message::format_picture);
    offer(clipboard_has_bitmap(), message::format_bitmap);
    return forms;
}

platform::dialog_form make_form() {
    using namespace platform::controls;
    // Asked once, so that the list entry and the Source line carry the same name.
    const std::string source = source_object_name();
    std::vector<platform::control> lines = {
        label("&Data Type:"),
        list(id::forms, offered_forms(source)).wide(32).tall(6),
        button_row({button(id::paste, "Paste").as_default(), button(id::paste_link, "Paste Link"), cancel_button()}),
    };
    if (!source.empty())
        lines.insert(lines.begin(), label("Source: " + source));
    return {"Paste Special", column(lines)};
}

} // namespace

std::optional<std::string> run_paste_special_dialog() {
    const bool link_allowed = !clipboard_has_regions() && can_paste_object_link();
    std::optional<std::string> result;
    const auto PASTESPECIALDLGPROC = [&](platform::dialog& form, const platform::dialog_event& event) {
        if (event.action == platform::dialog_action::opened)
            form.select(id::forms, 0);
        // Runs after the first entry has been selected at opening, because it reads the selection.
        // Later events refresh it, so moving to another form disables linking.
        form.set_enabled(id::paste_link, link_allowed && form.selection(id::forms) == 0);

        const bool link = event.is_click(id::paste_link);
        if (link || event.is_click(id::paste) || event.is(platform::dialog_action::double_clicked, id::forms)) {
            // A letter for the operation, a blank, then the entry exactly as listed: "L " for a
            // link and "P " for a paste. A double click counts as a paste.
            result = (link ? "L " : "P ") + form.text(id::forms);
            form.close();
        }
    };
    platform::run_dialog(make_form(), PASTESPECIALDLGPROC);
    return result;
}

} // namespace solvane
