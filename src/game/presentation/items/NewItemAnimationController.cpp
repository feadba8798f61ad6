/*
 * Plays the show for one gain message as a timed routine. Resolve turns away blacklisted items and
 * otherwise starts Run, which waits for the actor to stand still, then takes a sound, a hold on
 * the actor's motor and an item into a Gain. Grow and Fly move that item through Gain's Show, one
 * fixed step at a time. The reply finishes when the flight is over, or at once if nothing is to be
 * shown. Runs that overlap each have their own Gain but share the animators.
 */
#include "game/presentation/items/NewItemAnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Template.h"
#include "game/actors/motion/SimpleMotors.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/contracts/items/ISpawnedItem.h"
#include "game/core/audio/IAudioInstance.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Presentation {

namespace {

constexpr float HeldSize = 0.4f;
constexpr float PackedSize = 0.2f;
constexpr float HandScatter = 0.2f;

// An actor without a motor counts as at rest, so Run may use the motor unchecked once this has
// returned false.
bool IsAtRest(IActor& actor) {
    const auto motor = actor.GetModules().motor;
    return !motor || motor->IsCompletelyStopped();
}

} // namespace

/// What one gain holds. It lets go of all of it however its routine ends.
struct NewItemAnimationController::Gain {
    // Each part is tested because the routine can end before it was taken, or the part may not be
    // set up at all.
    ~Gain() {
        LowerArm();
        if (item)
            item->Destroy();
        if (hold)
            hold->Pop();
        if (sound)
            sound->StopAndRelease(false);
    }

    // The exchange makes a second call do nothing. Run lowers the arm before the flight, and the
    // destructor's later call must not put down an arm that another gain has raised meanwhile.
    void LowerArm() {
        if (const Handle<Animator> animator = std::exchange(gesturing, nullptr))
            animator->SetBool("gainedItem", false);
    }

    // Without an item this does nothing, so Grow and Fly still take their full time and the reply
    // comes when it otherwise would. The turn applies on top of the base rotation, and the size is
    // the edge of the cube that the item is fitted into.
    void Show(Vec3 position, Quat turn, float size) const {
        if (!item)
            return;

        item->SetPositionAndRotation(position, baseRotation * turn);
        item->FitToBounds(Bounds::FromSize(Vec3(0.0f), Vec3(size)));
    }

    std::unique_ptr<IAudioInstance> sound;
    std::unique_ptr<IModuleOverride> hold;
    Handle<Animator> gesturing;
    Handle<ISpawnedItem> item;
    // Fixed when the item is spawned: the item grows at this point and leaves from it, even if the
    // hand moves.
    Vec3 start{0.0f};
    Quat baseRotation = noRotation;
};

// No field is required: a missing animator, sound or poof skips its step, and a missing transform
// falls back to this object's own position.
void NewItemAnimationController::Describe(TypeBuilder<NewItemAnimationController>& type) {
    type.Field("anim", &NewItemAnimationController::anim);
    type.Field("backpackAnim", &NewItemAnimationController::backpackAnim);
    type.Field("handTransform", &NewItemAnimationController::handTransform);
    type.Field("backpackTransform", &NewItemAnimationController::backpackTransform);
    type.Field("itemSpawnDelay", &NewItemAnimationController::itemSpawnDelay);
    type.Field("itemToBackpackDelay", &NewItemAnimationController::itemToBackpackDelay);
    type.Field("shopItemToBackpackDelay", &NewItemAnimationController::shopItemToBackpackDelay);
    type.Field("itemScaleTime", &NewItemAnimationController::itemScaleTime);
    type.Field("itemToBackpackFlyTime", &NewItemAnimationController::itemToBackpackFlyTime);
    type.Field("yOffset", &NewItemAnimationController::yOffset);
    type.Field("backpackPoof", &NewItemAnimationController::backpackPoof);
    type.Field("itemGainAudio", &NewItemAnimationController::itemGainAudio);
    type.Field("fancyFlairParameter", &NewItemAnimationController::fancyFlairParameter);
    type.Field("shopFlairParameter", &NewItemAnimationController::shopFlairParameter);
    type.Field("itemBlacklist", &NewItemAnimationController::itemBlacklist);
    type.Field("paintingItemBlacklist", &NewItemAnimationController::paintingItemBlacklist);
}

WaitablePtr<GainItemsReplyData> NewItemAnimationController::Resolve(const GainItemsMessage& message) {
    const auto reply = std::make_shared<MessageReply<Reply>>(MessageReplyCancelMode::Disabled);
    auto* actor = Owner().GetComponentInParent<IActor>();
    if (!actor || IsBlacklisted(message.itemsToGain.reference)) {
        // The actor may be null here, so whoever reads the reply has to allow for that.
        reply->Finish({actor});
        return reply;
    }

    // The arm is up already, so this one only joins the other in the hand.
    const bool isGaining = anim && anim->GetBool("gainingItem");
    GainItemsMessage shown = message;
    shown.fancyFlair = message.fancyFlair && !isGaining;

    StartCoroutine(Run(shown, isGaining, reply));
    return reply;
}

