// Any bytes play without harm, on pixels, on a page and into another metafile.

#include "graphics/pictures/wmf_player.h"
#include "graphics/pictures/wmf_recorder.h"
#include "platform/printer.h"

#include <cstdint>
#include <filesystem>

namespace {

// A page of a job that is never finished, and so writes no file. A new job now and then keeps the pages few.
solvane::platform::surface* blank_page() {
    using namespace solvane::platform;
    constexpr int pages_per_job = 64;
    static const printer device{.name = std::string(pdf_printer_name),
                                .output_path = std::filesystem::temp_directory_path() / "metafile_fuzzer.pdf",
                                .print_to_file = true,
                                .paper = {816, 1056},
                                .printable = {24, 24, 792, 1032}};
    // Not destroyed at exit, after the toolkit that it draws with.
    static auto& job = *new std::unique_ptr<print_job>;
    static int pages = 0;
    if (!job || ++pages == pages_per_job) {
        job = start_print_job(device, "fuzz").job;
        pages = 0;
    }
    return job ? job->begin_page() : nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace solvane;
    constexpr platform::rect box{0, 0, 96, 64};
    const std::optional<metafile_picture> picture =
        parse_placeable_metafile({reinterpret_cast<const char*>(data), size});
    if (!picture)
        return 0;
    play_wmf(picture->bits, *platform::make_offscreen_surface(box.size()), box);
    if (platform::surface* page = blank_page())
        play_wmf(picture->bits, *page, box);
    wmf_recorder recorder(box, wmf_recorder::sizing::sized);
    play_wmf(picture->bits, recorder, box, map_mode::isotropic);
    static_cast<void>(recorder.finish());
    static_cast<void>(placeable_metafile_bytes(*picture));
    return 0;
}
