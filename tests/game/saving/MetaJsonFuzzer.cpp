#include "engine/base/Text.h"
#include "game/saving/files/MetaDataObject.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Engine;
    using Marovane::Saving::MetaDataObject;

    MetaDataObject object = MetaDataObject::Parse(AsBytes(DecodeText({data, size})));
    object.Assign(object.ToGlobalData());

    // What the game writes back must read as the same values.
    if (MetaDataObject::Parse(AsBytes(object.ToJson())) != object)
        std::abort();
    return 0;
}
