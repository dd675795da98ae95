// Runs a fuzz target over saved inputs, so that every find stays mended without libFuzzer.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

// Hands each saved input in turn to the target that is linked in. A target aborts on a find, so a
// return of 0 means that every input was read and ran through. A folder gives its own entries,
// without going deeper.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::filesystem::path> inputs_in(const std::filesystem::path& place) {
    if (!std::filesystem::is_directory(place))
        return {place};
    std::vector<std::filesystem::path> inputs(std::filesystem::directory_iterator(place), {});
    // A directory is listed in no fixed order; sorting makes each replay run alike.
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " FILE|FOLDER\n";
        return 2;
    }
    for (const auto& path : inputs_in(std::filesystem::absolute(argv[1]))) {
        // endl flushes, so the name of the input is out before a crash can lose it.
        std::cout << path.string() << std::endl;
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            std::cerr << "cannot be read\n";
            return 1;
        }
        const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    return 0;
}
