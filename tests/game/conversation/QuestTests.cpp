/*
 * Checks quest states and fame and what follows from them: saving and loading, quests that offer
 * themselves, scenery, gossip, visits and achievements. The fixture spawns the trackers and an
 * activator from one YAML text, and Reload() replaces them with fresh ones that load the save. The
 * usual test sets a state or adds fame through the injected trackers, lets frames pass where a
 * component needs them, and reads the outcome. Some spawn a second copy of a component after the
 * change, to see that it catches up by itself as it must after a load.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/effects/ParticleSystem.h"
#include "framework/platform/achievements/AchievementModules.h"
#include "game/contracts/conversation/ICinematicEventBroadcaster.h"
#include "game/contracts/emotion/IActorEmotionalStates.h"
#include "game/conversation/RegisterStoryTypes.h"
#include "game/conversation/fame/ActorFactionsConfig.h"
#include "game/conversation/fame/FameTrackers.h"
#include "game/conversation/gossip/GossipConversationTriggerer.h"
#include "game/conversation/gossip/GossipEntry.h"
#include "game/conversation/operations/GalleryVisitationRules.h"
#include "game/conversation/quests/MonoQuestActivator.h"
#include "game/conversation/quests/QuestEntry.h"
#include "game/saving/Marshaller.h"
#include "support/ActorStage.h"

namespace Marovane::Conversations {

namespace {

// These numbers must agree with the ids in the YAML and the loaded assets: the tests set states
// and read fame by number, while the YAML often names the same things by key.
constexpr QuestId errand{7};
constexpr QuestState unstarted{1}, offered{2}, active{3}, done{5};
constexpr ActorId ottavia{10}, tobbin{11}, pia{12};

class Quests : public Actors::ActorStage {
protected:
    Quests() {
        RegisterStoryTypes(Types());
        providers = &SpawnYaml(providersYaml);
    }

    /// Saves, and carries on with new providers that have loaded the save.
    void Reload() {
        // The order matters: the save is taken while the old providers still hold the state, and
        // the new ones must stand before BeginCareer hands the save out.
        const auto save = Saving::Marshaller::Save().Data();
        providers->DestroyNow();
        providers = &SpawnYaml(providersYaml);
        BeginCareer(*save);
    }

    static void StartActivator(const std::vector<std::string>& questsYaml) {
        std::vector<AssetReference<QuestEntry>> references;
        for (const std::string& yaml : questsYaml) {
            // The keys are Quest0, Quest1 and so on, as the size is read before the element is
            // added. A second call in the same test would use the same keys again.
            references.emplace_back(fmt::format("Quest{}", references.size()));
            Assets::AddYaml(references.back().Key(), "!QuestEntry\n" + yaml);
        }
        GameObject::Create("Activator").AddComponent<MonoQuestActivator>().Initialize(references, offered);
    }

    static constexpr const char* providersYaml = R"(
components:
  - !MonoQuestTracker
    defaultQuestState: quests/States/Unstarted
    stateProgressionOrder: [quests/States/Unstarted, quests/States/Offered, quests/States/Active, quests/States/Done]
  - !MonoFameTracker
    factionsConfig: !ActorFactionsConfig
      factions:
        near: [people/Actors/Ottavia, people/Actors/Pia]
        far: [people/Actors/Tobbin, people/Actors/Pia]
  - !TmpQuestActivator {stateChangeCategory: quests/Categories/StateChange}
)";

    Handle<GameObject> providers;
    InjectReference<IQuestTracker> quests;
    InjectReference<IFameTracker> fame;
};

TEST_F(Quests, OnlyRealChangesAreAnnouncedAndALoadBringsBackStatesAndFame) {
    int changes = 0;
    Inject::Get<IQuestChangeBroadcaster>()->onQuestStateChanged.Add(&Monitor(),
                                                                    [&](QuestId, QuestState) { ++changes; });
    EXPECT_EQ(quests->GetQuestState(errand), unstarted);
    // A quest that nobody has touched is at the default state, yet that state does not count as
    // achieved.
    EXPECT_FALSE(quests->HasQuestStateBeenAchieved(errand, unstarted));

    // Of the three calls just the first with Active changes anything. The count is read after the
    // reload, so loading must not announce a change either.
    for (const QuestState state : {unstarted, active, active})
        quests->SetQuestState(errand, state);
    fame->IncrementFame(ottavia, 0.4f);
    Reload();

    EXPECT_EQ(changes, 1);
    // Offered was skipped; it counts because Active comes after it in stateProgressionOrder.
    EXPECT_TRUE(quests->HasQuestStateBeenAchieved(errand, offered));
    EXPECT_FALSE(quests->HasQuestStateBeenAchieved(errand, done));
    // Ottavia's 0.4 spreads by circle: a quarter, 0.1, in `near`, which names her, and half, 0.2,
    // in `far`, which does not. Pia is in both and gets 0.1 + 0.2 = 0.3; Tobbin gets 0.2.
    EXPECT_FLOAT_EQ(fame->GetCurrentLevelOfFame(pia), 0.3f);
    EXPECT_FLOAT_EQ(fame->GetCurrentLevelOfFame(tobbin), 0.2f);

    // Ottavia's 0.4 + 0.7 would make 1.1, but fame stops at 1.
    fame->IncrementAllFame(0.7f);
    EXPECT_EQ(fame->GetCurrentLevelOfFame(ottavia), 1.0f);
}

TEST_F(Quests, WordReachesSomebodyOnceForEveryCircleThatNamesThem) {
    const auto circles = LoadYaml<ActorFactionsConfig>(R"(
!ActorFactionsConfig
factions:
  near: [people/Actors/Ottavia, people/Actors/Pia]
  far: [people/Actors/Tobbin, people/Actors/Pia]
  market: [people/Actors/Tobbin, people/Actors/Ottavia]
)");
    const struct {
        const char* name;
        ActorId actor;
        float ottavia, tobbin, pia;
    } cases[] = {
        {"the first circle is one's own", pia, 7.5f, 10.0f, 0.0f},
        {"a later circle shares no more closely", tobbin, 10.0f, 0.0f, 7.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NonPersistentFameTracker heard;
        // The first circle that names the actor passes on a quarter of the 10 and the others half,
        // even if they name the actor too. For Tobbin, `near` gives Ottavia and Pia 5 each, `far`
        // gives Pia 2.5 and `market` gives Ottavia 5, which makes 10 and 7.5. The actor gets
        // nothing from this call.
        circles->FactionFameIncrement(heard, c.actor, 10.0f);
        EXPECT_FLOAT_EQ(heard.GetCurrentLevelOfFame(ottavia), c.ottavia);
        EXPECT_FLOAT_EQ(heard.GetCurrentLevelOfFame(tobbin), c.tobbin);
        EXPECT_FLOAT_EQ(heard.GetCurrentLevelOfFame(pia), c.pia);
    }

    // Pia is in both of the career's circles, and the save keeps both shares.
    fame->IncrementAllFame(0.1f);
    Reload();
    EXPECT_FLOAT_EQ(fame->GetCurrentLevelOfFame(ottavia), 0.1f);
    EXPECT_FLOAT_EQ(fame->GetCurrentLevelOfFame(pia), 0.2f);

    // The unknown name stands on the fourth line of this text, after the tag, `factions:` and
    // `near`, hence the 4 in the expected message.
    Assets::AddYaml("Broken", "!ActorFactionsConfig\nfactions:\n  near: [people/Actors/Ottavia]\n  far: "
                              "[people/Actors/Tobin]");
    EXPECT_THAT([] { Assets::Load<Asset>("Broken"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("Broken.yaml:4: unknown asset")));
}

TEST_F(Quests, SceneryIsUpUntilItsQuestComesToItsStateAndAfterALoadToo) {
    const std::string yaml = R"(
components:
  - !Animator {controller: !AnimatorController {parameters: {isUp: Bool}, states: {Still: }}}
  - !MoveScenery {questEntry: !QuestEntry {id: 7}, questState: quests/States/Active, canvas2: .:Animator}
)";
    const GameObject& live = SpawnYaml(yaml);
    BeginCareer();
    const auto isUp = [](const GameObject& scenery) {
        return scenery.GetComponent<Animator>()->GetBool("isUp");
    };
    EXPECT_TRUE(isUp(live));

    quests->SetQuestState(errand, active);
    EXPECT_FALSE(isUp(live));
    // This copy comes after the change and gets no event for it, so it has to look the state up
    // itself; the second that follows gives it time to do so.
    const GameObject& loaded = SpawnYaml(yaml);
    StepSeconds(1.0);
    EXPECT_FALSE(isUp(loaded)) << "it is set again when activated";

    // isUp follows the exact state: it was false at Active and is true again at Done, although
    // Active has been passed by then.
    quests->SetQuestState(errand, done);
    EXPECT_TRUE(isUp(live));
}

TEST_F(Quests, FameAloneMovesAQuestOn) {
    StartActivator({R"(
id: 7
activationRules:
  - activationFlag: quests/Categories/StateChange
    rules: [!FameLevelAtLeastActivationRule {actor: people/Actors/Pia, level: 0.5}]
)"});
    // Fame is still short of 0.5 here. No quest state is set in this test, so the later move can
    // come from the fame alone.
    Step(3);
    EXPECT_EQ(quests->GetQuestState(errand), unstarted);

    fame->IncrementFame(pia, 0.5f);
    Step();
    EXPECT_EQ(quests->GetQuestState(errand), offered);
}

// A career saved after Ottavia had heard of the first sale but before she sent the painter to Tobbin is sent on
// at the next turn of its story; one who has been there already, or has sold nothing yet, is not.
TEST_F(Quests, ACareerSavedBetweenTheFirstSaleAndTheShopGoesOnToTheShop) {
    const QuestId sale = Assets::Load<QuestEntry>("quests/FirstSale/Quest")->Id();
    const QuestId supplies = Assets::Load<QuestEntry>("quests/Supplies/Quest")->Id();
    BeginCareer();
    quests->SetQuestState(sale, done);
    Reload();
    GameObject::Create("Activator")
        .AddComponent<MonoQuestActivator>()
        .Initialize({AssetReference<QuestEntry>("quests/Supplies/Quest")}, offered);
    // Loading the save and starting the activator are not enough; the rules wait for a quest state
    // to change.
    Step(3);
    EXPECT_EQ(quests->GetQuestState(supplies), unstarted);

    // The errand has no part in the rule; its change just makes the activator look again. Supplies
    // then goes to Active, not to the `offered` given to Initialize.
    quests->SetQuestState(errand, active);
    Step();
    EXPECT_EQ(quests->GetQuestState(supplies), active);

    // Setting Done is itself a change, so the rules get another look and must leave a finished
    // quest alone.
    quests->SetQuestState(supplies, done);
    Step();
    EXPECT_EQ(quests->GetQuestState(supplies), done);

    // The sale is taken back first: resetting `supplies` while the sale was still Done would
    // restore the very situation that sends the painter on.
    quests->SetQuestState(sale, active);
    quests->SetQuestState(supplies, unstarted);
    Step();
    EXPECT_EQ(quests->GetQuestState(supplies), unstarted);
}

TEST_F(Quests, APatronOffersOneCommissionAtATimeEvenWhenAskedBeforeLoading) {
    const std::string rules = R"(
activationRules:
  - activationFlag: quests/Categories/Commission
    rules: [!UniqueForActorRule {actor: people/Actors/Pia, inactiveStates: quests/States/Inactive}]
)";
    StartActivator({"id: 7" + rules, "id: 8" + rules});

    // Both quests name Pia, so once one of them is offered the rule has to turn the other down,
    // however many requests follow.
    for (int i = 0; i < 5; ++i)
        Inject::Get<IQuestActivator>()->ActivateEligbleRandom({2});

    // `!=` between the two comparisons is an exclusive or: one quest offered passes, none or both
    // fails.
    EXPECT_NE(quests->GetQuestState(QuestId(7)) == offered, quests->GetQuestState(QuestId(8)) == offered);
    // No career has been begun, so a request has to wait for loading; a single warning means that
    // the wait happened once in five requests.
    EXPECT_EQ(log.Take(LogLevel::Warning, "Doing WaitForCompletion"), 1);
}

TEST_F(Quests, ATriggerCatchesUpWithALoadButNotWithAJumpAndAToggleFollowsTheExactState) {
    const std::string yaml = R"(
components:
  - !SetActiveOnQuestStateChange
    {questEntry: &quest !QuestEntry {id: 7}, questState: quests/States/Active, objectToSet: Flag, setActive: true}
  - !ToggleActiveOnQuestStateChange {questEntry: *quest, questState: quests/States/Done, childToToggle: Lamp}
children: [{name: Flag}, {name: Lamp}]
)";
    const GameObject& live = SpawnYaml(yaml);
    BeginCareer();
    EXPECT_FALSE(live.Child(1).IsActiveSelf());

    // Going from Unstarted straight to Done skips Active, so the live trigger leaves the flag
    // down, while the toggle finds its exact state and turns the lamp on.
    quests->SetQuestState(errand, done);
    EXPECT_FALSE(live.Child(0).IsActiveSelf());
    EXPECT_TRUE(live.Child(1).IsActiveSelf());

    const GameObject& loaded = SpawnYaml(yaml);
    StepSeconds(1.0);
    // The later copy counts Active as reached, since Done lies beyond it, and raises the flag that
    // the live one left down.
    EXPECT_TRUE(loaded.Child(0).IsActiveSelf());

    quests->SetQuestState(errand, offered);
    EXPECT_FALSE(live.Child(1).IsActiveSelf());
}

// The studio's board goes, its flag goes up and its chimney smokes once it is the painter's, and Brunna keeps a
// smile for her pennants; a town put up after the change, as a load puts it up, shows the same.
TEST_F(Quests, TheStoryLeavesItsMarksOnTheTown) {
    const ActorId brunna = Assets::Load<ActorDefinition>("people/Actors/Brunna")->Id();
    const auto emotion = [&] { return Inject::Get<IActorEmotionalStates>()->GetActorEmotion(brunna).id; };
    const auto marks = [](const GameObject& changes, const GameObject& studio) {
        // In order: the board is up, the flag is hoisted, the chimney smokes. The town begins at
        // (true, false, false), and quest 6 at Done reverses all three.
        return std::tuple{
            changes.FindDescendant("Board")->IsActiveSelf(),
            changes.FindDescendant("Studio Flag")->RequireComponent<Animator>().GetBool("hoistFlag"),
            studio.FindDescendant("Puffs")->RequireComponent<ParticleSystem>().IsEnabled()};
    };
    Place("townspeople/Brunna", {2, 0, -5});
    const GameObject& changes = SpawnYaml("template: quests/TownChanges");
    const GameObject& studio = SpawnYaml("template: town/scenery/Studio");
    BeginCareer();
    EXPECT_EQ(marks(changes, studio), std::tuple(true, false, false));
    EXPECT_EQ(emotion(), EmotionIdConsts::EmotionNormal);

    quests->SetQuestState(QuestId(6), active);
    quests->SetQuestState(QuestId(2), done);
    Step();
    EXPECT_EQ(marks(changes, studio), std::tuple(true, false, false));
    EXPECT_EQ(emotion(), EmotionIdConsts::EmotionHappy);

    quests->SetQuestState(QuestId(6), done);
    EXPECT_EQ(marks(changes, studio), std::tuple(false, true, true));

    const GameObject& loadedChanges = SpawnYaml("template: quests/TownChanges");
    const GameObject& loadedStudio = SpawnYaml("template: town/scenery/Studio");
    StepSeconds(1.0);
    EXPECT_EQ(marks(loadedChanges, loadedStudio), std::tuple(false, true, true));
}

// The town's watchers unlock an achievement as the review goes to print, and for no other flourish.
TEST_F(Quests, TheReviewGoingToPrintUnlocksItsAchievement) {
    // With this module an unlock is written to the log, which is where the test counts it.
    Build(Platform::DebugLogAchievementModule());
    SpawnYaml("components: [!MonoCinematicEventBroadcaster]");
    SpawnYaml("template: achievements/Watchers");
    const auto start = [](const char* key) {
        Inject::Get<ICinematicEventBroadcaster>()->StartEvent(
            Assets::Load<CinematicEventDefinition>(key)->Id());
    };

    start("quests/Pennants/Raised");
    EXPECT_EQ(log.Take(LogLevel::Info, "UnlockAchievement"), 0);
    start("quests/Review/Printed");
    EXPECT_EQ(log.Take(LogLevel::Info, "UnlockAchievement (in_print)"), 1);
}

// The square's gossip takes up the painter's name once Brunna thinks well enough of them: the pennants alone
// are not enough, the pennants and a first sale are.
TEST_F(Quests, TheSquareTalksOfThePainterOnceBrunnaThinksWellOfThem) {
    const auto renown = Assets::Load<Gossiping::GossipEntry>("town/Gossip/Renown");
    const auto& square =
        Assets::Load<Gossiping::GossipConversationTriggererConfig>("town/Gossip/SquareGossip");
    // Eligibility would do nothing for an entry that the square's config does not list, so that is
    // checked first.
    EXPECT_TRUE(std::ranges::find(square->gossipEntries, renown) != square->gossipEntries.end());
    const ActorId brunna = Assets::Load<ActorDefinition>("people/Actors/Brunna")->Id();
    BeginCareer();

    fame->IncrementFame(brunna, 0.05f);
    EXPECT_FALSE(renown->IsEligibleForActivation({}));
    // 0.05 falls short and 0.05 + 0.02 = 0.07 is enough, so the level asked for lies between them.
    // Brunna is in neither of the fixture's circles, so these sums are hers alone.
    fame->IncrementFame(brunna, 0.02f);
    EXPECT_TRUE(renown->IsEligibleForActivation({}));
}

// Zenobia comes to the painter's tables only once she has sent for the painter; the others come from the first.
TEST_F(Quests, TheCriticVisitsOnlyOnceSheHasSentForThePainter) {
    const auto who = Assets::Load<UVS::GalleryVisitationRules>("gallery/Visiting/Who");
    const IActor& zenobia = Place("townspeople/Zenobia", {-4, 0, -4});
    const IActor& lisandre = Place("townspeople/Lisandre", {4, 0, -4});
    BeginCareer();
    const QuestId review = Assets::Load<QuestEntry>("quests/Review/Quest")->Id();

    EXPECT_FALSE(who->MayVisit(zenobia));
    EXPECT_TRUE(who->MayVisit(lisandre));
    quests->SetQuestState(review, offered);
    EXPECT_TRUE(who->MayVisit(zenobia));
    // A rule that looked for Offered exactly would pass the check above and fail here; the critic
    // must stay welcome in later states.
    quests->SetQuestState(review, done);
    EXPECT_TRUE(who->MayVisit(zenobia));
}

} // namespace

} // namespace Marovane::Conversations
