#pragma once

#include "game/actors/ActorEntity.h"
#include "game/contracts/gallery/IPopupGallery.h"
#include "game/core/injection/InjectBehaviour.h"
#include "game/gallery/visits/GalleryFSMConfig.h"

namespace Marovane::Easel {
class PopupPlacer;
}

namespace Marovane::Galleries {

/// The gallery of the folding table, open while that stands. It is also how the game reaches the PopupPlacer
/// beside it.
class MonoPopupGallery final : public InjectBehaviour, public IGallery, public IPopupGallery {
public:
    Handle<Actors::ActorEntity> displaySlot;
    Ref<ActorDefinition> mainCharacter;
    float agentCollectionRadius = 10.0f; ///< Nobody is invited from farther away.
    Ref<PopupObjectDefinition> displayObject;
    Handle<GameObject> vcam;
    Ref<GalleryFSMConfig> galleryFsmConfig;

    static void Describe(TypeBuilder<MonoPopupGallery>& type);

    bool IsShowing(PopupObjectId id) override;
    PopupPlacement SamplePlacement(PopupObjectId id, Vec3 position, Quat rotation) override;

    /// Setting the table down again starts the gallery afresh.
    void Show(PopupObjectId id, Vec3 position, Quat rotation) override;
    void Hide(PopupObjectId id) override;
    void SetCameraActive(bool value) override;
    GameObject* TryGetGameObject(PopupObjectId id) override;
    PopupPlacement GetPlacement(PopupObjectId id) override;

private:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IPopupGallery>(this); }
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Easel::PopupPlacer& Placer() const;
    bool IsTheTable(PopupObjectId id) const {
        return galleryFSM && displayObject && displayObject->Id() == id;
    }

    FSMMachinePtr galleryFSM;
};

} // namespace Marovane::Galleries
