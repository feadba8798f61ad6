#pragma once

#include "engine/base/Curve.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/contracts/messages/ItemMessages.h"
#include "game/core/audio/PlayableAudio.h"
#include "game/core/messaging/MessageResolvingBehaviour.h"

namespace Engine {
class Animator;
class Template;
} // namespace Engine

namespace Marovane::Presentation {

/// Shows off a gain: the item grows in the actor's hand and flies into the backpack, while the actor stands
/// still. It gives no item. Gains may overlap.
class NewItemAnimationController final : public MessageResolvingBehaviour<GainItemsMessage> {
public:
    static void Describe(TypeBuilder<NewItemAnimationController>& type);

    WaitablePtr<Reply> Resolve(const GainItemsMessage& message) override;

private:
    struct Gain;

    bool IsBlacklisted(ItemId item) const;
    Routine Run(GainItemsMessage message, bool alwaysDelay, MessageReplyPtr<Reply> reply);
    std::unique_ptr<IAudioInstance> StartSound(const GainItemsMessage& message) const;
    void SpawnInHand(Gain& gain, ItemId item) const;
    Routine Grow(const Gain* gain) const;
    Routine Fly(const Gain* gain) const;
    Vec3 PositionOf(const Handle<Transform>& part) const;

    Handle<Animator> anim;
    Handle<Animator> backpackAnim;
    Handle<Transform> handTransform;
    Handle<Transform> backpackTransform;

    // In seconds.
    float itemSpawnDelay = 0.0f;
    float itemToBackpackDelay = 0.0f;
    float shopItemToBackpackDelay = 0.0f;
    float itemScaleTime = 0.0f;
    float itemToBackpackFlyTime = 0.0f;

    Curve yOffset; ///< The arc of the flight, from 0 to 1.
    Ref<Template> backpackPoof;
    Ref<PlayableAudio> itemGainAudio;
    std::string fancyFlairParameter = "IsFancy";
    std::string shopFlairParameter = "IsShopItem";
    std::vector<Ref<ItemEntryBase>> itemBlacklist;
    std::vector<Ref<ItemEntryBase>> paintingItemBlacklist;
};

} // namespace Marovane::Presentation
