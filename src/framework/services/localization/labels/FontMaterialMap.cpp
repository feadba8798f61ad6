#include "framework/services/localization/labels/FontMaterialMap.h"

#include <stdexcept>

namespace Tolvex::Services {

Ref<Material> FontMaterialMap::TryGet(const Ref<Font>& font) const {
    const auto found = map.find(font.get());
    return found != map.end() ? found->second : nullptr;
}

void FontMaterialMap::OnLoaded() {
    map.clear();
    for (const Map& entry : maps) {
        if (!entry.key)
            throw std::invalid_argument("a font material map names no font");
        if (!map.emplace(entry.key.get(), entry.material).second)
            throw std::invalid_argument("the font '" + entry.key->Name() + "' is mapped twice");
    }
}

void FontMaterialMap::Map::Describe(TypeBuilder<Map>& type) {
    type.Field("key", &Map::key);
    type.Field("material", &Map::material);
}

void FontMaterialMap::Describe(TypeBuilder<FontMaterialMap>& type) {
    type.Field("maps", &FontMaterialMap::maps);
}

} // namespace Tolvex::Services
