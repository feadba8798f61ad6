/*
 * Checks what a caller holding an alias from Inject::Get experiences while the provider behind it
 * is set, swapped and cleared. The tests usually take the alias first, do something through it,
 * then call OverrideAlias or ClearAlias and look at what a recording provider received or what the
 * alias now answers. Some contracts carry their state over to the new provider and one does not,
 * so the expectations differ by contract. The last tests cover the answers given when no provider
 * has been set.
 */
#include "engine/graphics/Camera.h"
#include "game/contracts/DeclareAliases.h"
#include "game/contracts/actors/IPlayerControlledState.h"
#include "game/contracts/avatars/IPlayerAvatarSelection.h"
#include "game/contracts/easel/IWorldCanvasStore.h"
#include "game/contracts/emotion/IActorEmotionalStates.h"
#include "game/contracts/items/IInventoryChangeBroadcaster.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/contracts/quests/IFameTracker.h"
#include "game/contracts/saving/IAutoSaver.h"
#include "game/contracts/ui/IUIEventCamera.h"
#include "game/contracts/world/IActorHomeTracker.h"
#include "game/contracts/world/IEnvironmentStreamer.h"
#include "game/core/application/ICoroutineHost.h"
#include "game/core/injection/Inject.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Marovane {
namespace {

using testing::ElementsAre;

class Aliases : public EngineTest {
protected:
    // Runs before the test body, so the aliases are declared by the time a test first calls
    // Inject::Get.
    Aliases() { DeclareAliases(); }
};

// The subscription is made on the alias before either provider exists. Three rounds raise 1 and 2
// on both providers, yet just 1 from the first round and 2 from the second get through.
TEST_F(Aliases, SubscribersHearWhicheverProviderIsCurrentAndOnlyOnce) {
    std::vector<unsigned> heard;
    Inject::Get<IGameTime>()->onPhaseChanged.Add([&](DayCyclePhaseId phase) { heard.push_back(phase.id); });
    DefaultGameTime first;
    DefaultGameTime second;
    const auto raiseBoth = [&] {
        first.onPhaseChanged.Raise(DayCyclePhaseId(1));
        second.onPhaseChanged.Raise(DayCyclePhaseId(2));
    };

    Inject::OverrideAlias<IGameTime>(&first);
    // Setting the same provider again must not hook its event twice, or the first round would be
    // heard as 1, 1.
    Inject::OverrideAlias<IGameTime>(&first);
    raiseBoth();
    Inject::OverrideAlias<IGameTime>(&second);
    raiseBoth();
    // With the alias cleared neither provider is forwarded, so the third round adds nothing.
    Inject::ClearAlias<IGameTime>(&second);
    raiseBoth();

    EXPECT_THAT(heard, ElementsAre(1, 2));
}

// Unlike the game time alias, this one does not carry subscribers over: the handler was added
// while no provider was set, so raising the provider's own event leaves the count at 0.
TEST_F(Aliases, AnEmotionSubscriptionStaysWithTheProviderItWasMadeOn) {
    int heard = 0;
    Inject::Get<IActorEmotionalStates>()->onEmotionalStateChanged.Add(
        [&](ActorId, ActorEmotion) { ++heard; });
    DefaultActorEmotionalStates provider;
    Inject::OverrideAlias<IActorEmotionalStates>(&provider);

    provider.onEmotionalStateChanged.Raise({}, {});
    EXPECT_EQ(heard, 0);
}

// Keeps a plain signed balance with no floor, so a surplus pop passed on by the alias would show
// up in the number.
struct CountingAutoSaver : DefaultAutoSaver {
    int blockers = 0;

    void PushBlocker() override { ++blockers; }
    void PopBlocker() override { --blockers; }
};

TEST_F(Aliases, AutosaveBlockersMoveWithTheProviderAndNeverGoBelowZero) {
    const auto autoSaver = Inject::Get<IAutoSaver>();
    CountingAutoSaver first;
    CountingAutoSaver second;
    Inject::OverrideAlias<IAutoSaver>(&first);
    // Nothing is blocked yet, so this pop has to be swallowed. If it were forwarded, the balance
    // would run -1, 0, 1 and end at 1 instead of 2.
    autoSaver->PopBlocker();
    autoSaver->PushBlocker();
    autoSaver->PushBlocker();
    EXPECT_EQ(first.blockers, 2);

    // The swap releases the two outstanding blockers on the old provider and pushes two on the new
    // one, so the old one is not left blocked.
    Inject::OverrideAlias<IAutoSaver>(&second);
    EXPECT_EQ(first.blockers, 0);
    EXPECT_EQ(second.blockers, 2);

    // Clearing forgets the outstanding blockers, so returning to the first provider pushes nothing
    // onto it.
    autoSaver->ClearBlockers();
    Inject::OverrideAlias<IAutoSaver>(&first);
    EXPECT_EQ(first.blockers, 0);
}

struct Houser : IWorldCanvasHouser {
    explicit Houser(unsigned id) : id(id) {}

    ActorId Id() const override { return id; }
    ICanvas* Canvas() const override { return nullptr; }

    ActorId id;
};

// Writes registrations as +id and withdrawals as -id into one string, which makes order and
// repetition visible in a single comparison.
struct TracedStore : DefaultWorldCanvasStore {
    std::string trace;

