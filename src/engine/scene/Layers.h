#pragma once

#include "engine/scene/assets/Asset.h"

#include <cstdint>
#include <map>
#include <string>

namespace Engine {

/// Every object lies on one of 32 layers, which cameras and rays pick from. data/Layers.yaml names them.
class Layers : public Asset {
public:
    static constexpr int count = 32;
    static constexpr int standard = 0;
    static constexpr int ignoreRaycast = 2;
    static constexpr int ui = 5;

    /// -1 when no layer has that name.
    static int Find(std::string_view name);

    /// A layer written in data, by name or by number.
    static int ReadLayer(const DataNode& node);

    static void Describe(TypeBuilder<Layers>& type);

private:
    std::map<std::string, int, std::less<>> layers;
};

/// In data: a layer, a list of layers, `All`, or `{except: [...]}`.
struct LayerMask {
    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Only(int layer) { return {1u << layer}; }

    constexpr bool Contains(int layer) const { return (bits >> layer & 1u) != 0; }
    constexpr LayerMask Without(int layer) const { return {bits & ~(1u << layer)}; }
    bool operator==(const LayerMask&) const = default;

    void Read(const DataNode& node, DataReader& reader);

    std::uint32_t bits = 0;
};

} // namespace Engine