// Empty entries in either list are passed over.
bool NewItemAnimationController::IsBlacklisted(ItemId item) const {
    const auto isItem = [&](const Ref<ItemEntryBase>& entry) { return entry && entry->Reference() == item; };
    return std::ranges::any_of(itemBlacklist, isItem) || std::ranges::any_of(paintingItemBlacklist, isItem);
}

// Message and reply are taken by value, since the routine runs on after the caller's reference may
// be gone. Resolve has already made sure that there is an actor.
Routine NewItemAnimationController::Run(GainItemsMessage message, bool alwaysDelay,
                                        MessageReplyPtr<Reply> reply) {
    IActor& actor = *Owner().GetComponentInParent<IActor>();
    if (!IsAtRest(actor))
        actor.GetModules().motor->Stop(false);
    // The motor is fetched anew each frame, and the hold is pushed only after this loop, so the
    // actor comes to a stop under its own motor first.
    while (!IsAtRest(actor))
        co_await NextFrame();

    Gain gain;
    gain.sound = StartSound(message);
    gain.hold = actor.PushModuleOverride();
    gain.hold->Override({std::make_shared<Actors::ImmobileActorMotor>(GetTransform())});

    if (message.fancyFlair && anim) {
        gain.gesturing = anim;
        anim->SetBool("gainedItem", true);
        co_await WaitSeconds{itemSpawnDelay};
    }

    // An item that cannot be shown must not keep the sender waiting.
    Log::Guard([&] { SpawnInHand(gain, message.itemsToGain.reference); });
    co_await Grow(&gain);

    // Shop flair decides first, even when both flairs are set. With neither flair and no other
    // gain under way, the item flies off as soon as it has grown.
    if (message.shopFlair)
        co_await WaitSeconds{shopItemToBackpackDelay};
    else if (message.fancyFlair || alwaysDelay)
        co_await WaitSeconds{itemToBackpackDelay};

    gain.LowerArm();
    co_await Fly(&gain);

    if (backpackAnim)
        backpackAnim->SetTrigger("gainedItem");
    if (backpackPoof)
        backpackPoof->Instantiate({.position = PositionOf(backpackTransform), .rotation = noRotation});

    // The Gain is still alive here: its item, hold and sound are let go as the routine ends, right
    // after this.
    reply->Finish({&actor});
}

std::unique_ptr<IAudioInstance>
NewItemAnimationController::StartSound(const GainItemsMessage& message) const {
    if (!itemGainAudio)
        return nullptr;

    auto sound = itemGainAudio->SpawnInstance();
    // A parameter is left untouched where it says nothing new: a plain gain sets only the fancy
    // one, to false, and a gain with shop flair alone sets only the shop one, to true. With fancy
    // flair both are set.
    if (message.fancyFlair || !message.shopFlair)
        sound->SetParameter(fancyFlairParameter, message.fancyFlair);
    if (message.fancyFlair || message.shopFlair)
        sound->SetParameter(shopFlairParameter, message.shopFlair);

    sound->Play();
    return sound;
}

void NewItemAnimationController::SpawnInHand(Gain& gain, ItemId item) const {
    const auto database = Inject::Get<IItemDatabase>();
    // The scatter shifts the start by up to 0.2 from the hand, so that items gained together
    // seldom cover each other exactly.
    gain.start = PositionOf(handTransform) + Random::Shared().InsideUnitSphere() * HandScatter;
    gain.baseRotation = database->IsPainting(item) ? AngleAxis(180.0f, Axis::up) : noRotation;
    gain.item = database->SpawnItem(item, CacheTier::Low);
    // Shown at size zero straight away, so it doesn't appear at its full size before Grow takes
    // its first step.
    gain.Show(gain.start, noRotation, 0.0f);
}

Routine NewItemAnimationController::Grow(const Gain* gain) const {
    // Halfway through, the size is 0.4 * 0.5 = 0.2. A scale time of zero skips the loop, and with
    // it the division.
    for (float time = 0.0f; time < itemScaleTime; time += Time::fixedStep) {
        gain->Show(gain->start, noRotation, HeldSize * time / itemScaleTime);
        co_await NextFixedStep();
    }
}

Routine NewItemAnimationController::Fly(const Gain* gain) const {
    Random& random = Random::Shared();
    // The whole turn in degrees, drawn once for each flight. It is scaled by the share, so the
    // item leaves the hand unturned.
    const Vec3 tumble{random.Range(0, 180), random.Range(0, 360), random.Range(0, 180)};

    for (float time = 0.0f; time < itemToBackpackFlyTime; time += Time::fixedStep) {
        const float share = time / itemToBackpackFlyTime;
        // The backpack's place is read again at each step, so the flight still ends there if it
        // moves. Halfway, the item is 0.3 in size and has made half its tumble, with the curve's
        // height at 0.5 added on top.
        const Vec3 position = Lerp(gain->start, PositionOf(backpackTransform), share);
        gain->Show(position + Axis::up * yOffset.Evaluate(share), FromEuler(tumble * share),
                   Lerp(HeldSize, PackedSize, share));
        co_await NextFixedStep();
    }
}

Vec3 NewItemAnimationController::PositionOf(const Handle<Transform>& part) const {
    return part ? part->Position() : GetTransform().Position();
}

} // namespace Marovane::Presentation
