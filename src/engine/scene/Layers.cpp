/*
 * Turns layer names and numbers from data into layer indices and bit masks. Names are looked up in
 * the loaded Layers asset, and LayerMask::Read builds its bits from the layers that ReadLayer
 * returns.
 */
#include "engine/scene/Layers.h"

#include "engine/base/Text.h"
#include "engine/scene/assets/Assets.h"
#include "engine/scene/data/TypeBuilder.h"

namespace Engine {
namespace {

constexpr std::string_view tableKey = "Layers";

} // namespace

int Layers::Find(std::string_view name) {
    const auto& layers = Assets::Load<Layers>(tableKey)->layers;
    const auto found = layers.find(name);
    return found == layers.end() ? -1 : found->second;
}

int Layers::ReadLayer(const DataNode& node) {
    // Numbers are tried first, so a layer whose name is a number cannot be reached by that name.
    // The table need not name the number.
    if (ParseInteger(node.Text()))
        return static_cast<int>(Detail::ReadInteger(node, 0, count - 1));
    if (const int layer = Find(node.text); layer >= 0)
        return layer;

    std::vector<std::string> names;
    for (const auto& entry : Assets::Load<Layers>(tableKey)->layers)
        names.push_back(entry.first);
    node.Fail(DescribeUnknownName("layer", node.text, names));
}

void Layers::Describe(TypeBuilder<Layers>& type) {
    type.Field("layers", &Layers::layers).Validate([](const auto& layers) {
        const auto fits = [](const auto& entry) { return entry.second >= 0 && entry.second < count; };
        return std::ranges::all_of(layers, fits) ? "" : "must be numbered from 0 to 31";
    });
}

void LayerMask::Read(const DataNode& node, DataReader& reader) {
    if (node.IsMap()) {
        // The inner value is read as a mask of its own and inverted: except [0, 5] gives 0x21,
        // then 0xFFFFFFDE.
        bits = ~ReadAs<LayerMask>(node.At("except"), reader).bits;
    } else if (node.IsScalar()) {
        *this = node.text == "All" ? All() : Only(Layers::ReadLayer(node));
    } else {
        // An empty list therefore selects no layer.
        bits = 0;
        for (const DataNode& layer : node.List())
            bits |= Only(Layers::ReadLayer(layer)).bits;
    }
}

} // namespace Engine
