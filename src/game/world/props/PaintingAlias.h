#pragma once

#include "engine/scene/GameObject.h"
#include "game/contracts/activation/IActivator.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/contracts/painting/CacheTier.h"

namespace Engine {
class Renderer;
}

namespace Marovane::World {

/// Shows a stored painting on this object's renderer, once its material is ready and the game lets scene
/// objects come alive. It stays hidden until then: a painting whose material never comes is never seen.
class PaintingAlias final : public Component, public IActivateable, public IActivationCondition {
public:
    /// A float of the painting's material, set by name.
    struct AdditionalParams {
        std::string param;
        float value = 0.0f;

        static void Describe(TypeBuilder<AdditionalParams>& type);
    };

    Ref<ItemEntryBase> painting;
    CacheTier materialQuality = CacheTier::Low;
    bool forceFullCacheTierStandalone = false;
    int materialIndex = 0; ///< Must be a slot of the renderer's materials.
    std::vector<AdditionalParams> additionalParameters;

    static void Describe(TypeBuilder<PaintingAlias>& type);

    void Activate() override;
    void Deactivate() override;
    bool IsEligibleForActivation() override;
    bool IsEligibleForDeactivation() override { return false; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    CacheTier Tier() const { return forceFullCacheTierStandalone ? CacheTier::Full : materialQuality; }
    ItemId Item() const { return painting ? painting->Reference() : ItemId(); }

    Handle<Renderer> renderer;
    bool isRequested = false;
};

} // namespace Marovane::World
