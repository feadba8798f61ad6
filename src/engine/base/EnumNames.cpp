#include "engine/base/EnumNames.h"

#include <algorithm>
#include <cctype>

namespace Engine {

std::vector<EnumEntry> Detail::ParseEnumEntries(std::string_view spelled,
                                                std::span<const std::int64_t> values) {
    // Read from the right, since only the end of each argument is of interest: "...<A::First, (A)1>]".
    spelled = spelled.substr(0, spelled.find_last_not_of("]>}") + 1);

    std::vector<EnumEntry> entries;
    for (auto value = values.rbegin(); value != values.rend(); ++value) {
        const std::string_view word = spelled.substr(spelled.find_last_of(":) <{-") + 1);
        const bool isName = !std::isdigit(static_cast<unsigned char>(word.front()));
        if (isName && std::ranges::find(entries, *value, &EnumEntry::value) == entries.end())
            entries.push_back({word, *value});
        spelled = spelled.substr(0, spelled.rfind(','));
    }

    std::ranges::sort(entries, {}, &EnumEntry::value);
    return entries;
}

} // namespace Engine
