// Associate Filename.

#include "dialogs/data_file_dialog.h"

#include "core/base/messages.h"
#include "core/base/paths.h"
#include "core/base/status_bar.h"
#include "core/base/text.h"
#include "core/commands/command_queue.h"
#include "core/documents/document.h"
#include "core/files/data_files.h"
#include "dialogs/conventions.h"
#include "platform/encoding.h"

#include <fnmatch.h>

#include <algorithm>

namespace solvane {
namespace {

using platform::dialog;
using platform::dialog_action;
using id = data_file_control;

// Lets the user tie a variable to a data file, browsing folders on the way. Bindings are only read
// here; associating and dissociating both post a command whose text carries the variable and the
// path. The dialog object keeps the current folder and pattern between events, and lists the
// folder again when either changes. Pressing Associate first follows any path in the typed name,
// then checks the file name, then the variable, and posts only if both pass.
struct file_type {
    std::string_view entry;
    std::string_view pattern;
};

// The type list shows these rows in this order, and its selection is used as an index here.
constexpr file_type file_types[] = {
    {"All Files(*.*)", "*"},
    {"Vector Files(*.DAT)", "*.dat"},
    {"Matrix Files(*.PRN)", "*.prn"},
    {"Bitmap Files(*.BMP)", "*.bmp"},
};

constexpr std::string_view any_extension = ".*";

bool has_wildcard(std::string_view text) {
    return text.find_first_of("*?") != std::string_view::npos;
}

bool is_valid_data_file_name(std::string_view name) {
    // Refused without a message, as this is also how plain navigation ends: a typed folder leaves
    // an empty name, and a typed `*.prn` only filters the list.
    if (name.empty() || name.find_first_of("/\\:*?") != std::string_view::npos)
        return false;
    if (std::ranges::none_of(name, [](char c) { return is_blank(c); }))
        return true;
    show_error_message(message::associated_file_has_space);
    return false;
}

// A blank would end the name in the command.
bool breaks_name(char character) {
    // Bytes from 0x80 up pass, so letters encoded as several UTF-8 bytes are accepted. The cast
    // matters where `char` is signed.
    return static_cast<unsigned char>(character) < 0x80 && !is_letter(character) && !is_digit(character);
}

bool is_valid_variable_name(std::string_view name) {
    if (name.empty())
        return false;
    // A leading digit needs its own test, because `breaks_name` accepts digits.
    if (is_digit(name.front()))
        show_error_message(message::variable_starts_with_digit);
    else if (breaks_name(name.front()))
        show_error_message(message::variable_must_start_with_letter);
    else if (std::ranges::any_of(name, breaks_name))
        show_error_message(message::variable_has_other_characters);
    else
        return true;
    return false;
}

platform::dialog_form make_form() {
    using namespace platform::controls;
    std::vector<std::string> types;
    for (const file_type& type : file_types)
        types.emplace_back(type.entry);
    return {"Associate Filename",
            column({
                grid(2, {label("&Solvane variable:"), editable_combo(id::variable).wide(24), label("File &name:"),
                         edit(id::file_name).wide(24), label("Files of &type:"), combo(id::file_type, types),
                         label("Folder:"), edit(id::folder_shown).read_only()}),
                row({column({label("&Files:"), list(id::files).wide(24).tall(8)}),
                     column({label("F&olders:"), list(id::folders).wide(24).tall(8)})}),
                button_row({ok_button("&Associate"), button(id::dissociate, "&Dissociate"), cancel_button("Close")}),
            })};
}

void fill_variable_list(dialog& form) {
    form.set_entries(id::variable, data_file_names());
}

// `folder_` moves as the user browses, while `start_folder_` stays at the document's folder.
class association_dialog {
public:
    void fill(dialog& form) {
        fill_variable_list(form);
        form.select(id::file_type, 0);
        show_folder(form);
    }

    void associate(dialog& form) {
        status_clear_message();
        const std::string typed = platform::to_utf8(trim_blanks(form.text(id::file_name)));
        std::string name = navigate_file_dialog(form, typed);
        // Must come before the check, which refuses `*`. Typing `data.*` filters the list by that
        // pattern and then stands for the name `data`.
        if (name.ends_with(any_extension))
            name.resize(name.size() - any_extension.size());
        if (is_valid_data_file_name(name))
            post_file_association(form, name);
    }

