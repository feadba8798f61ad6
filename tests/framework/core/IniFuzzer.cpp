// Any text must load, and whatever is saved must be saved the same again.

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "framework/core/io/Ini.h"
#include "framework/core/io/Parse.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Tolvex;
    const LogCapture silence;

    const Ini ini = Ini::FromText(DecodeText({data, size}));
    for (const std::string& key : ini.GetKeys("")) {
        ParseFloat(ini.GetStringValue(key));
        ParseInt(ini.GetStringValue(key));
    }

    const std::string saved = ini.ToText();
    if (Ini::FromText(saved).ToText() != saved)
        std::abort();
    return 0;
}
