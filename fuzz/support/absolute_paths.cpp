// Makes the paths in a libFuzzer target's arguments absolute before the first input runs.
//
// libFuzzer lists its corpus folders at the start, but reads their files, writes what it finds and saves a crash only
// after the first input has run; and a target that drives the program has moved into a home of its own by then. A
// relative folder would name a place in that home, where the seeds are not and from which finds are lost.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view artifact_prefix = "-artifact_prefix=";
constexpr std::string_view exact_artifact_path = "-exact_artifact_path=";

// The flags whose value is a path, or the start of the name of the files to write.
constexpr std::string_view path_flags[] = {
    artifact_prefix, exact_artifact_path, "-dict=", "-features_dir=", "-merge_control_file=",
};

std::string absolute(std::string_view path) {
    return path.empty() ? std::string() : std::filesystem::absolute(path).string();
}

std::string with_absolute_path(std::string_view argument) {
    if (!argument.starts_with('-'))
        return absolute(argument);
    for (const std::string_view flag : path_flags) {
        if (argument.starts_with(flag))
            return std::string(flag) + absolute(argument.substr(flag.size()));
    }
    return std::string(argument);
}

std::vector<std::string> arguments;
std::vector<char*> argument_pointers;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    arguments.assign(*argv, *argv + *argc);
    bool names_artifacts = false;
    for (std::size_t at = 1; at < arguments.size(); ++at) {
        names_artifacts = names_artifacts || arguments[at].starts_with(artifact_prefix) ||
                          arguments[at].starts_with(exact_artifact_path);
        arguments[at] = with_absolute_path(arguments[at]);
    }
    // Without a prefix, a crash is saved in the folder that the fuzzer was started in.
    if (!names_artifacts)
        arguments.push_back(std::string(artifact_prefix) + std::filesystem::current_path().string() + "/");
    argument_pointers.clear();
    for (std::string& argument : arguments)
        argument_pointers.push_back(argument.data());
    argument_pointers.push_back(nullptr);
    *argc = static_cast<int>(arguments.size());
    *argv = argument_pointers.data();
    return 0;
}
