// Apply Font Tag and Modify Font Tag.

#include "dialogs/font_tag_dialogs.h"

#include "core/base/messages.h"
#include "core/base/text.h"
#include "core/commands/command_queue.h"
#include "dialogs/conventions.h"
#include "dialogs/font_controls.h"
#include "dialogs/font_lists.h"
#include "dialogs/modeless.h"
#include "equation/edit/cursor_queries.h"
#include "shell/services.h"

#include <algorithm>

namespace solvane {
namespace {

using namespace platform::controls;
using platform::dialog;
using platform::dialog_action;
using platform::dialog_event;
using id = font_control;

constexpr int longest_tag_name = 40;

modeless_dialog tag_picker;

void MATHSTYLEDLG(dialog& form, const dialog_event& event) {
    if (event.action == dialog_action::opened) {
        form.set_entries(id::tag_list, math_tag_names());
        form.select(id::tag_list, cursor_on_name() ? math_tag_index(get_cursor_font()) : 0);
    } else if (event.is(dialog_action::selected, id::tag_list) && get_active_document_window() != nullptr) {
        const int index = form.selection(id::tag_list);
        if (index >= 0 && cursor_on_name())
            post_command(command_code::apply_fontstyle, std::to_string(font_tag_number(math_tags[index])));
        update_font_bar();
    }
}

platform::dialog_form modify_form() {
    return {"Modify Font Tag",
            column({
                grid(2, {label("&Tag:"), combo(id::tag), label("Tag &Name:"),
                         edit(id::tag_name).wide(24).limit(longest_tag_name)}),
                row({column({label("&Font Family:"), list(id::face).wide(28).tall(9)}),
                     column({label("&Point Size:"), combo(id::size), font_style_checks(), stretch()})}),
                font_marks_legend(),
                ok_cancel_buttons(),
            })};
}

// The nine tags as the user is changing them.
class tag_editor {
public:
    tag_editor() : names_(math_tag_names()) {
        for (const font_tag tag : math_tags)
            styles_.push_back(get_font_style_decoded(font_tag_number(tag)));
    }

    void fill(dialog& form) {
        form.set_entries(id::tag, names_);
        show_tag(form, 0);
        form.focus(id::face);
    }

    void react(dialog& form, const dialog_event& event) {
        font_style_record& style = styles_[shown_];
        const font_style_record typed = read_font(form);
        if (event.is(dialog_action::selected, id::tag)) {
            show_tag(form, std::max(form.selection(id::tag), 0));
        } else if (event.is(dialog_action::edited, id::tag_name)) {
            names_[shown_] = trim_blanks(form.text(id::tag_name));
        } else if (event.is(dialog_action::selected, id::face) && form.selection(id::face) >= 0) {
            style.face = typed.face;
            show_sizes(form, style.points);
        } else if (event.is(dialog_action::selected, id::size)) {
            style.points = typed.points;
        } else if (event.action == dialog_action::clicked) {
            style = {style.tag, style.face, style.points, typed.bold, typed.italic, typed.underline};
        }
    }

    bool accept(dialog& form) {
        const auto blank = std::ranges::find(names_, "");
        if (blank == names_.end())
            return true;
        show_error_message(message::blank_tag_names);
        show_tag(form, static_cast<int>(blank - names_.begin()));
        form.select_dialog_edit(id::tag_name);
        return false;
    }

    void post_changes() const {
        for (std::size_t i = 0; i < styles_.size(); ++i) {
            const int tag = styles_[i].tag;
            const std::string style = format_font_style_record(styles_[i]);
            if (names_[i] != get_font_face_name(tag))
                post_command(command_code::define_fontstyle_name, format_font_id_record(tag, names_[i]));
            if (style != format_font_style_record(get_font_style_decoded(tag)))
                post_command(command_code::define_fontstyle, style);
        }
        post_command(command_code::define_fontstyle, end_of_font_styles);
    }

private:
    void show_tag(dialog& form, int index) {
        shown_ = index;
        form.select(id::tag, index);
        form.set_text(id::tag_name, names_[index]);
        // Variables and Constants keep their names.
        form.set_enabled(id::tag_name, math_tags[index] >= font_tag::user_1);
        show_font(form, styles_[index]);
    }

    std::vector<std::string> names_;
    std::vector<font_style_record> styles_;
    int shown_ = 0;
};

} // namespace

void show_math_style_dialog() {
    tag_picker.show({"Apply Font Tag", column({list(id::tag_list).wide(28).tall(static_cast<int>(math_tags.size())),
                                               button_row({cancel_button("Close")})})},
                    MATHSTYLEDLG);
}

void refresh_font_tag_dialog() {
    if (dialog* form = tag_picker.get()) {
        const int selected = form->selection(id::tag_list);
        form->set_entries(id::tag_list, math_tag_names());
        form->select(id::tag_list, selected);
    }
}

void sync_font_tag_dialog(int tag) {
    if (dialog* form = tag_picker.get())
        form->select(id::tag_list, math_tag_index(tag));
}

void run_modify_font_tag_dialog() {
    tag_editor editor;
    if (!run_modal_dialog(
            modify_form(), [&](dialog& form) { editor.fill(form); }, [&](dialog& form) { return editor.accept(form); },
            [&](dialog& form, const dialog_event& event) { editor.react(form, event); }))
        return;
    editor.post_changes();
    refresh_font_tag_dialog();
    update_font_bar();
}

} // namespace solvane
