// The Insert Object and Links dialogs.

#include "core/documents/document.h"
#include "exchange/client_object.h"
#include "exchange/object_stream.h"
#include "exchange/objects.h"
#include "exchange/registration.h"
#include "platform/dialog.h"

#include <algorithm>

namespace solvane {
namespace {

using platform::dialog_action;

using control = links_control;

// Runs two dialogs: one picks an object class and inserts a new object of it, the other lists the
// document's links and changes them. The links editor copies each link it finds into a list in the
// same order as the dialog's lines, so a line's index is also that of its entry. Changes reach the
// objects at once, without waiting for OK. A link that is cancelled keeps a backup, from which the
// dialog's Cancel button puts the object back.
struct listed_link {
    object_region place;
    object_link link;
    // What the object was before its link was cancelled.
    std::optional<std::string> backup_data;
    std::string backup_name;
};

std::string format_link_line(const object_link& link) {
    // Indexed by the number of the update mode, so the names must stay in the order of
    // `link_update`.
    constexpr std::string_view mode_names[] = {"Auto", "Manual", "Frozen"};
    // "C:\work\a.xls" is cut to "a.xls". Without a separator the search gives `npos`, and adding 1
    // wraps to 0, which keeps the whole name.
    const std::string file = link.document.substr(link.document.find_last_of("\\/:") + 1);
    return read_class_readable_name(link.class_name) + " - " + file + " - " + link.item + " - " +
           std::string(mode_names[static_cast<int>(link.update)]);
}

class links_editor {
public:
    links_editor() {
        // Objects that are not links are left out. The entry holds a copy of the link, so later
        // changes must be made both there and in the object's data.
        for (const object_region& place : object_regions()) {
            if (const std::optional<object_link> link = get_object_link_data(place.object->data))
                links_.push_back({place, *link});
        }
    }

    [[nodiscard]] bool empty() const { return links_.empty(); }

    [[nodiscard]] platform::dialog_form form() const {
        using namespace platform::controls;
        std::vector<std::string> lines;
        for (const listed_link& listed : links_)
            lines.push_back(format_link_line(listed.link));
        return {"Links",
                column({
                    list(control::links, lines).multiple().wide(60).tall(8),
                    group("Update", row({radio(control::automatic, "Au&tomatic"), radio(control::manual, "&Manual")})),
                    row({button(control::update_now, "&Update Now"), button(control::cancel_link, "&Cancel Link"),
                         button(control::change_link, "C&hange Link...")}),
                    ok_cancel_buttons(),
                })};
    }

    void LINKSDLGPROC(platform::dialog& dialog, const platform::dialog_event& event) {
        // The first line exists, because the dialog is not run for an empty list.
        if (event.action == dialog_action::opened)
            dialog.select(control::links, 0);
        else if (event.is_click(platform::ok_id))
            dialog.close();
        else if (event.is_click(platform::cancel_id))
            std::ranges::for_each(links_, restore_link_object);
        else if (event.action == dialog_action::clicked)
            change_current_link(dialog, static_cast<control>(event.id));
        // Done after every event, since a new selection as well as a click can change which
        // buttons apply.
        update_links_dialog_buttons(dialog);
    }

private:
    void change_current_link(platform::dialog& dialog, control button) {
        const int index = dialog.selection(control::links);
        // A backup marks a link that was already cancelled. Cancelling it again would overwrite
        // the backup with the static data, and the link could no longer be restored.
        if (index < 0 || links_[index].backup_data)
            return;
        listed_link& listed = links_[index];
        if (button == control::automatic || button == control::manual)
            set_update_mode(listed, button == control::automatic ? link_update::automatic : link_update::manual);
        else if (button == control::update_now && update_object(*listed.place.object))
            show_changed_object(*listed.place.region);
        else if (button == control::cancel_link)
            cancel_link(listed);
        // The line includes the update mode, so it is written again to match the entry.
        dialog.set_entry(control::links, index, format_link_line(listed.link));
    }