    void RegisterHouser(IWorldCanvasHouser& houser) override { trace += fmt::format("+{}", houser.Id().id); }
    void DeregisterHouser(IWorldCanvasHouser& houser) override {
        trace += fmt::format("-{}", houser.Id().id);
    }
};

TEST_F(Aliases, HousersAreCarriedOverAsOftenAsRegisteredUnlessGone) {
    const auto store = Inject::Get<IWorldCanvasStore>();
    Houser twice(1);
    Houser withdrawn(2);
    auto destroyed = std::make_unique<Houser>(3);
    // Houser 1 is registered twice, first and last, to show that repeats are kept rather than
    // merged.
    for (Houser* houser : {&twice, &withdrawn, destroyed.get(), &twice})
        store->RegisterHouser(*houser);
    store->DeregisterHouser(withdrawn);
    // Destroyed without being deregistered. The alias must notice this by itself, since replaying
    // houser 3 would touch a dead object.
    destroyed.reset();

    TracedStore provider;
    // Setting the provider replays the surviving registrations as +1+1, and clearing it takes both
    // back as -1-1. Houser 2 was withdrawn and houser 3 is gone, so neither appears.
    Inject::OverrideAlias<IWorldCanvasStore>(&provider);
    Inject::ClearAlias<IWorldCanvasStore>(&provider);
    EXPECT_EQ(provider.trace, "+1+1-1-1");
}

struct Avatar : IAvatar {
    std::shared_ptr<AvatarLoadInstruction> MakeActive(std::shared_ptr<IBlackboard>) override {
        return nullptr;
    }
    void Deactivate() override {}
};

// Keeps repeats in the list, so a selection replayed twice would fail the comparison.
struct TracedSelection : DefaultPlayerAvatarSelection {
    std::vector<unsigned> registered;

    void RegisterAvatar(AvatarSelectionId selection, IAvatar&) override {
        registered.push_back(selection.id);
    }
};

TEST_F(Aliases, AnAvatarIsCarriedOverOnceForEachSelection) {
    Avatar avatar;
    // Selection 1 is registered twice with the same avatar. Unlike housers, such repeats collapse,
    // and the provider receives 1, 2.
    for (const unsigned selection : {1, 2, 1})
        Inject::Get<IPlayerAvatarSelection>()->RegisterAvatar(AvatarSelectionId(selection), avatar);

    TracedSelection provider;
    Inject::OverrideAlias<IPlayerAvatarSelection>(&provider);
    EXPECT_THAT(provider.registered, ElementsAre(1, 2));
}

Camera& AddMainCamera() {
    GameObject& object = GameObject::Create("Camera");
    object.SetTag("MainCamera");
    return object.AddComponent<Camera>();
}

TEST_F(Aliases, TheEventCameraAnnouncesProvidersAndFallsBackOnTheLivingMainCamera) {
    const auto eventCamera = Inject::Get<IUIEventCamera>();
    std::vector<Camera*> announced;
    eventCamera->onCameraChanged.Add([&](Camera* camera) { announced.push_back(camera); });
    Camera& first = AddMainCamera();

    DefaultUIEventCamera provider;
    // Setting the provider announces the camera it reports, here the main camera. Clearing it
    // announces nullptr, although Current() still finds the main camera afterwards.
    Inject::OverrideAlias<IUIEventCamera>(&provider);
    Inject::ClearAlias<IUIEventCamera>(&provider);
    EXPECT_THAT(announced, ElementsAre(&first, nullptr));
    EXPECT_EQ(eventCamera->Current(), &first);

    // The second camera is added while the first still lives, so the final check shows that the
    // fallback moves on once the earlier camera is destroyed.
    const Camera& second = AddMainCamera();
    first.Owner().DestroyNow();
    EXPECT_EQ(eventCamera->Current(), &second);
}

TEST_F(Aliases, WithoutProvidersNobodyIsLeftWaiting) {
    EXPECT_TRUE(Inject::Get<IEnvironmentStreamer>()->IsReady());
    EXPECT_TRUE(Inject::Get<IPlayerControlledState>()->IsCurrentState());

    // The load comes back as an object that has already finished with an error, so a caller that
    // polls KeepWaiting() stops at once instead of hanging.
    const auto load = Inject::Get<IPlayerAvatarSelection>()->LoadAvatar(AvatarSelectionId(1), nullptr);
    EXPECT_FALSE(load->KeepWaiting());
    EXPECT_TRUE(load->IsError());
    EXPECT_EQ(load->ErrorMessage(), "Not Initialized");
}

TEST_F(Aliases, WithoutProvidersItemsAreBlankAndChangesGoUnheard) {
    const auto items = Inject::Get<IItemDatabase>();
    const PaintingData painting = items->GenerateItem<PaintingData>(ItemId(1));
    EXPECT_FALSE(painting.Reference().IsValid());
    EXPECT_FALSE(painting.IsPaintable());
    EXPECT_EQ(items->SpawnPainting(ItemId(1), CacheTier::Low), nullptr);

    // The painting has no valid reference to write to, so applying it must be a harmless no-op.
    EXPECT_NO_THROW(painting.ApplyChanges());
    EXPECT_NO_THROW(Inject::Get<IInventoryChangeBroadcaster>()->Invoke());
}

// These calls have no harmless value to return, so without a provider they throw std::logic_error.
TEST_F(Aliases, DefaultsWithoutANeutralAnswerRefuse) {
    EXPECT_THROW(Inject::Get<ICoroutineHost>()->StopCoroutine({}), std::logic_error);
    EXPECT_THROW(Inject::Get<IActorHomeTracker>()->GetHome(ActorId(1)), std::logic_error);
    EXPECT_THROW(Inject::Get<IFameTracker>()->FameLevels(), std::logic_error);
}

} // namespace
} // namespace Marovane
