#pragma once

#include "engine/graphics/Material.h"
#include "engine/ui/text/Font.h"

#include <map>

namespace Tolvex::Services {

/// The material that a label wears with each font, for labels whose material depends on the font they show,
/// so that a language's replacement font comes with its own.
struct FontMaterialMap : Asset {
    struct Map {
        Ref<Font> key;
        Ref<Material> material;

        static void Describe(TypeBuilder<Map>& type);
    };

    std::vector<Map> maps;

    /// Null for a font that it does not list.
    Ref<Material> TryGet(const Ref<Font>& font) const;

    /// Builds the table, and refuses a font listed twice.
    void OnLoaded() override;

    static void Describe(TypeBuilder<FontMaterialMap>& type);

private:
    std::map<const Font*, Ref<Material>> map;
};

} // namespace Tolvex::Services
