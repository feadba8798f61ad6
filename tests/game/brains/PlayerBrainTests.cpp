/*
 * Plays the player's brain through fingers, keys, menu data and messages, and checks when the
 * player is in control and what the brain asks of the services around it. Town answers the brain's
 * questions and records its requests, while SlowResolver and Talker let a test hold an errand or a
 * conversation open for as long as it needs. A test sets whatever state of Town the brain should
 * find at the start, calls Begin, and then acts and steps. The results are read from IsFree, the
 * count of autosave blockers, the pending replies and the menus' data.
 */
#include "engine/os/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/assets/Assets.h"
#include "engine/ui/drawing/Graphic.h"
#include "framework/services/cache/AddressableCache.h"
#include "game/brains/player/MainCharacterActorBrainConfig.h"
#include "game/contracts/actors/IPlayerControlledState.h"
#include "game/contracts/gallery/IPopupGallery.h"
#include "game/contracts/gallery/UnsettledSale.h"
#include "game/contracts/items/InventoryDefinitions.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/contracts/menus/IMenuRunner.h"
#include "game/contracts/messages/ItemMessages.h"
#include "game/contracts/messages/MovementMessages.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/saving/IAutoSaver.h"
#include "game/contracts/ui/IHUD.h"
#include "game/contracts/world/IActorRegionChangeBroadcaster.h"
#include "game/core/application/CoroutineHosts.h"
#include "game/core/messaging/MessageResolvingBehaviour.h"
#include "game/items/actors/ActorInventory.h"
#include "game/screens/menu/SettingsUI.h"
#include "game/screens/notices/SavingFeedbackUI.h"
#include "game/screens/walking/PauseUI.h"
#include "game/screens/walking/SplashScreenUI.h"
#include "game/screens/walking/TraversalMenuUI.h"
#include "game/venue/saving/MonoAutoSaver.h"
#include "support/ActorStage.h"
#include "support/AllocationCounter.h"
#include "support/FakeDevices.h"
#include "support/InputStage.h"

namespace Marovane::Brains {

namespace {

// These numbers have to agree with the YAML handed to Begin: quests 1 and 2, regions 1 and 2, and
// finishedState 5 are written out there as plain ids.
constexpr PopupObjectId easel{1};
constexpr RegionId outdoors{1};
constexpr RegionId indoors{2};
constexpr QuestId intro{1};
constexpr QuestId easelLesson{2};
constexpr QuestState finished{5};

/// The services of the town that the brain talks to, each keeping what it is told.
struct Town final : InjectObject,
                    DefaultPopupGallery,
                    DefaultQuestTracker,
                    DefaultAutoSaver,
                    DefaultMenuRunner,
                    DefaultActorRegionChangeBroadcaster {
    // The one object answers for several contracts, so what the brain does through one of them can
    // be seen through another.
    Town() : InjectObject(true) {
        DefineAs<IViewport>(&view);
        DefineAs<IPopupGallery>(this);
        DefineAs<IQuestTracker>(this);
        DefineAs<IAutoSaver>(this);
        DefineAs<IMenuRunner>(this);
        DefineAs<IActorRegionChangeBroadcaster>(this);
    }

    // Nothing in these tests really puts an easel up, so a test sets isEaselUp itself before it
    // lets a placement finish.
    bool IsShowing(PopupObjectId id) override { return id == easel && isEaselUp; }
    void SetQuestState(QuestId quest, QuestState state) override { quests[quest] = state; }
    // A quest that has not been touched answers 1, the notFinishedState of the config, so it does
    // not count as achieved when measured against 5.
    QuestState GetQuestState(QuestId quest) const override {
        return quests.contains(quest) ? quests.at(quest) : QuestState(1);
    }
    bool HasQuestStateBeenAchieved(QuestId quest, QuestState state) const override {
        return GetQuestState(quest) >= state;
    }
    // A count and not a flag: a blocker pushed twice and popped once still shows, and a pop too
    // many would show as a negative number.
    void PushBlocker() override { ++autosaveBlockers; }
    void PopBlocker() override { --autosaveBlockers; }

    WaitablePtr<> BeginInventoryTransfer(IActor&, IActor&, InventoryTransferModeId) override {
        // One share of the menu goes to the caller and one stays in the list. The menu counts as
        // open until the test calls Finish on its entry.
        return menus.emplace_back(std::make_shared<Waitable<>>());
    }

    InputStage::TopView view;
    bool isEaselUp = false;
    std::map<QuestId, QuestState> quests;
    int autosaveBlockers = 0;
    std::vector<std::shared_ptr<Waitable<>>> menus;
};

/// Leaves each message pending until the test finishes it.
template<class Message>
class SlowResolver final : public MessageResolvingBehaviour<Message> {
public:
    WaitablePtr<typename Message::Reply> Resolve(const Message&) override {
        // The list and the sender share the reply, so finishing an entry here is what the sender
        // sees. Entries stand in the order in which the messages arrived.
        return replies.emplace_back(std::make_shared<MessageReply<typename Message::Reply>>());
    }

