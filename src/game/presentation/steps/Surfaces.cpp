/*
 * Finds out what ground lies under a position and applies that ground's sound parameter and
 * particle. A checker casts a ray down, looks for a SurfaceMaterialTag and remembers its material,
 * which CurrentSurface then returns. The generator asset chooses between a checker that looks at
 * every call and one that looks once.
 */
#include "game/presentation/steps/Surfaces.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"

namespace Marovane::Presentation {

namespace {

// What stands over a floor without being walked on; the town puts nothing there today.
constexpr int LayerStepsPassThrough = 14;
// Measured from the raised start of the ray, one unit above the position, so ground is found down
// to 9 below it.
constexpr float SearchDepth = 10.0f;

class TagSurfaceChecker final : public ISurfaceChecker {
public:
    const ISurfaceMaterialDefinition& CurrentSurface() const override {
        // Until tagged ground has been found, callers get the fallback, which sets no parameter
        // and plays no particle, so they never have to check for null.
        return found ? static_cast<const ISurfaceMaterialDefinition&>(*found) : fallbackSurface;
    }

    void DetermineSurface(Vec3 position) override {
        const Ray down{position + Axis::up, -Axis::up};
        const auto hit = Physics::Raycast(down, SearchDepth, LayerMask::All().Without(LayerStepsPassThrough));
        const auto* tag = hit ? hit->collider->Owner().GetComponent<SurfaceMaterialTag>() : nullptr;
        // Untagged ground or a miss keeps the last material: after a wooden floor, an untagged one
        // still counts as wood.
        if (tag && tag->surfaceMaterial)
            found = tag->surfaceMaterial;
    }

private:
    Ref<SurfaceMaterialDefinition> found;
    NullSurfaceMaterialDefinition fallbackSurface;
};

// Spares the ray after the first call, at the price of never noticing a change of ground.
class OnlyOnceSurfaceChecker final : public ISurfaceChecker {
public:
    const ISurfaceMaterialDefinition& CurrentSurface() const override { return checker.CurrentSurface(); }

    void DetermineSurface(Vec3 position) override {
        // The flag is set whatever the ray finds. If the first step meets no tagged ground, the
        // fallback stays for good.
        if (!std::exchange(hasChecked, true))
            checker.DetermineSurface(position);
    }

private:
    TagSurfaceChecker checker;
    bool hasChecked = false;
};

} // namespace

void SurfaceMaterialDefinition::Describe(TypeBuilder<SurfaceMaterialDefinition>& type) {
    type.Field("audioParameter", &SurfaceMaterialDefinition::audioParameter);
    type.Field("parameterValue", &SurfaceMaterialDefinition::parameterValue);
    type.Field("footstepParticle", &SurfaceMaterialDefinition::footstepParticle);
}

void SurfaceMaterialDefinition::SetFootstepAudioParameters(IAudioInstance& audioInstance) const {
    // ClickAudioPlayer sends the same value under a parameter name of its own, so changing it
    // alters both sounds.
    audioInstance.SetParameter(audioParameter, parameterValue);
}

void SurfaceMaterialDefinition::PlayFootstepParticle(Vec3 position, float) const {
    if (footstepParticle)
        footstepParticle->Instantiate({.position = position, .rotation = noRotation});
    else
        Log::Info("No footstep particle was assigned");
}

void SurfaceMaterialTag::Describe(TypeBuilder<SurfaceMaterialTag>& type) {
    type.Field("surfaceMaterial", &SurfaceMaterialTag::surfaceMaterial);
}

void SurfaceCheckerGenerator::Describe(TypeBuilder<SurfaceCheckerGenerator>& type) {
    type.Field("type", &SurfaceCheckerGenerator::checkerType);
}

std::unique_ptr<ISurfaceChecker> SurfaceCheckerGenerator::GenerateSurfaceChecker() const {
    // Each call makes a new checker, so characters that share this asset do not share a remembered
    // surface.
    if (checkerType == CheckerType::Player)
        return std::make_unique<TagSurfaceChecker>();

    return std::make_unique<OnlyOnceSurfaceChecker>();
}

} // namespace Marovane::Presentation
