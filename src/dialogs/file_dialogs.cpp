// Choosing a worksheet or a configuration file to open or to save.

#include "dialogs/file_dialogs.h"

#include "core/base/messages.h"
#include "core/files/worksheet_file.h"
#include "platform/files.h"
#include "platform/pickers.h"

namespace solvane {
namespace {

platform::file_request make_request(platform::file_purpose purpose, file_kind kind, message title) {
    const bool worksheet = kind == file_kind::worksheet;
    platform::file_request request;
    request.purpose = purpose;
    request.title = message_text(title);
    request.default_extension = worksheet ? "swd" : "swc";
    request.filters = {{worksheet ? "Solvane Files" : "Configuration Files", "*." + request.default_extension}};
    return request;
}

bool accept_worksheet(const std::string& path) {
    if (is_worksheet_file(path))
        return true;
    show_error_message(message::file_is_not_a_document, platform::file_name_of(path).c_str());
    return false;
}

std::optional<std::string> pick(const platform::file_request& request, after_choice then) {
    std::optional<std::string> path = platform::pick_file(request);
    if (path && then == after_choice::enter_folder)
        platform::change_directory(platform::directory_of(*path));
    return path;
}

} // namespace

std::optional<std::string> run_open_file_dialog(file_kind kind, message title, after_choice then) {
    platform::file_request request = make_request(platform::file_purpose::open, kind, title);
    if (kind == file_kind::worksheet)
        request.accept = accept_worksheet;
    return pick(request, then);
}

std::optional<std::string> run_save_file_dialog(std::string_view name, file_kind kind, message title,
                                                after_choice then) {
    platform::file_request request = make_request(platform::file_purpose::save, kind, title);
    request.name = name;
    return pick(request, then);
}

} // namespace solvane