    std::vector<MessageReplyPtr<typename Message::Reply>> replies;
};

/// Starts a conversation with whoever comes within two units, and is spoken to from `standOff` beside them.
class Talker final : public Component, public IInteractable {
public:
    bool IsInteractable() const override { return isWilling; }
    bool IsStatic() const override { return true; }
    void ShowHint(HintMode) override {}
    void HideHint() override {}
    void BeepHint() override {}
    void OnWantIntercat() override {}
    std::shared_ptr<IProximityHint> BeginProximityHint() override {
        return std::make_shared<NullProximityHint>();
    }
    bool IsCloseEnoughToInteract(Vec3 from) const override {
        return glm::distance(from, GetTransform().Position()) < 2.0f;
    }
    // With no standOff the player is sent to the talker's own position, and the talk can begin as
    // soon as the distance falls below 2.
    Vec3 CalculateInteractionPoint(Vec3) const override { return GetTransform().Position() + standOff; }

    // Opens the conversation but does not close it. The test has to call OnLeaveConversation on
    // the player when it wants the talk to end.
    void OnInteract(IActor& interactor) override {
        ++conversations;
        interactor.OnEnterConversation(nullptr);
    }

    bool isWilling = true;
    int conversations = 0;
    Vec3 standOff{0.0f};
};

class PlayerBrain : public Actors::ActorStage {
protected:
    PlayerBrain() {
        Window::Open(Window::Kind::Offscreen, {320, 180});
        InputStage::AddInputComponents();
        Build("saving/Options");
        Build(*LoadYaml<ServiceModule>("!AddressableCacheServiceModule {useSyncLoadAsFallback: true}"));
        Await(AddressableCache::Initialize());
        // Gives the YAML a name for a quest definition, which the fields passed to Begin use as
        // !BareQuest.
        Types().Add<QuestIdDefinition>("BareQuest");
        SpawnYaml("{template: items/Providers}");
    }

    /// `fields` are added to those that every test needs.
    void Begin(const std::string& fields = "") {
        // The extra fields are appended to the text as they are, so they must be written as
        // further top-level keys without indentation.
        config = LoadYaml<MainCharacterActorBrainConfig>(R"(!MainCharacterActorBrainConfig
resolverConfig: people/Brains/WalkerResolvers
currency: items/Tokens/Money
easel: items/Tokens/PortableEasel
notFinishedState: {id: 1}
finishedState: {id: 5}
)" + fields);

        GameObject& body = SpawnYaml(R"(
position: [1, 0, 2]
components: [!ActorEntity {definition: people/Actors/Player, motorConfig: people/Motors/Player, brainTickInterval: 1}])");
        player = &body.RequireComponent<Actors::ActorEntity>();
        // Handed over in code because this config is made from text here, while the YAML above
        // refers to its configs by path.
        player->brainConfig = config;
        boats = &body.AddComponent<SlowResolver<BoatTeleportToMessage>>();
        placings = &body.AddComponent<SlowResolver<PlaceItemMessage>>();
        pickups = &body.AddComponent<SlowResolver<PickupItemMessage>>();

        BeginCareer();
        // Just longer than the two seconds for which the brain ignores input, so without an
        // unfinished intro the player is free when Begin returns.
        StepSeconds(2.1);
    }

    // Ten pixels stand for one unit, so Tap(8, 8) touches pixel (80, 80) of the 320 by 180 window.
    // The steps between down and up let the press and the release be seen in different frames.
    static void Tap(float x, float z) {
        Fake::FingerDown(1, Vec2(x, z) * 10.0f);
        Step(2);
        Fake::FingerUp(1, Vec2(x, z) * 10.0f);
        Step(2);
    }

