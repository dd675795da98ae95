// Any bytes play without harm, on pixels and into another metafile.

#include "graphics/pictures/wmf_player.h"
#include "graphics/pictures/wmf_recorder.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace solvane;
    constexpr platform::rect box{0, 0, 96, 64};
    const std::optional<metafile_picture> picture =
        parse_placeable_metafile({reinterpret_cast<const char*>(data), size});
    if (!picture)
        return 0;
    play_wmf(picture->bits, *platform::make_offscreen_surface(box.size()), box);
    wmf_recorder recorder(box, wmf_recorder::sizing::sized);
    play_wmf(picture->bits, recorder, box, map_mode::isotropic);
    static_cast<void>(recorder.finish());
    static_cast<void>(placeable_metafile_bytes(*picture));
    return 0;
}
