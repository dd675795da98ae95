// The paste and drag transfer files.

#include "core/files/transfer_files.h"

#include "platform/files.h"

namespace solvane {
namespace {

constexpr std::string_view paste_file_name = "VODUZ.PAS";
constexpr std::string_view drag_file_name = "WSLVNDRG.PAS";

// Shared by every function here: get_paste_file_path() and remove_paste_file() act on whichever
// name was chosen last, so the choice of file must come before them.
std::string_view current_file_name = paste_file_name;

} // namespace

std::string paste_file_path() {
    current_file_name = paste_file_name;
    return get_paste_file_path();
}

std::string drag_file_path() {
    current_file_name = drag_file_name;
    return get_paste_file_path();
}

std::string get_paste_file_path() {
    const std::string folder = platform::transfer_directory();
    // An empty folder is passed on as an empty path, never as a bare file name.
    return folder.empty() ? folder : platform::join_path(folder, current_file_name);
}

void remove_paste_file() {
    platform::remove_file(get_paste_file_path());
}

} // namespace solvane
