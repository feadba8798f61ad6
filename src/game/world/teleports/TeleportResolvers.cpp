/*
 * Moves an actor elsewhere while the screen is black, in answer to a message, along one of two
 * timed routes. Each Resolve hands its caller a reply and starts a Travel routine, whose frame
 * holds a Transit, so that the splash screen, the autosave block and the reply are settled when
 * the routine ends. Moves still to be made stand in crossing, which the routine shares with the
 * handler of the game's quitting: whichever comes first makes a move, and the other finds it done.
 */
#include "game/world/teleports/TeleportResolvers.h"

#include "engine/os/Application.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/contracts/actors/IActorMotor.h"
#include "game/contracts/gallery/IPopupGallery.h"
#include "game/contracts/messages/ItemMessages.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/saving/IAutoSaver.h"
#include "game/contracts/world/IActorHomeTracker.h"
#include "game/core/IdentityOf.h"
#include "game/core/injection/Inject.h"
#include "game/screens/walking/SplashScreenUI.h"

namespace Marovane::World {

namespace {

constexpr float SecondsToBlack = 2.0f;
constexpr float SecondsToFadeIn = 6.0f;
constexpr float SecondsOfLogo = 3.0f;
constexpr PopupObjectId popupsToPackUp[] = {PopupObjectId(1), PopupObjectId(2)};

// Both offsets are added to the target position along the world's axes, not turned by the target
// rotation: a target of (10, 0, 4) puts the companion at (10.5, 0, 4.5).
const Vec3 companionBeside{0.5f, 0.0f, 0.5f};
const Vec3 companionStrollsTo{0.0f, 5.0f, 20.0f};
const Color opaqueBlack{0.0f, 0.0f, 0.0f, 1.0f};
const Color opaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};

/// What a journey holds while it lasts. However the journey ends, its block on autosaves is lifted once, its
/// splash screen goes, and its reply is answered.
class Transit {
public:
    Transit(MessageReplyPtr<TeleportToReplyData> reply, Handle<IActor> responder)
        : reply(std::move(reply)), responder(responder) {
        Inject::Get<IAutoSaver>()->PushBlocker();
        isBlocking = true;

        splash.emplace();
        splash->DontDestroyOnLoad();
        splash->Show();
    }

    // A copy would hold a block of its own to lift, and the one push would be popped twice.
    Transit(const Transit&) = delete;
    Transit& operator=(const Transit&) = delete;

    // Runs when the routine's frame goes, whether it has finished or was stopped at a wait. What
    // the routine has already let go of, the autosaves and the answer, is passed over here.
    ~Transit() {
        LetAutosavesGoOn();
        if (splash) {
            splash->Hide();
            splash->Dispose();
        }
        Answer();
    }

    void Fade(float seconds, Color color) { splash->Data().triggerSplash.Set({seconds, color}); }
    void FadeLogo(float seconds, Color color) { splash->Data().triggerLogoSplash.Set({seconds, color}); }

    void LetAutosavesGoOn() {
        // The flag is cleared first, so a second call pops nothing. The autosaver is fetched only
        // while it is declared, for the destructor may run after it has gone.
        if (std::exchange(isBlocking, false) && Inject::IsDeclared<IAutoSaver>())
            Inject::Get<IAutoSaver>()->PopBlocker();
    }

    void Answer() {
        if (!reply->IsDone())
            reply->Finish({responder});
    }

private:
    MessageReplyPtr<TeleportToReplyData> reply;
    Handle<IActor> responder;
    std::optional<UI::SplashScreenUI> splash;
    bool isBlocking = false;
};

void Teleport(IActor& actor, Vec3 position, Quat rotation) {
    if (const auto motor = actor.GetModules().motor)
        motor->Teleport(position, rotation, true);
}

} // namespace

void BoatTeleportResolverBehaviour::Describe(TypeBuilder<BoatTeleportResolverBehaviour>& type) {
    using Self = BoatTeleportResolverBehaviour;
    type.Field("companionActor", &Self::companionActor);
    type.Field("dayPhase", &Self::dayPhase);
    type.Field("newHome", &Self::newHome);
    type.Field("companionQuest", &Self::companionQuest);
    type.Field("companionQuestState", &Self::companionQuestState);
}

void BoatTeleportResolverBehaviour::OnCreate() {
    actor = Owner().GetComponentInParent<IActor>();
}

void BoatTeleportResolverBehaviour::OnEnable() {
    Application::OnQuitting().Add(this, &BoatTeleportResolverBehaviour::LandAtOnce);
}

// A trip that its scene has stopped is over: it moves nobody any more.
void BoatTeleportResolverBehaviour::OnDisable() {
    Application::OnQuitting().Remove(this, &BoatTeleportResolverBehaviour::LandAtOnce);
    crossing.reset();
}

WaitablePtr<TeleportToReplyData>
BoatTeleportResolverBehaviour::Resolve(const BoatTeleportToMessage& message) {
    auto reply = std::make_shared<MessageReply<Reply>>(MessageReplyCancelMode::Disabled);
    StartCoroutine(Travel(message, reply));
    return reply;
}

// Looked up afresh on each call rather than kept across the routine's waits. Null when no
// companion is set or the dictionary finds none.
IActor* BoatTeleportResolverBehaviour::FindCompanion() const {
    return companionActor ? Inject::Get<IActorDictionary>()->FindActor(companionActor->Id()) : nullptr;
}

