/*
 * Feeds arbitrary bytes to the cache file decoder and aborts when an accepted painting breaks the
 * expected sizes or the limit on stamps. A rejected input is a normal outcome.
 */
#include "engine/base/Log.h"
#include "game/painting/cache/PaintConversion.h"

#include <cstdlib>

using namespace Marovane;
using namespace Marovane::Painting;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const LogCapture silence;
    const ExpectedCacheFile expected{.rgbaSize = {4, 4}, .fwSize = {4, 4}};

    const auto painting = PaintConversion::DecodeFile({data, size}, expected);
    if (painting && (painting->rgba.Size() != expected.rgbaSize || painting->fw.Size() != expected.fwSize ||
                     painting->stamps->size() > PaintConversion::MostStamps))
        std::abort();
    return 0;
}
