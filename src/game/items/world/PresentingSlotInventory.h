#pragma once

#include "game/contracts/easel/IWorldCanvasStore.h"
#include "game/contracts/messages/EaselMessages.h"
#include "game/core/messaging/MessageReply.h"
#include "game/core/messaging/MessageResolvingBehaviour.h"
#include "game/items/world/InventorySlot.h"

namespace Engine {
class Template;
}

namespace Marovane {
class PlayableAudio;
}

namespace Marovane::Items {

/// Shows what the actor above it holds, as an easel or a stand does, and turns it when asked.
/// It follows nothing if it is enabled before the save has been loaded.
class PresentingSlotInventory final : public MessageResolvingBehaviour<RotateItemMessage>,
                                      public InventorySlot {
public:
    Handle<Transform> omniDirectionalSlot; ///< In place of `slot`, for canvases without orientation.
    Ref<Template> givePoofFX;
    Ref<PlayableAudio> soundOnGive;
    CacheTier cacheTier = CacheTier::Full;

    static void Describe(TypeBuilder<PresentingSlotInventory>& type);

    WaitablePtr<Reply> Resolve(const RotateItemMessage& message) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    ISpawnedItem* Show(ItemId item, Arrival arrival) override;
    Transform& ParentFor(const ISpawnedItem* object) const;
    Routine Turn(Handle<Transform> parent, int rotationIndex);
    void EndTurn();

    RoutineHandle turn;
    MessageReplyPtr<Reply> turnReply;
};

/// Shows the painting that the actor above it holds, and offers it for painting where it stands.
class PaintablePresentingSlotInventory final : public Component,
                                               public InventorySlot,
                                               public IWorldCanvasHouser {
public:
    static void Describe(TypeBuilder<PaintablePresentingSlotInventory>& type);

    ActorId Id() const override;
    ICanvas* Canvas() const override { return dynamic_cast<ICanvas*>(SpawnedItem()); }

private:
    void OnEnable() override;
    void OnDisable() override;

    ISpawnedItem* Show(ItemId item, Arrival arrival) override;

    ActorId ownerId; ///< Kept, since the store asks for it while the actor is being destroyed.
};

} // namespace Marovane::Items
