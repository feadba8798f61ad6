/*
 * Runs the museum's quest triggers and its gate in a spawned scene and checks what they do to the
 * visitors and the door. The fixture supplies the quest trackers and a home setter that merely
 * records. Each test spawns its triggers from YAML, begins the career, and then drives events by
 * setting quest states or moving a person. Small recording components take the place of the real
 * halting and the real door, so outcomes can be read as fields and item counts.
 */
#include "WorldStage.h"
#include "game/activation/Activator.h"
#include "game/contracts/messages/MovementMessages.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/world/IActorHomeTracker.h"
#include "game/core/messaging/MessageResolvingBehaviour.h"
#include "game/items/actors/ActorInventory.h"
#include "game/presentation/gestures/GestureResolvers.h"
#include "game/world/teleports/MuseumTriggers.h"

namespace Marovane::World {
namespace {

/// Keeps how long its actor was told to halt.
class HaltRecorder final : public MessageResolvingBehaviour<HaltMessage> {
public:
    // The reply is finished before it is returned, so a sender that waits on it is not held up.
    // Durations are kept in the order the messages came.
    WaitablePtr<HaltReplyData> Resolve(const HaltMessage& message) override {
        halts.push_back(message.duration);
        auto reply = std::make_shared<MessageReply<HaltReplyData>>();
        reply->Finish();
        return reply;
    }

    static void Describe(TypeBuilder<HaltRecorder>&) {}

    std::vector<float> halts;
};

// Registers itself as the home setter on construction. It drops the phase and the home it is
// given, so a test can tell who was rehomed but not where to.
struct HomeKeeper final : InjectObject, DefaultDayPhaseHomeSetter {
    HomeKeeper() : InjectObject(true) { DefineAs<IDayPhaseHomeSetter>(this); }
    void SetHomeForActorAtPhase(DayCyclePhaseId, ActorId actor, HomeId) override { rehomed.push_back(actor); }
    std::vector<ActorId> rehomed;
};

/// A visit of three, which ends when the trip to Mossback is done; the review's quest says who went home.
class Museum : public WorldStage {
protected:
    // The member `homes` is built before this body runs, so the home setter is already registered
    // when the trackers spawn. The trackers must exist before SetState, which fetches the quest
    // tracker through Inject.
    Museum() { SpawnStoryTrackers(); }

    static void SetState(const char* quest, const char* state) {
        Inject::Get<IQuestTracker>()->SetQuestState(Assets::Load<QuestIdDefinition>(quest)->Id(),
                                                    Assets::Load<QuestStateConfig>(state)->State());
    }

    static int Tokens(const Actors::ActorEntity& visitor) {
        return Items::ActorInventory::CountItems(
            visitor, Assets::Load<ItemEntryBase>("items/Tokens/Sold")->Reference());
    }

    HomeKeeper homes;
};

TEST_F(Museum, VisitorsLeaveFiveToTenSecondsApartAndOnlyOnce) {
    const std::string trigger = R"(
components:
  - !MonoLeaveMuseumQuestTrigger
    questEntry: quests/Mossback/Quest
    questState: quests/States/Done
    stateFinished: quests/States/Done
    actorsToSendHome: [people/Actors/Pia, people/Actors/Tobbin, people/Actors/Brunna]
    sendingPeopleHomeQuest: quests/Review/Quest
    oldHomePhase: town/Phases/Day
    sendHomeToken: items/Tokens/Sold
    tokenSubInventory: items/Pockets/Belongings
)";
    SpawnYaml(trigger);
    std::vector<HaltRecorder*> recorders;
    std::vector<Actors::ActorEntity*> visitors;
    // The YAML below names this type, so it has to be registered first.
    Types().Add<HaltRecorder>("HaltRecorder");
    // The position uses the number of visitors so far, read before this one is added: they stand
    // at x = -6, -3 and 0.
    for (const char* name : {"Pia", "Tobbin", "Brunna"}) {
        // The recorder stands in for the visitor's own way of halting.
        GameObject& visitor = SpawnYaml(fmt::format(R"(
template: people/townspeople/{}
position: [{}, 0, -6]
components: [!ActorEntity {{brainConfig: people/Brains/IdleWalker}}, !HaltRecorder {{}}]
)",
                                                    name, -6 + 3 * static_cast<int>(visitors.size())));
        visitors.push_back(&visitor.RequireComponent<Actors::ActorEntity>());
        recorders.push_back(&visitor.RequireComponent<HaltRecorder>());
        visitor.RequireComponent<Presentation::HaltResolvingBehaviour>().DestroyNow();
    }
    BeginCareer();

