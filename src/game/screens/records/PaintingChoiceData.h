#pragma once

#include "engine/graphics/Sprite.h"
#include "framework/core/text/Stringable.h"

// The choices of the painting screens. Each equals only its own copies: to change one, make a new one.

namespace Marovane::UI {

struct BrushToolData {
    std::string name{};
    Stringable toolDisplayName{};
    Ref<Sprite> iconImage{};
    SerialNumber identity{};

    std::uint32_t Hash() const { return identity.Hash(); }
    bool operator==(const BrushToolData& other) const { return identity == other.identity; }
};

struct ColorSelectData {
    Color color{};
    SerialNumber identity{};

    std::uint32_t Hash() const { return identity.Hash(); }
    bool operator==(const ColorSelectData& other) const { return identity == other.identity; }
};

} // namespace Marovane::UI