bool BoatTeleportResolverBehaviour::IsCompanionComing() const {
    return companionQuest && companionQuestState &&
           Inject::Get<IQuestTracker>()->GetQuestState(companionQuest->Id()) == companionQuestState->State();
}

// The reply and the message are copied into the routine, which may outlive the call that started it.
Routine BoatTeleportResolverBehaviour::Travel(BoatTeleportToMessage message, MessageReplyPtr<Reply> reply) {
    // Set before the first wait, so that quitting while the screen still darkens makes both moves.
    // Counted from here, the actor goes at 2.1 seconds, the companion at 6.1, the fade in starts
    // at 16.1, the answer comes at 16.6 and the splash screen goes at 24.1.
    crossing = Crossing{.message = message};
    Transit transit(reply, actor);
    transit.Fade(SecondsToBlack, opaqueBlack);
    // Slightly longer than the fade of 2.0 seconds, so that the screen is black before anybody
    // moves.
    co_await WaitSeconds{2.1f};

    CarryActor();
    co_await WaitSeconds{4.0f};

    transit.FadeLogo(SecondsOfLogo, opaqueWhite);
    BringCompanion();
    crossing.reset();
    co_await WaitSeconds{6.0f};

    transit.FadeLogo(SecondsOfLogo, Color::clear);
    if (IActor* companion = FindCompanion()) {
        if (const auto motor = companion->GetModules().motor)
            motor->SetTarget(message.targetPosition + companionStrollsTo);
    }
    co_await WaitSeconds{4.0f};

    transit.LetAutosavesGoOn();
    transit.Fade(SecondsToFadeIn, Color::clear);
    co_await WaitSeconds{0.5f};

    transit.Answer();
    // Keeps the transit, and so the splash screen, until the fade is over: with the half second
    // before, 8 seconds pass for a fade of 6.
    co_await WaitSeconds{7.5f};
}

void BoatTeleportResolverBehaviour::CarryActor() {
    // The flag is set before the move, so the routine and the quitting handler together make it
    // once.
    if (!crossing || std::exchange(crossing->isActorOver, true))
        return;

    if (actor)
        Teleport(*actor, crossing->message.targetPosition, crossing->message.targetRotation);
}

void BoatTeleportResolverBehaviour::BringCompanion() {
    if (!crossing || std::exchange(crossing->isCompanionOver, true))
        return;

    IActor* companion = FindCompanion();
    if (!companion || !IsCompanionComing())
        return;

    Teleport(*companion, crossing->message.targetPosition + companionBeside,
             crossing->message.targetRotation);
    if (dayPhase && newHome)
        Inject::Get<IDayPhaseHomeSetter>()->SetHomeForActorAtPhase(dayPhase->Id(), companion->Id(),
                                                                   newHome->Id());
}

// The last save comes in the next frame: the story has already sent the travellers, and the save must find them
// there rather than at the old shore, from where no talk would take them on.
void BoatTeleportResolverBehaviour::LandAtOnce() {
    // Each flag leaves out what is done: at 1 second both are moved, at 3 seconds only the
    // companion, and after 6.1 seconds crossing is empty and nothing happens.
    CarryActor();
    BringCompanion();
    crossing.reset();
}

void MarovaneTeleportResolverBehaviour::OnCreate() {
    actor = Owner().GetComponentInParent<IActor>();
}

void MarovaneTeleportResolverBehaviour::OnEnable() {
    Application::OnQuitting().Add(this, &MarovaneTeleportResolverBehaviour::CarryActor);
}

void MarovaneTeleportResolverBehaviour::OnDisable() {
    Application::OnQuitting().Remove(this, &MarovaneTeleportResolverBehaviour::CarryActor);
    crossing.reset();
}

// Taking the destination out of crossing makes the move happen once, whether the routine or the
// game's quitting calls first.
void MarovaneTeleportResolverBehaviour::CarryActor() {
    if (const auto carried = std::exchange(crossing, std::nullopt); carried && actor)
        Teleport(*actor, carried->targetPosition, carried->targetRotation);
}

WaitablePtr<TeleportToReplyData>
MarovaneTeleportResolverBehaviour::Resolve(const MarovaneTeleportToMessage& message) {
    Log::Info("GOT THE MESSAGE");
    auto reply = std::make_shared<MessageReply<Reply>>(MessageReplyCancelMode::Disabled);
    StartCoroutine(Travel(message, reply));
    return reply;
}

void MarovaneTeleportResolverBehaviour::PackUpPopups() const {
    if (!actor)
        return;

    const auto popups = Inject::Get<IPopupGallery>();
    for (const PopupObjectId popup : popupsToPackUp) {
        // The reply is dropped, so the trip does not wait for the pickup.
        if (popups->IsShowing(popup))
            static_cast<void>(actor->SendMessage(PickupItemMessage{popup}));
    }
}

Routine MarovaneTeleportResolverBehaviour::Travel(MarovaneTeleportToMessage message,
                                                  MessageReplyPtr<Reply> reply) {
    crossing = message;
    Transit transit(reply, actor);
    PackUpPopups();
    transit.Fade(SecondsToBlack, opaqueBlack);
    co_await WaitSeconds{2.1f};

    CarryActor();
    co_await WaitSeconds{10.0f};

    transit.LetAutosavesGoOn();
    transit.Fade(SecondsToFadeIn, Color::clear);
    co_await WaitSeconds{0.5f};

    transit.Answer();
    co_await WaitSeconds{7.5f};
}

} // namespace Marovane::World