    static void set_update_mode(listed_link& listed, link_update update) {
        listed.link.update = update;
        set_link_update(listed.place.object->data, update);
        mark_document_changed();
    }

    static void cancel_link(listed_link& listed) {
        client_object& object = *listed.place.object;
        // Must come before the two assignments below, which overwrite what it saves.
        backup_link_object(listed);
        object.data = static_object_data();
        object.name = new_object_name();
        // Frozen is neither automatic nor manual, so with only this link selected the update and
        // cancel buttons go grey.
        listed.link.update = link_update::frozen;
        mark_document_changed();
    }

    static void backup_link_object(listed_link& listed) {
        listed.backup_data = listed.place.object->data;
        listed.backup_name = listed.place.object->name;
    }

    static void restore_link_object(const listed_link& listed) {
        // Objects whose link was not cancelled have no backup and are not touched.
        if (!listed.backup_data)
            return;
        listed.place.object->data = *listed.backup_data;
        listed.place.object->name = listed.backup_name;
    }

    void update_links_dialog_buttons(platform::dialog& dialog) const {
        // With one automatic and one manual link selected, both radio buttons are enabled and
        // neither is checked. With nothing selected, or only frozen links, the four buttons below
        // are disabled.
        const std::vector<int> selected = dialog.selections(control::links);
        const auto any_with = [&](link_update update) {
            return std::ranges::any_of(selected, [&](int index) { return links_[index].link.update == update; });
        };
        const auto names_first_document = [&](int index) {
            return links_[index].link.document == links_[selected.front()].link.document;
        };
        const bool automatic = any_with(link_update::automatic);
        const bool manual = any_with(link_update::manual);
        for (const control id : {control::automatic, control::manual, control::update_now, control::cancel_link})
            dialog.set_enabled(id, automatic || manual);
        dialog.set_checked(control::automatic, automatic && !manual);
        dialog.set_checked(control::manual, manual && !automatic);
        // The test for an empty selection comes first, because the comparison reads the first
        // selected index. Links to different documents cannot be redirected together.
        dialog.set_enabled(control::change_link,
                           !selected.empty() && std::ranges::all_of(selected, names_first_document));
    }

    std::vector<listed_link> links_;
};

} // namespace

void insert_object_dialog() {
    using namespace platform::controls;
    const std::vector<platform::object_class> classes = list_ole_server_classes();
    std::vector<std::string> names(classes.size());
    // Names and classes share their order, so the line chosen in the dialog also picks the class.
    std::ranges::transform(classes, names.begin(), &platform::object_class::readable_name);

    // Stays -1 unless the user confirms with OK or a double click. An empty class list selects -1
    // too, so confirming it inserts nothing.
    int chosen = -1;
    const auto INSERTOBJECTDLGPROC = [&](platform::dialog& dialog, const platform::dialog_event& event) {
        if (event.action == dialog_action::opened) {
            dialog.select(insert_object_control::classes, classes.empty() ? -1 : 0);
        } else if (event.is_click(platform::ok_id) ||
                   event.is(dialog_action::double_clicked, insert_object_control::classes)) {
            chosen = dialog.selection(insert_object_control::classes);
            dialog.close();
        }
    };
    platform::run_dialog(
        {"Insert Object", column({label("&Object Type:"), list(insert_object_control::classes, names).wide(36).tall(8),
                                  ok_cancel_buttons()})},
        INSERTOBJECTDLGPROC);
    if (chosen < 0)
        return;
    // The object is created only after the dialog has returned, and no region is made when the
    // host gives no data.
    if (const std::optional<std::string> data = platform::current_object_host().create(classes[chosen].name))
        insert_object_region(*data);
}

void links_dialog() {
    // Lives until the dialog has returned, as the handler below refers to it and the backups are
    // kept in it.
    links_editor editor;
    if (editor.empty())
        return;
    platform::run_dialog(editor.form(), [&](platform::dialog& dialog, const platform::dialog_event& event) {
        editor.LINKSDLGPROC(dialog, event);
    });
}

} // namespace solvane
