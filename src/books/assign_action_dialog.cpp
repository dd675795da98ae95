// The Assign Action dialog.

#include "books/assign_action_dialog.h"

#include "core/base/messages.h"
#include "core/documents/document.h"
#include "core/files/attribute_block.h"
#include "core/regions/region_list.h"
#include "exchange/clipboard.h"
#include "platform/dialog.h"

namespace solvane {
namespace {

// Shows a form for the link attributes of the current region and writes them back when the reader
// confirms. One editor object receives the dialog's events and works on the region by reference,
// while pasted text and a request to clear wait in its fields. The region itself changes in accept
// alone, so closing the dialog in another way leaves the document as it was. The action list is
// filled in the order of the table of names, which lets a row number serve as an index into that
// table in both directions.
enum class control { paste = 4001, copy = 4002, status_text = 4004, clear = 4016 };

struct named_action {
    std::string_view name;
    region_action action;
};

// In the order of the list.
constexpr named_action named_actions[] = {
    {"Copy direct", region_action::paste_direct},
    {"Copy file", region_action::paste_file},
    {"Go to", region_action::go_to},
    {"Go to Index", region_action::index},
    {"Go to next doc", region_action::next_section},
    {"Go to next page", region_action::page_down},
    {"Go to prev doc", region_action::previous_section},
    {"Go to prev page", region_action::page_up},
    {"Go to TOC", region_action::contents},
    {"Popup file", region_action::popup},
};

// For these actions the target comes from the Argument field. A paste_direct link stores its text
// in the same target_text but takes it from the clipboard, so it is treated apart.
bool names_a_file(region_action action) {
    return action == region_action::go_to || action == region_action::paste_file || action == region_action::popup;
}

platform::dialog_form assign_action_form() {
    using namespace platform::controls;
    constexpr int longest_text = 256;
    std::vector<std::string> names;
    for (const named_action& entry : named_actions)
        names.emplace_back(entry.name);
    return {"Assign Action",
            column({
                grid(2, {label("&Message:"), edit(control::status_text).wide(36).limit(longest_text), label("&Action:"),
                         list(assign_action_control::actions, names).tall(std::ssize(named_actions)),
                         label("A&rgument:"), edit(assign_action_control::argument).limit(longest_text)}),
                row({button(control::paste, "Paste from clipboard"), button(control::copy, "Copy to clipboard"),
                     button(control::clear, "Clear Attribute")}),
                ok_cancel_buttons(),
            })};
}

class action_editor {
public:
    explicit action_editor(region_record& region) : region_(region) {}

    // Paste and Clear merely note something for accept to use later. Copy takes the text already
    // stored in the region, so text pasted a moment ago in this dialog is not what it copies. When
    // the clipboard text cannot be loaded, the earlier pasted text stays.
    void EDITATTRDLG(platform::dialog& dialog, const platform::dialog_event& event) {
        if (event.action == platform::dialog_action::opened)
            show_attributes(dialog);
        else if (event.is_click(control::paste) && clipboard_has_regions())
            paste_text_ = load_paste_direct_text().value_or(paste_text_);
        else if (event.is_click(control::copy) && region_.attributes && !region_.attributes->target_text.empty())
            write_paste_direct_text(region_.attributes->target_text);
        else if (event.is_click(control::clear))
            clear_ = true;
        else if (event.is_click(platform::ok_id))
            accept(dialog);
    }

private:
    void show_attributes(platform::dialog& dialog) const {
        dialog.focus(control::status_text);
        if (!region_.attributes)
            return;
        const region_attributes& link = *region_.attributes;
        dialog.set_text(control::status_text, link.status_text);
        // The target of a paste_direct link is pasted text and no argument, so the field is left
        // alone for it.
        if (names_a_file(link.action))
            dialog.set_text(assign_action_control::argument, link.target_text);
        // An action outside the table, such as region_action::none, matches no row, and this loop
        // then selects nothing.
        for (int index = 0; index < std::ssize(named_actions); ++index) {
            if (named_actions[index].action == link.action)
                dialog.select(assign_action_control::actions, index);
        }
    }

    // Null, after a message, when the action lacks its target.
    [[nodiscard]] std::unique_ptr<region_attributes> read_attributes(const platform::dialog& dialog) const {
        const int row = dialog.selection(assign_action_control::actions);
        // Without a selected row the action becomes region_action::none. That needs no target, so
        // a region can carry a status text alone.
        region_attributes link{dialog.text(control::status_text),
                               row >= 0 ? named_actions[row].action : region_action::none};
        if (names_a_file(link.action) || link.action == region_action::paste_direct) {
            link.target_text = names_a_file(link.action) ? dialog.text(assign_action_control::argument) : paste_text_;
            if (link.target_text.empty()) {
                show_error_message(names_a_file(link.action) ? message::argument_needed : message::nothing_to_paste);
                return nullptr;
            }
        }
        return std::make_unique<region_attributes>(link);
    }

    void accept(platform::dialog& dialog) {
        // A null link has two meanings. With clear_ set it removes the attributes, whatever the
        // fields hold; otherwise read_attributes has already shown its message, and the dialog
        // stays open for another try.
        std::unique_ptr<region_attributes> link = clear_ ? nullptr : read_attributes(dialog);
        if (!link && !clear_)
            return;
        region_.attributes = std::move(link);
        mark_document_changed();
        dialog.close();
    }

    // The editor does not own the record, which must stay in place for as long as the dialog's
    // events arrive.
    region_record& region_;
    std::string paste_text_;
    bool clear_ = false;
};

} // namespace

void run_assign_action_dialog() {
    region_record* region = rcbl_current(this_document);
    if (region == nullptr) {
        show_error_message(message::no_region_selected);
        return;
    }
    action_editor editor(*region);
    platform::run_dialog(assign_action_form(), [&](platform::dialog& dialog, const platform::dialog_event& event) {
        editor.EDITATTRDLG(dialog, event);
    });
}

} // namespace solvane
