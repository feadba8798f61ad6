#pragma once

#include "engine/scene/assets/Asset.h"
#include "engine/scene/data/TypeBuilder.h"

namespace Engine {

/// The named colours of data/Colors.yaml, which any colour in data may use.
class ColorTable : public Asset {
public:
    static std::optional<Color> Find(std::string_view name);

    /// Fails at `where`, naming the nearest colour, when there is none of that name.
    static Color Require(std::string_view name, const DataNode& where);

    static void Describe(TypeBuilder<ColorTable>& type);

private:
    std::map<std::string, Color, std::less<>> colors;
};

} // namespace Engine
