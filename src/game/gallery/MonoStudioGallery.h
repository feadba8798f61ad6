#pragma once

#include "engine/base/Time.h"
#include "game/actors/ActorEntity.h"
#include "game/gallery/visits/GalleryFSMConfig.h"

namespace Marovane::Galleries {

/// A fixed gallery of several displays, open while it is enabled. Its idle points lie below it.
class MonoStudioGallery final : public Component, public IGallery, public IGalleryTeleportationContext {
public:
    Ref<ActorDefinition> mainCharacter;
    std::vector<Handle<Actors::ActorEntity>> gallerySlots;
    Ref<GalleryFSMConfig> galleryFsmConfig;
    float actorCollectionRadius = 0.0f; ///< No limit at 0.
    std::vector<Handle<Transform>> teleportPoints;

    static void Describe(TypeBuilder<MonoStudioGallery>& type);

    bool IsFSMActive() const { return galleryFSM && galleryFSM->IsEnabled(); }

    /// The nearest active teleport point, for whoever is farther away than all of them.
    std::optional<Vec3> ShouldTeleport(Vec3 currentPosition) const override;

private:
    void OnCreate() override;
    void OnEnable() override { galleryFSM->Enable(); }
    void OnUpdate() override { galleryFSM->Update(Time::Delta()); }
    void OnDisable() override { galleryFSM->Disable(); }

    FSMMachinePtr galleryFSM;
};

} // namespace Marovane::Galleries