    void react(dialog& form, const platform::dialog_event& event) {
        if (event.is_click(id::dissociate)) {
            remove_file_association(form);
        } else if (event.is(dialog_action::selected, id::variable) || event.is(dialog_action::edited, id::variable)) {
            show_bound_file(form);
        } else if (event.is(dialog_action::selected, id::files)) {
            form.set_text(id::file_name, form.text(id::files));
        } else if (event.is(dialog_action::selected, id::file_type)) {
            // A negative selection falls back to the first row.
            pattern_ = file_types[std::max(form.selection(id::file_type), 0)].pattern;
            show_folder(form);
        } else if (event.is(dialog_action::double_clicked, id::folders) && form.selection(id::folders) >= 0) {
            // The row number is valid as an index because `show_folder` fills the list from
            // `subfolders_` itself.
            folder_ = platform::full_path_of_file(join_path(folder_, subfolders_[form.selection(id::folders)]));
            show_folder(form);
        }
    }

private:
    void show_folder(dialog& form) {
        std::vector<std::string> files;
        // The way up comes first; names with a leading dot are skipped below, so it is not listed
        // twice. The pattern filters files only, never folders.
        subfolders_ = {".."};
        for (const std::string& name : platform::list_directory(folder_)) {
            if (name.starts_with('.'))
                continue;
            if (platform::is_directory(join_path(folder_, name)))
                subfolders_.push_back(name);
            else if (fnmatch(pattern_.c_str(), name.c_str(), FNM_CASEFOLD) == 0)
                files.push_back(name);
        }
        form.set_text(id::folder_shown, folder_);
        form.set_entries(id::files, files);
        form.set_entries(id::folders, subfolders_);
    }

    // Goes to the folder that the path leads to, and gives the name that is left; the path itself if there is no such
    // folder.
    std::string navigate_file_dialog(dialog& form, const std::string& path) {
        const std::string full = join_path(folder_, path);
        // A path that is itself a folder leaves no name. Otherwise the last part is the name:
        // `data/run1.prn` goes to `data` and leaves `run1.prn`.
        const path_parts parts = platform::is_directory(full) ? path_parts{full, ""} : split_path(full);
        if (!platform::is_directory(parts.directory))
            return path;
        folder_ = platform::full_path_of_file(parts.directory);
        // Set before the folder is listed, so that the new pattern takes effect at once. A name
        // without wildcards keeps the pattern in force.
        if (has_wildcard(parts.name))
            pattern_ = parts.name;
        show_folder(form);
        form.set_text(id::file_name, parts.name);
        return parts.name;
    }

    void show_bound_file(dialog& form) {
        const std::string variable = form.text(id::variable);
        // Runs on each edit of the variable, so a half-typed name without a binding leaves folder
        // and file name alone.
        if (find_data_file_slot(variable) != 0)
            navigate_file_dialog(form, join_path(start_folder_, get_data_file_path(variable)));
    }

    void post_file_association(dialog& form, std::string_view name) {
        const std::string variable(trim_blanks(form.text(id::variable)));
        if (is_valid_variable_name(variable)) {
            // Looked up before the command is posted, so that the message can tell replacing from
            // creating.
            const bool bound = find_data_file_slot(variable) != 0;
            post_command(command_code::filename, make_file_association_text(variable, name, folder_, start_folder_));
            status_show_text(format_message(bound ? message::replacing_association : message::creating_association,
                                            variable.c_str()));
            fill_variable_list(form);
            form.set_text(id::variable, variable);
        }
        // Also reached when the name was refused, so the user can correct it or type the next one.
        form.select_dialog_edit(id::variable);
    }

    static void remove_file_association(dialog& form) {
        status_clear_message();
        const std::string variable = form.text(id::variable);
        if (find_data_file_slot(variable) != 0) {
            // The same command as for associating; the closing ` -` marks a removal, as in `M
            // data.prn -`.
            post_command(command_code::filename, variable + " " + get_data_file_path(variable) + " -");
            status_show_text(format_message(message::removing_association, variable.c_str()));
        }
        fill_variable_list(form);
    }

    // A relative binding is completed with the document's folder.
    std::string start_folder_ = platform::full_path_of_file(doc_directory(this_document));
    // Members are initialized in the order they are declared, so this must stay below
    // `start_folder_`.
    std::string folder_ = start_folder_;
    std::string pattern_{file_types[0].pattern};
    std::vector<std::string> subfolders_;
};

} // namespace

std::string make_file_association_text(std::string_view variable, std::string_view name, std::string_view folder,
                                       std::string_view start_folder) {
    // The separator keeps a folder from matching a longer name: with start `/docs`, `/docs/a.prn`
    // becomes `a.prn`, but `/docs2/a.prn` stays whole.
    const std::string start = ensure_trailing_separator(start_folder);
    std::string path = join_path(folder, name);
    if (path.starts_with(start))
        path.erase(0, start.size());
    return std::string(variable) + " " + path;
}

void run_data_file_dialog() {
    association_dialog state;
    run_modal_dialog(
        make_form(), [&](dialog& form) { state.fill(form); },
        [&](dialog& form) {
            state.associate(form);
            // Keeps the dialog open after each association, so several can be made in one go.
            return false;
        },
        [&](dialog& form, const platform::dialog_event& event) { state.react(form, event); });
}

} // namespace solvane