    static void PressEscape() {
        Fake::KeyDown(SDL_SCANCODE_ESCAPE);
        Step(2);
        Fake::KeyUp(SDL_SCANCODE_ESCAPE);
        Step(2);
    }

    // The collider gives a tap something to hit, and Talk relies on this very place.
    static Talker& AddTalker() {
        return SpawnYaml("{position: [8, 0, 8], components: [!SphereCollider {radius: 0.6}]}")
            .AddComponent<Talker>();
    }

    // Waits for a first conversation, so it proves nothing with a talker that has already had one.
    // A later talk has to compare the count from before, as talkAndLeave does.
    static void Talk(const Talker& talker) {
        Tap(8, 8);
        ASSERT_TRUE(StepUntil([&] { return talker.conversations > 0; }, 600));
    }

    static bool IsFree() { return Inject::Get<IPlayerControlledState>()->IsCurrentState(); }
    static UI::TraversalMenuObjectData& Menu() {
        return Scenes::FindComponent<UI::TraversalMenuCanvas>()->Data();
    }
    static UI::PauseObjectData& PauseMenu() {
        // The pause canvas may be inactive while it is closed, so the search has to include
        // inactive objects.
        return Scenes::FindComponent<UI::PauseCanvas>(Inactive::Include)->Data();
    }
    // The canvas may not exist yet, which counts as not showing.
    static bool AreSettingsShowing() {
        const auto* settings = Scenes::FindComponent<UI::SettingsCanvas>(Inactive::Include);
        return settings && settings->Data().isShowing;
    }

