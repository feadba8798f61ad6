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
        Ref<Material> material; ///< None for the standard one.

        static void Describe(TypeBuilder<Map>& type);
    };

    std::vector<Map> maps;

    /// False for a font that it does not list. A listed font may wear the standard material, which is null.
    bool TryGet(const Ref<Font>& font, Ref<Material>& material) const;

    /// Refuses an entry without a font, and a font listed twice, at the line of the entry.
    void Read(const DataNode& node, DataReader& reader) override;

    /// Builds the table.
    void OnLoaded() override;

    static void Describe(TypeBuilder<FontMaterialMap>& type);

private:
    std::map<const Font*, Ref<Material>> map;
};

} // namespace Tolvex::Services
