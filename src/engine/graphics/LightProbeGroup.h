#pragma once

#include "engine/base/Color.h"
#include "engine/scene/GameObject.h"

#include <span>
#include <vector>

namespace Engine {

/// Samples of the fill light at points of a scene, where the sky's fill alone would be wrong: under an awning,
/// indoors, by a lit wall. A renderer that blends probes takes its fill from the nearest of them in place of
/// the scene's ambient colour.
class LightProbeGroup : public Component {
public:
    struct Probe {
        Vec3 position{0}; ///< Relative to the group.
        Color ambientColor{0.72f, 0.76f, 0.86f};

        static void Describe(TypeBuilder<Probe>& type);
    };

    std::vector<Probe> probes;

    static void Describe(TypeBuilder<LightProbeGroup>& type);

    /// The fill at a point, blended from the nearest probes of every enabled group by the inverse square of
    /// their distance. Null without any probe.
    static std::optional<Color> AmbientAt(Vec3 point);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
