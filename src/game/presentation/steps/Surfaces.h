#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/assets/Asset.h"
#include "game/core/audio/IAudioInstance.h"

namespace Engine {
class Template;
} // namespace Engine

namespace Marovane::Presentation {

/// A kind of ground, as a foot finds it.
class ISurfaceMaterialDefinition {
public:
    virtual ~ISurfaceMaterialDefinition() = default;

    virtual void SetFootstepAudioParameters(IAudioInstance& audioInstance) const = 0;
    virtual void PlayFootstepParticle(Vec3 position, float speed) const = 0;
};

class NullSurfaceMaterialDefinition final : public ISurfaceMaterialDefinition {
public:
    void SetFootstepAudioParameters(IAudioInstance&) const override {}
    void PlayFootstepParticle(Vec3, float) const override {}
};

class SurfaceMaterialDefinition final : public Asset, public ISurfaceMaterialDefinition {
public:
    std::string audioParameter = "FootstepMaterial";
    float parameterValue = 0.0f;
    Ref<Template> footstepParticle;

    static void Describe(TypeBuilder<SurfaceMaterialDefinition>& type);

    void SetFootstepAudioParameters(IAudioInstance& audioInstance) const override;
    void PlayFootstepParticle(Vec3 position, float speed) const override;
};

/// Says what the collider beside it is made of.
class SurfaceMaterialTag final : public Component {
public:
    Ref<SurfaceMaterialDefinition> surfaceMaterial;

    static void Describe(TypeBuilder<SurfaceMaterialTag>& type);
};

/// Remembers the last tagged ground that it has found.
class ISurfaceChecker {
public:
    virtual ~ISurfaceChecker() = default;

    virtual const ISurfaceMaterialDefinition& CurrentSurface() const = 0;
    virtual void DetermineSurface(Vec3 position) = 0;
};

class SurfaceCheckerGenerator final : public Asset {
public:
    enum class CheckerType {
        NPC,    ///< Keeps the surface of the first step.
        Player, ///< Looks at every step.
    };

    static void Describe(TypeBuilder<SurfaceCheckerGenerator>& type);

    std::unique_ptr<ISurfaceChecker> GenerateSurfaceChecker() const;

private:
    CheckerType checkerType = CheckerType::NPC;
};

} // namespace Marovane::Presentation
