/*
 * Turns the authored list of font and material pairs into a lookup table. Read checks the entries
 * against their data nodes, so that an error can point at a line, and OnLoaded checks the same
 * rules again as it builds the table. TryGet searches that table alone, so it finds nothing until
 * OnLoaded has run. Fonts are matched by object and not by name.
 */
#include "framework/services/localization/labels/FontMaterialMap.h"

#include <stdexcept>

namespace Tolvex::Services {

bool FontMaterialMap::TryGet(const Ref<Font>& font, Ref<Material>& material) const {
    const auto found = map.find(font.get());
    // The caller's material is left untouched when the font is not listed.
    if (found == map.end())
        return false;

    material = found->second;
    return true;
}

void FontMaterialMap::Read(const DataNode& node, DataReader& reader) {
    Asset::Read(node, reader);

    const DataNode* written = node.IsMap() ? node.Find("maps") : nullptr;
    std::map<const Font*, int> lines;
    for (std::size_t i = 0; written && i < maps.size() && i < written->List().size(); ++i) {
        const DataNode& entry = written->List()[i];
        const Font* font = maps[i].key.get();
        if (!font)
            entry.Fail("a font material map entry names no font");
        if (const auto [earlier, isNew] = lines.emplace(font, entry.line); !isNew)
            entry.Fail("the font '" + font->Name() + "' is mapped already, on line " +
                       std::to_string(earlier->second));
    }
}

void FontMaterialMap::OnLoaded() {
    // Emptied first, or a second load would find its own old entries and report them as
    // duplicates.
    map.clear();
    for (const Map& entry : maps) {
        if (!entry.key)
            throw std::invalid_argument("a font material map entry names no font");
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
