/*
 * Holds three scripts that do their work once, in OnStart, and share no state: one builds a colour
 * ramp for particle systems, one turns shadows off, and one ties renderers to a light anchor.
 */
#include "game/world/scripts/ColorRangeGenerator.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/effects/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace Marovane::World {

void ColorRangeGenerator::Describe(TypeBuilder<ColorRangeGenerator>& type) {
    type.Field("startColor", &ColorRangeGenerator::startColor);
    type.Field("endColor", &ColorRangeGenerator::endColor);
    type.Field("numberOfColors", &ColorRangeGenerator::numberOfColors).Range(0, 4096);
    type.Field("colors", &ColorRangeGenerator::colors);
    type.Field("generate", &ColorRangeGenerator::generate);
}

void ColorRangeGenerator::OnStart() {
    // Sizes the list before GenerateColors, which fills only the entries it finds. Colours from
    // the data are replaced, and a count of 0 or less leaves the list empty, so the division by
    // the count is not reached.
    colors.assign(static_cast<std::size_t>(std::max(numberOfColors, 0)), Color{});
    GenerateColors();

    for (ParticleSystem* system : Owner().GetComponents<ParticleSystem>())
        system->colors = colors;
}

void ColorRangeGenerator::GenerateColors() {
    for (int i = 0; i < std::ssize(colors); ++i) {
        // Divides by the count, not by the last index: 4 colours give 0, 0.25, 0.5 and 0.75.
        const float t = static_cast<float>(i) / static_cast<float>(numberOfColors);
        Log::Info("Current i: {}. Current float: {}", i, t);
        const float held = Clamp01(t);
        colors[static_cast<std::size_t>(i)] = Color{startColor.r + (endColor.r - startColor.r) * held,
                                                    startColor.g + (endColor.g - startColor.g) * held,
                                                    startColor.b + (endColor.b - startColor.b) * held, 1.0f};
    }
}

void RemoveShadowsFromMesh::Describe(TypeBuilder<RemoveShadowsFromMesh>& type) {
    type.Field("emissionColor", &RemoveShadowsFromMesh::emissionColor);
}

void RemoveShadowsFromMesh::OnStart() {
    // Inactive objects are included, so a mesh that is switched on later has no shadows either.
    for (MeshRenderer* renderer : Owner().GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
        renderer->receivesShadows = false;
        renderer->castsShadows = false;
    }
}

void SetLightProbesAnchorFromMainMenu::Describe(TypeBuilder<SetLightProbesAnchorFromMainMenu>& type) {
    type.Field("anchor", &SetLightProbesAnchorFromMainMenu::anchor);
}

void SetLightProbesAnchorFromMainMenu::OnStart() {
    // Comes before the lookups, so the script persists even when the curtains or the anchor are
    // not found.
    Owner().MakePersistent();

    GameObject* curtains = Scenes::FindObject(objectsName);
    if (!curtains)
        return;
    GameObject* anchorObject = Scenes::FindObject(anchorName);
    if (!anchorObject)
        return;
    // Replaces whatever anchor the data held.
    anchor = &anchorObject->GetTransform();

    for (Renderer* renderer : curtains->GetComponentsInChildren<Renderer>(Inactive::Include)) {
        const bool isMesh = dynamic_cast<MeshRenderer*>(renderer) != nullptr;
        const bool isSkinned = dynamic_cast<SkinnedMeshRenderer*>(renderer) != nullptr;
        // A skinned renderer is passed over if its object also has a MeshRenderer; renderers of
        // other kinds keep their lighting.
        if (isMesh || (isSkinned && !renderer->Owner().GetComponent<MeshRenderer>())) {
            renderer->lightProbeUsage = LightProbeUsage::BlendProbes;
            renderer->lightAnchor = anchor;
        }
    }
}

} // namespace Marovane::World