    Town town;
    Ref<MainCharacterActorBrainConfig> config;
    Actors::ActorEntity* player = nullptr;
    SlowResolver<BoatTeleportToMessage>* boats = nullptr;
    SlowResolver<PlaceItemMessage>* placings = nullptr;
    SlowResolver<PickupItemMessage>* pickups = nullptr;
};

TEST_F(PlayerBrain, IgnoresEverythingUntilTwoSecondsAfterTheIntro) {
    Begin("introHouseOpenedId: !BareQuest {id: 1}");
    Tap(6, 6);
    EXPECT_TRUE(player->SendMessage(PickupItemMessage{easel})->IsCancelled());

    town.SetQuestState(intro, finished);
    // Begin has already let 2.1 seconds go by with the intro unfinished, so the two seconds are
    // counted from the quest's end: after 1.9 the player is still held, and 0.2 later it is free.
    // The tap made before must not be remembered and acted on.
    StepSeconds(1.9);
    EXPECT_FALSE(IsFree());
    EXPECT_LT(glm::distance(player->Position(), Vec3(1, 0, 2)), 0.15f);

    StepSeconds(0.2);
    Tap(6, 6);
    StepSeconds(3.0);
    EXPECT_LT(glm::distance(player->Position(), Vec3(6, 0, 6)), 0.2f);
    EXPECT_TRUE(player->SendMessage(MoveToPointMessage{})->IsCancelled())
        << "only a conversation may move the player";
}

TEST_F(PlayerBrain, ATapOnAnUnreachablePlaceLeavesThePlayerInControl) {
    Begin();
    // The second place lies within the wall's thickness, the others to the far side. Each tap may
    // move the player, but must leave it at rest and in control.
    for (const Vec2 place : {Vec2(16, 1), Vec2(2, 0.1f), Vec2(25, 9)}) {
        Tap(place.x, place.y);
        StepSeconds(4.0);
        EXPECT_TRUE(IsFree() && player->Motor().IsCompletelyStopped());
    }

    Tap(5, 7);
    StepSeconds(0.5);
    // Counted half a second into the walk, when setting out is over.
    const AllocationCounter allocations;
    Step(30);
    EXPECT_EQ(allocations.Count(), 0u);

    StepSeconds(4.0);
    EXPECT_LT(glm::distance(player->Position(), Vec3(5, 0, 7)), 0.2f);
}

TEST_F(PlayerBrain, WalksUpStopsAndTalksOnceWithAutosavesBlocked) {
    Begin();
    Talker& talker = AddTalker();
    Tap(8, 8);
    // The talker changes its mind while the player is on the way. The player has to drop the
    // errand early: it set out from x 1 and must not have passed x 3, though the talker stands at
    // x 8.
    talker.isWilling = false;
    StepSeconds(2.0);
    EXPECT_TRUE(IsFree() && player->Position().x < 3.0f);

    talker.isWilling = true;
    Talk(talker);
    // Pressed in the middle of a conversation, where it must neither free the player nor bring the
    // buttons back.
    PressEscape();
    EXPECT_EQ(town.autosaveBlockers, 1);
    EXPECT_FALSE(IsFree() || Menu().easelButtonShowing);

    // A walk that the conversation asks for is carried out, and leaving the talk before it is over
    // does not cut it short. Control and autosaves come back together once the walk has ended.
    const auto stepBack = player->SendMessage(MoveToPointMessage{.destination = {3, 0, 8}});
    player->OnLeaveConversation(nullptr);
    Step(10);
    EXPECT_FALSE(IsFree()) << "the conversation's last walk is not over";

    ASSERT_TRUE(StepUntil(IsFree, 300));
    EXPECT_TRUE(stepBack->IsSuccessful());
    EXPECT_EQ(town.autosaveBlockers, 0);
    EXPECT_EQ(talker.conversations, 1);
}

TEST_F(PlayerBrain, GoesAfterSomebodyWhoWalksOnAfterTheTap) {
    Begin();
    Talker& talker = AddTalker();
    Tap(8, 8);
    StepSeconds(0.5);
    // A move of about 4.5 units, well beyond the talker's reach of 2, so arriving at the place
    // that was tapped would not start the talk.
    talker.GetTransform().SetPosition({4, 0, 10});
    ASSERT_TRUE(StepUntil([&] { return talker.conversations > 0; }, 600));
    EXPECT_LT(glm::distance(player->Position(), Vec3(4, 0, 10)), 2.0f);
}

TEST_F(PlayerBrain, StepsUpToSomebodyWhoShiftedTheSpotChosenAtTheTapOutOfReach) {
    Begin();
    Talker& talker = AddTalker();
    // The spot aimed for is now x 6.2, which is 1.8 from the talker and so just within its reach.
    talker.standOff = {-1.8f, 0.0f, 0.0f};
    Tap(8, 8);
    StepSeconds(0.5);

    // Too little to count as walking on, but enough to leave the spot aimed for 2.25 units away.
    talker.GetTransform().SetPosition({8.45f, 0.0f, 8.0f});
    ASSERT_TRUE(StepUntil([&] { return talker.conversations > 0; }, 600));
    EXPECT_LT(glm::distance(player->Position(), Vec3(8.45f, 0.0f, 8.0f)), 2.0f);
}

TEST_F(PlayerBrain, TwoBoatTripsInAConversationAreBothMadeAndItGoesOn) {
    Begin();
    const Talker& talker = AddTalker();
    Talk(talker);

    const auto there = player->SendMessage(BoatTeleportToMessage{});
    Step(2);
    // Sent while the first trip is still pending. The loop below finds one more request after each
    // finish, so the trips are made one after the other and not side by side.
    const auto back = player->SendMessage(BoatTeleportToMessage{});
    for (const std::size_t trip : {0, 1}) {
        Step(2);
        ASSERT_EQ(boats->replies.size(), trip + 1);
        boats->replies[trip]->Finish();
    }

    Step(2);
    EXPECT_TRUE(there->IsSuccessful() && back->IsSuccessful());
    EXPECT_EQ(talker.conversations, 1);
    // The trips neither add a blocker nor release the one that the conversation holds.
    EXPECT_EQ(town.autosaveBlockers, 1);

    player->OnLeaveConversation(nullptr);
    Step();
    EXPECT_TRUE(IsFree());
}

TEST_F(PlayerBrain, OffersOverflowedPocketsAndSkipsThoseThatDoNotExist) {
    Begin(R"(overflowSettings:
  - {stashActor: people/Actors/Player, overflowInventory: items/Pockets/SpareBrushes}
  - {stashActor: people/Actors/Player, overflowInventory: items/Pockets/Brushes}
  - {stashActor: people/Actors/Player, overflowInventory: items/Pockets/Display}
  - {stashActor: people/Actors/Player, overflowInventory: items/Pockets/Palettes})");
    Talk(AddTalker());
    player->OnLeaveConversation(nullptr);

    // Four pockets are listed and two menus are expected. The second opens once the first is
    // finished, and the player is not free until both are done.
    for (const std::size_t menu : {0, 1}) {
        Step(3);
        ASSERT_EQ(town.menus.size(), menu + 1);
        EXPECT_FALSE(IsFree());
        town.menus[menu]->Finish();
    }

    Step(3);
    EXPECT_TRUE(IsFree());
}

TEST_F(PlayerBrain, OffersWhatWaitsAfterOneTalkAndAgainOnlyOnceMoreWaits) {
    Begin(R"(overflowSettings:
  - {stashActor: people/Actors/Player, overflowInventory: items/Pockets/SpareBrushes})");
    const auto brush = [](const char* key) {
        return Assets::Load<ItemEntryBase>(std::string("items/Brushes/") + key)->Reference();
    };
    // The order matters: Leaves comes last, and it is the one that ends up in the waiting pocket.
    for (const char* key : {"Pen", "Wash", "Crayon", "Spray", "Sponge", "Leaves"})
        ASSERT_EQ(Items::ActorInventory::GiveItems(*player, brush(key), 1), 0);
    IInventory& waiting = *Items::ActorInventory::Find(
        player->Id(), Assets::Load<SubInventoryDefinition>("items/Pockets/SpareBrushes").get());
    ASSERT_EQ(waiting.GetIterator().Count(brush("Leaves")), 1) << "the seventh brush waits";

    Talker& talker = AddTalker();
    const auto talkAndLeave = [&] {
        // Compared with the count from before the tap, because the same talker is spoken to
        // several times.
        const int before = talker.conversations;
        Tap(8, 8);
        ASSERT_TRUE(StepUntil([&] { return talker.conversations > before; }, 600));
        player->OnLeaveConversation(nullptr);
        Step(3);
    };

    talkAndLeave();
    ASSERT_EQ(town.menus.size(), 1u);
    EXPECT_FALSE(IsFree());
    waiting.Clear(); // As its Done sends the brush to the toolbox.
    town.menus[0]->Finish();
    Step(3);
    EXPECT_TRUE(IsFree());

    talkAndLeave();
    EXPECT_EQ(town.menus.size(), 1u) << "nothing new waits";
    EXPECT_TRUE(IsFree());

    // The same brush as before goes straight into the waiting pocket. The offer has to come back
    // because more waits than after the last talk, not because the brush is of a new kind.
    waiting.Give(ItemStack(brush("Leaves")));
    talkAndLeave();
    EXPECT_EQ(town.menus.size(), 2u);
    EXPECT_FALSE(IsFree());
}

TEST_F(PlayerBrain, TheEaselIsPointedOutPutUpAndFoldedOnLeavingItsRegion) {
    Begin("hasViewedEaselQuestId: !BareQuest {id: 2}\nautoFoldRegion: {id: 1}\ndisallowPlacementRegion: {id: "
          "2}");
    EXPECT_FALSE(Menu().easelTutorialShowing);
    // The pointer comes a while after the player is free, so it is missing right after Begin and
    // there 1.2 seconds later.
    StepSeconds(1.2);
    EXPECT_TRUE(Menu().easelTutorialShowing);
    StepSeconds(30.0);
    EXPECT_TRUE(Menu().easelTutorialShowing) << "a pointer waits for its toggle";
    EXPECT_NE(town.GetQuestState(easelLesson), finished);

    // Region 2 is the one named in disallowPlacementRegion. Being inside it disables the button,
    // and leaving it has to undo that before the toggle is used below.
    town.onActorEnterRegion.Raise(*player, indoors);
    Step();
    EXPECT_FALSE(Menu().easelButtonIsInteractable);
    town.onActorLeaveRegion.Raise(*player, indoors);

    // Written straight into the menu's data, as a press on the toggle would leave it.
    Menu().showGallery.isOn = true;
    Step(5);
    ASSERT_EQ(placings->replies.size(), 1u);
    EXPECT_EQ(town.GetQuestState(easelLesson), finished);
    EXPECT_TRUE(Menu().easelButtonShowing);
    EXPECT_FALSE(IsFree() || Menu().easelButtonIsInteractable || Menu().easelTutorialShowing);

    // Set before the placement finishes, so that the brain finds the easel up when it next asks
    // the gallery.
    town.isEaselUp = true;
    placings->replies[0]->Finish();
    Step(2);
    EXPECT_TRUE(IsFree() && Menu().showGallery.isOn);
    EXPECT_TRUE(pickups->replies.empty());

    town.onActorLeaveRegion.Raise(*player, outdoors);
    // Checked without a step in between: the request to fold the easel goes out while the region's
    // event is being raised.
    EXPECT_EQ(pickups->replies.size(), 1u);
}

TEST_F(PlayerBrain, TheButtonsStandAsideForTheBagThatAPlacementOpens) {
    Begin();
    Menu().showGallery.isOn = true;
    Step(5);
    ASSERT_EQ(placings->replies.size(), 1u);
    EXPECT_TRUE(Menu().easelButtonShowing && !Menu().easelButtonIsInteractable);

    // What is put up opens its bag while the painter is still stepping up to it.
    player->OnEnterConversation(nullptr);
    Step(2);
    EXPECT_FALSE(Menu().easelButtonShowing || Menu().tableButtonShowing);

    player->OnLeaveConversation(nullptr);
    // The end of the talk brings the buttons back to sight, but the placement is still pending, so
    // they cannot be used yet.
    Step(2);
    EXPECT_TRUE(Menu().easelButtonShowing && !Menu().easelButtonIsInteractable);

    town.isEaselUp = true;
    placings->replies[0]->Finish();
    Step(2);
    EXPECT_TRUE(IsFree() && Menu().easelButtonShowing && Menu().easelButtonIsInteractable);
}

TEST_F(PlayerBrain, WithoutRegionsTheEaselStaysUpWhenThePlayerPauses) {
    // Set before Begin, so that the brain finds the easel up from its start and does not have to
    // place it.
    town.isEaselUp = true;
    Begin();
    // The brain's own pause button stays out of sight, whatever the pause menu does.
    const auto* pauseButton = Scenes::FindComponent<UI::PauseOpenCanvas>(Inactive::Include);
    ASSERT_NE(pauseButton, nullptr);

    PressEscape();
    EXPECT_TRUE(PauseMenu().isShowing);
    EXPECT_FALSE(pauseButton->Owner().IsActiveSelf());
    PressEscape();
    EXPECT_TRUE(IsFree() && !PauseMenu().isShowing);
    EXPECT_FALSE(pauseButton->Owner().IsActiveSelf());
    EXPECT_TRUE(pickups->replies.empty());
}

TEST_F(PlayerBrain, AnExitWaitsForASaleRunsOnceAndMayFail) {
    const char* failure = "Failed To SaveGame before QuitToMenu";
    Begin();
    // The sale is unsettled for as long as this object lives, and sale.reset() below is what lets
    // the leaving go on.
    std::optional<UnsettledSale> sale(std::in_place);

    // Closed and then chosen in one frame, as Escape and Enter pressed together over Save and leave do: the
    // leaving goes on from the pause. Neither the pause key nor a second press hands the town back meanwhile.
    PressEscape();
    PauseMenu().onClosePauseMenuClick.Raise();
    PauseMenu().onExitGameClick.Raise();
    for (int attempt = 0; attempt < 2; ++attempt) {
        PressEscape();
        PauseMenu().onExitGameClick.Raise();
        PauseMenu().onClosePauseMenuClick.Raise();
    }
    Step(2);
    EXPECT_FALSE(IsFree()) << "the town was handed back during an exit";
    EXPECT_FALSE(PauseMenu().isShowing) << "the pause showed again during an exit";
    PauseMenu().onSettingsClick.Raise();
    EXPECT_FALSE(AreSettingsShowing()) << "the settings opened during an exit";
    // No attempt to save may have been made while the sale is unsettled.
    EXPECT_EQ(log.Take(LogLevel::Error, failure), 0);

    // Held back by the sale, the game says that it is saving, and says so once.
    const auto notes = [] { return Scenes::FindComponents<UI::SavingFeedbackCanvas>(); };
    ASSERT_EQ(notes().size(), 1u);
    EXPECT_TRUE(notes()[0]->Data().isShowing);
    EXPECT_FALSE(notes()[0]->Data().hasFailed);

    // A sale may hold the leaving for longer than an autosave's note would last: this note lasts as the wait does.
    StepSeconds(VenueFlow::autosaveNoteLimit + 2.0);
    ASSERT_EQ(notes().size(), 1u);
    EXPECT_TRUE(notes()[0]->Data().isShowing) << "the note went while the sale still held the leaving";

    // There is no venue here, so the save fails, once, and the note says so.
    sale.reset();
    Step(5);
    EXPECT_EQ(log.Take(LogLevel::Error, failure), 1);
    EXPECT_TRUE(PauseMenu().isShowing);
    // Still one note: the failure is told in place of the waiting and not in a second note beside
    // it.
    ASSERT_EQ(notes().size(), 1u);
    StepSeconds(3.0);
    EXPECT_TRUE(notes()[0]->Data().hasFailed);

    PauseMenu().onSettingsClick.Raise();
    EXPECT_FALSE(PauseMenu().isShowing);
    EXPECT_TRUE(AreSettingsShowing());
    // Escape over the settings leads straight back to the town, without a stop at the pause menu.
    PressEscape();
    EXPECT_TRUE(IsFree());
}

TEST_F(PlayerBrain, ALeavingHoldsTheAutosaveBackUntilItHasFailed) {
    Begin();
    // Taken before the leaving starts, so that the checks below measure what the leaving itself
    // adds and gives back.
    const int blockers = town.autosaveBlockers;
    std::optional<UnsettledSale> sale(std::in_place);
    PressEscape();
    PauseMenu().onExitGameClick.Raise();
    Step(5);
    EXPECT_EQ(town.autosaveBlockers, blockers + 1)
        << "an autosave that fell due would put its note in the place of the leaving's reason";

    // There is no venue here, so the save fails; the autosave's countdown begins again from here.
    sale.reset();
    Step(5);
    EXPECT_EQ(log.Take(LogLevel::Error, "Failed To SaveGame before QuitToMenu"), 1);
    EXPECT_TRUE(PauseMenu().isShowing);
    EXPECT_EQ(town.autosaveBlockers, blockers);
}

TEST_F(PlayerBrain, ALeavingCutShortTakesItsNoteAway) {
    Begin();
    // Stays unsettled to the end of the test, so the leaving cannot finish by itself and the note
    // can go only because its host has gone.
    const UnsettledSale sale;
    PressEscape();
    PauseMenu().onExitGameClick.Raise();
    Step();
    const auto notes = [] { return Scenes::FindComponents<UI::SavingFeedbackCanvas>(); };
    ASSERT_EQ(notes().size(), 1u);

    // The host of the leaving goes, as it does when the game closes mid-wait: its note must not stay for ever.
    Monitor().Owner().RequireComponent<InjectableCoroutineHost>().Destroy();
    // The note is given time to go and need not vanish in the same frame.
    EXPECT_TRUE(StepUntil([&] { return notes().empty(); }, 60 * 15)) << "the note outlived its leaving";
}

TEST_F(PlayerBrain, LetsGoOfEverythingWithItsActor) {
    Begin();
    Inject::Get<IHUD>()->ShowMoney();
    EXPECT_TRUE(Menu().currencyShowing);
    EXPECT_EQ(Menu().money, Items::ActorInventory::CountItems(*player, config->currency->Reference()));

    player->OnEnterConversation(nullptr);
    Step();
    // Sent during a conversation and left unanswered, so that the actor goes while a message is
    // still pending.
    const auto parked = player->SendMessage(BoatTeleportToMessage{});
    Step();
    EXPECT_EQ(town.autosaveBlockers, 1);

    player->DestroyGameObject();
    Step(2);
    // The conversation was not left in the usual way, so the blocker must be given back by the
    // actor's going. Otherwise autosaves would stay blocked with nobody left to release them.
    EXPECT_EQ(town.autosaveBlockers, 0);
    EXPECT_TRUE(parked->IsDone() && parked->IsCancelled());
    EXPECT_EQ(Scenes::FindComponent<UI::TraversalMenuCanvas>(), nullptr);

    // Nothing is compared after these calls. The HUD, the key and the tap must simply find no
    // brain to act on and do no harm.
    Inject::Get<IHUD>()->ShowMoney();
    PressEscape();
    Tap(3, 3);
}

TEST_F(PlayerBrain, TheSplashOfATeleportFadesInFromClear) {
    UI::SplashScreenUI splash;
    splash.Show();
    splash.Data().triggerSplash.Set({1.0f, Color::white});
    const auto& veil = splash.GetCanvas().Owner().FindChild("Veil")->RequireComponent<Graphic>();

    // Half a second into a fade of one second the veil should be about half opaque, which rules
    // out a start from full white. After 1.1 seconds it has to be exactly opaque, with no
    // remainder left by the last frame.
    StepSeconds(0.5);
    EXPECT_NEAR(veil.GetColor().a, 0.5f, 0.1f);
    StepSeconds(0.6);
    EXPECT_EQ(veil.GetColor().a, 1.0f);
}

} // namespace

} // namespace Marovane::Brains
