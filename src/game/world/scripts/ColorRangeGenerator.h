#pragma once

#include "engine/base/Color.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace Marovane::World {

/// Fills `colors`, as it starts, with `numberOfColors` opaque steps from `startColor` towards `endColor`;
/// the last is one step short of `endColor`. The particle systems on its object take them as the colours that
/// their particles pick from, such as the petals that drift over the town of a morning.
class ColorRangeGenerator final : public Component {
public:
    Color startColor = Color::black;
    Color endColor = Color::white;
    int numberOfColors = 0;
    std::vector<Color> colors;
    bool generate = false; ///< For the author's tools; the game does not read it.

    static void Describe(TypeBuilder<ColorRangeGenerator>& type);

    void GenerateColors();

private:
    void OnStart() override;
};

/// Takes shadows off every mesh at and below its object, as it starts.
class RemoveShadowsFromMesh final : public Component {
public:
    Color emissionColor = Color::white; ///< For the author's tools; the game does not read it.

    static void Describe(TypeBuilder<RemoveShadowsFromMesh>& type);

private:
    void OnStart() override;
};

/// Lets the title's curtains, which outlive the scenes, be lit as if they stood at the scene's "anchorCurt".
/// The script itself survives scene loads too.
class SetLightProbesAnchorFromMainMenu final : public Component {
public:
    static constexpr std::string_view objectsName = "pf_curtains(Clone)";
    static constexpr std::string_view anchorName = "anchorCurt";

    Handle<Transform> anchor;

    static void Describe(TypeBuilder<SetLightProbesAnchorFromMainMenu>& type);

private:
    void OnStart() override;
};

} // namespace Marovane::World