    SetState("quests/Mossback/Quest", "quests/States/Done");
    Step(3);
    float last = 0.0f;
    // The halts are measured from one common moment, so a gap is the difference between
    // neighbouring durations: halts of 7, 13 and 21 seconds would give gaps of 7, 6 and 8. This
    // relies on the recorders being in the same order as actorsToSendHome.
    for (const HaltRecorder* recorder : recorders) {
        // An ASSERT, because front() on an empty vector is undefined.
        ASSERT_EQ(recorder->halts.size(), 1u);
        const float gap = recorder->halts.front() - last;
        EXPECT_GE(gap, 5.0f);
        EXPECT_LE(gap, 10.0f);
        last = recorder->halts.front();
    }
    EXPECT_EQ(homes.rehomed.size(), 3u);
    for (const auto* visitor : visitors)
        EXPECT_EQ(Tokens(*visitor), 0) << "the token was taken back as the visitor set off";

    // A second visit ending after the sending home has finished halts nobody, but still hands out tokens.
    SpawnYaml(trigger);
    Activation::Activator::ManualUpdate();
    // The quest is still in Done from the first visit, so it goes back to Ready for a frame to
    // make the next Done a real change.
    SetState("quests/Mossback/Quest", "quests/States/Ready");
    Step();
    SetState("quests/Mossback/Quest", "quests/States/Done");
    Step();
    // The first trigger is still there and hears this Done as well. The count was 0 above, so both
    // tokens are new, and neither has been taken back.
    for (std::size_t i = 0; i < visitors.size(); ++i) {
        EXPECT_EQ(recorders[i]->halts.size(), 1u);
        EXPECT_EQ(Tokens(*visitors[i]), 2) << "one from each of the two triggers";
    }
}

/// Says what was last done to it.
class FakeDoor final : public Component, public IOpenableDoor {
public:
    static void Describe(TypeBuilder<FakeDoor>&) {}

    bool IsLocked() const override { return isLocked; }
    void LockDoor() override { isLocked = true; }
    void UnlockDoor() override { isLocked = false; }
    // Opening a locked door leaves it shut, so whoever opens it must unlock it first. Locking
    // alone does not touch isOpen.
    void Open() override { isOpen = !isLocked; }
    void Close() override { isOpen = false; }

    bool isLocked = true;
    bool isOpen = false;
};

TEST_F(Museum, TheGateOpensForTheMasterKeyAloneAndStealingTakesOnlyTheKeys) {
    Types().Add<FakeDoor>("FakeDoor");
    const FakeDoor& door = SpawnYaml(R"(
position: [6, 0, 6]
components:
  - !CubeRegion {region: town/Regions/Square, size: 3}
  - !FakeDoor {}
  - !MuseumGateRegionDoorUnlocker
    regionEntries: [town/Regions/Square]
    isBlacklist: true
    key: items/Tokens/Sold
    superKey: items/Tokens/Money
    questEntry: quests/Mossback/Quest
    questState: quests/States/Done
  - !MuseumGateRegionStealKeyCloseDoor
    regionEntries: [town/Regions/Square]
    isBlacklist: true
    questEntry: quests/Mossback/Quest
    questState: quests/States/Done
)")
                               .RequireComponent<FakeDoor>();
    auto& pia = Place("townspeople/Pia", {-6, 0, -6});
    BeginCareer();
    const ItemId key = Assets::Load<ItemEntryBase>("items/Tokens/Sold")->Reference();
    const ItemId masterKey = Assets::Load<ItemEntryBase>("items/Tokens/Money")->Reference();

    Put(pia, {6, 0, 6});
    EXPECT_FALSE(door.isOpen) << "no key at all";
    // She is taken out of the region again so that the next Put is a fresh entry.
    Put(pia, {-6, 0, -6});

    Items::ActorInventory::GiveItems(pia, masterKey, 1);
    Put(pia, {6, 0, 6});
    EXPECT_TRUE(door.isOpen);
    Put(pia, {-6, 0, -6});
    EXPECT_TRUE(door.isLocked) << "locked behind her, the visit not being over";

    // Two keys, so that a count of 0 shows that the whole stock went and not just one.
    Items::ActorInventory::GiveItems(pia, key, 2);
    // From here on she still carries the master key that opened the gate before, yet walking in
    // must now leave it locked and shut.
    SetState("quests/Mossback/Quest", "quests/States/Done");
    Put(pia, {6, 0, 6});
    EXPECT_EQ(Items::ActorInventory::CountItems(pia, key), 0);
    EXPECT_EQ(Items::ActorInventory::CountItems(pia, masterKey), 1);
    EXPECT_TRUE(door.isLocked);
    EXPECT_FALSE(door.isOpen);
}

} // namespace
} // namespace Marovane::World
