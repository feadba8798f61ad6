#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// Where its rectangle stands while the window is upright: anchors, pivot, position and size delta, which take
/// the place of those it was given as the window turns upright, and give it back as it turns wide. A card laid
/// out for a wide window so stands taller and narrower upright, and what is beside something there goes under it.
class UprightPlace final : public Component {
public:
    struct Place {
        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};
        Vec2 pivot{0.5f};
        Vec2 position{0.0f};
        Vec2 sizeDelta{0.0f};
    };

    static void Describe(TypeBuilder<UprightPlace>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Follow();
    void Turn(bool upright);

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position{0.0f};
    Vec2 sizeDelta{0.0f};

    Place wide; ///< The rectangle's own, kept while it stands upright.
    bool isUpright = false;
};

} // namespace Engine
