/*
 * Looks colours up by name in the one table asset, which is loaded on first use and then taken
 * from the asset cache.
 */
#include "engine/scene/assets/ColorTable.h"

#include "engine/base/Text.h"
#include "engine/scene/assets/Assets.h"

namespace Engine {
namespace {

constexpr std::string_view tableKey = "Colors";

} // namespace

std::optional<Color> ColorTable::Find(std::string_view name) {
    // The Ref from Load ends with this line; `colors` stays valid because the cache holds the
    // table too. A missing table throws.
    const auto& colors = Assets::Load<ColorTable>(tableKey)->colors;
    const auto found = colors.find(name);
    return found == colors.end() ? std::optional<Color>() : found->second;
}

Color ColorTable::Require(std::string_view name, const DataNode& where) {
    if (const auto color = Find(name))
        return *color;

    std::vector<std::string> names;
    for (const auto& entry : Assets::Load<ColorTable>(tableKey)->colors)
        names.push_back(entry.first);
    where.Fail(DescribeUnknownName("colour", name, names));
}

void ColorTable::Describe(TypeBuilder<ColorTable>& type) {
    type.Field("colors", &ColorTable::colors);
}

} // namespace Engine
