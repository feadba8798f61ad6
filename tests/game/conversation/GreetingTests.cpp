/*
 * Holds talks with the townspeople from the game's own assets and checks what they say, which
 * topics they offer and what their moods and movements do meanwhile. A talk runs in a fixed order:
 * StartConversation, some steps until the options are up, Shown() to read and clear the
 * transcript, Choose, then a check that the talk has ended, since the next one goes through the
 * same tracker. Clock and Spot stand in for the hour and for people's homes. The later tests step
 * until a mood or a turn of the body appears instead of counting frames.
 */
#include "ConversationStage.h"
#include "engine/base/Time.h"
#include "game/contracts/emotion/IActorEmotionalStates.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/conversation/quests/QuestEntry.h"
#include "game/presentation/steps/CharacterAnimationEventBroadcaster.h"

#include <fmt/ranges.h>

#include <map>

namespace Marovane::Conversations {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::Gt;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

using Greetings = ConversationStage;

TEST_F(Greetings, EveryTownspersonHasWordsForEachTopicAndAGoodbye) {
    BuildLocalization();
    SpawnYaml("template: items/Providers"); // The painter's purse, which Tobbin looks at.
    const ConversationTrigger trigger{Assets::Load<ScriptGraph>("conversations/Talk"), "talk"};

    for (const char* name :
         {"Ottavia", "Tobbin", "Pia", "Corvin", "Brunna", "Lisandre", "Emeric", "Zenobia"}) {
        SCOPED_TRACE(name);
        IActor& person =
            std::string_view(name) == "Pia" ? *pia : Place(fmt::format("townspeople/{}", name), {0, 0, 5});
        SpawnYaml(fmt::format("components: [!MonoDialogueOptionSelector {{collection: "
                              "conversations/people/{}/Topics, maxOptions: 9}}]",
                              name));
        BeginCareer();

        // The goodbye comes last, and is the only option that nothing follows.
        for (int option = 0, linesAfter = 1; linesAfter > 0; ++option) {
            // Each round begins the talk afresh and takes the next option. `linesAfter` starts at
            // 1 just to let the first round in; the round whose option brings no further line is
            // the last.
            tracker->StartConversation(nullptr, *Assets::Load<IConversationConfig>("kinds/Talk"), *player,
                                       person, trigger);
            Step(10);
            // A number in brackets and a line that starts with a capital, then the first option,
            // which may carry a [Q] or [Q?] mark: `[12] Hello. | ? [Q] Work` would match.
            EXPECT_THAT(Shown(), ContainsRegex(R"(^\[[0-9]+\] [A-Z].* \| \? (\[Q\??\] )?[A-Z])"));

            Choose(option);
            // A topic may offer choices of its own, so up to five more are answered with the first
            // option. A talk still open after that fails the assertion below, which leaves the
            // test before another talk is started over it.
            for (int i = 0; i < 5 && tracker->IsInConversation(person.Id()); ++i)
                Choose(0);

            // Counted before Shown() is called again, as that call clears the lines; these have
            // come since the options were read.
            linesAfter = static_cast<int>(Global<Transcript>().lines.size());
            // The goodbye may not come before the third option, so each person must have at least
            // two topics.
            EXPECT_TRUE(linesAfter > 0 || option >= 2);
            ASSERT_FALSE(tracker->IsInConversation(person.Id())) << Shown();
            Shown();
        }
    }
}

/// The hour that the talk is told.
struct Clock final : Provided<IGameTime, DefaultGameTime> {
    // The test hands the clock to nobody; the Provided base puts it in place of IGameTime, and the
    // test tells the hour by setting `phase`.
    DayCyclePhaseId CurrentPhase() const override { return phase; }

    DayCyclePhaseId phase;
};

/// Everybody's home is one spot, and a step or so around it.
struct Spot final : Provided<IActorHomeTracker> {
    struct Home final : IActorHome {
        HomeId Id() const override { return {}; }
        // A sphere around the spot, its rim included: with a tolerance of 1, somebody 3 units off
        // is not at home.
        bool IsInLocation(Vec3 position, float tolerance) const override {
            return glm::distance(position, spot) <= tolerance;
        }
        Vec3 GetPointInLocation(Vec3) const override { return spot; }
        Quat GetLookRotation() const override { return noRotation; }

        Vec3 spot{0.0f};
    };

    // The same Home goes out for each actor and phase, and it is shared, so moving `spot` in the
    // test also reaches those who already hold it.
    std::shared_ptr<IActorHome> GetHome(ActorId) override { return home; }
    std::shared_ptr<IActorHome> GetHomeAtPhase(ActorId, const DayCyclePhaseDefinition&) override {
        return home;
    }

    std::shared_ptr<Home> home = std::make_shared<Home>();
};

// A few topics wait for an hour of the day, for the person to stand where they belong at that hour, or for a
// turn of the story, and go again once it has passed.
TEST_F(Greetings, SomeTopicsWaitForTheirHourTheirPlaceOrTheStory) {
    BuildLocalization();
    SpawnYaml(R"(components:
  - !MonoQuestTracker
    defaultQuestState: quests/States/Unstarted
    stateProgressionOrder: [quests/States/Unstarted, quests/States/Active, quests/States/Done]
  - !MonoDialogueOptionSelector {collection: dialogue/Options, maxOptions: 9})");
    IActor& lisandre = Place("townspeople/Lisandre", {0, 0, -3});
    IActor& corvin = Place("townspeople/Corvin", {5, 0, -6});
    BeginCareer();
    Clock clock;
    Spot homes;
    // Corvin is at home from the start, so when his topic is missing in the morning, the hour is
    // the reason and not the place.
    homes.home->spot = corvin.Position();
    const DayCyclePhaseId morning = Assets::Load<DayCyclePhaseDefinition>("town/Phases/Morning")->Id();
    const DayCyclePhaseId evening = Assets::Load<DayCyclePhaseDefinition>("town/Phases/Evening")->Id();
    clock.phase = morning;

    // What the person offers to talk about; the goodbye, which ends it, is the last of the given number.
    const auto offers = [&](IActor& person, int options) {
        // `options` counts the goodbye too, and choosing index options - 1 checks that number:
        // with one topic more on offer, the choice would fall on a topic and the talk would go on.
        const ConversationTrigger trigger{Assets::Load<ScriptGraph>("conversations/Talk"), "talk"};
        tracker->StartConversation(nullptr, *Assets::Load<IConversationConfig>("kinds/Talk"), *player, person,
                                   trigger);
        Step(10);
        const std::string shown = Shown();
        Choose(options - 1);
        EXPECT_FALSE(tracker->IsInConversation(person.Id())) << shown;
        Shown();
        return shown;
    };

    EXPECT_THAT(offers(lisandre, 4),
                AllOf(HasSubstr("the house in the yard?"), Not(HasSubstr("my studio?"))));
    EXPECT_THAT(offers(corvin, 3), Not(HasSubstr("Catching anything?")));
    EXPECT_THAT(offers(*pia, 3), Not(HasSubstr("Done for the day?")));

    clock.phase = evening;
    EXPECT_THAT(offers(corvin, 4), HasSubstr("Catching anything?"));
    EXPECT_THAT(offers(*pia, 4), HasSubstr("Done for the day?"));
    // It is still evening, so the topic now goes for the place alone: three units from home are
    // too far.
    homes.home->spot = corvin.Position() + Vec3(3, 0, 0);
    EXPECT_THAT(offers(corvin, 3), Not(HasSubstr("Catching anything?")));

    // Finishing the quest swaps one of Lisandre's topics for another, which is why the count stays
    // at 4.
    Inject::Get<IQuestTracker>()->SetQuestState(
        Assets::Load<QuestEntry>("quests/Studio/Quest")->Id(),
        Assets::Load<QuestStateConfig>("quests/States/Done")->State());
    EXPECT_THAT(offers(lisandre, 4),
                AllOf(HasSubstr("my studio?"), Not(HasSubstr("the house in the yard?"))));
}

// Each greets the hour that it is: the lamplighter talks of no daylight once his lamps are lit, and of no dusk by
// day; the gardener's lovely day is one in daylight.
TEST_F(Greetings, PeopleGreetTheHourThatItIs) {
    BuildLocalization();
    const struct {
        const char* name;
        int goodbye; ///< Which of the options ends the talk.
        // Words that may not be heard, by phase. The options are part of the text that is
        // searched, so the words are barred from the topics as well; an empty list leaves just the
        // shape of the greeting to check.
        std::map<std::string, std::vector<const char*>> unsaid;
    } people[] = {
        {"Emeric",
         3,
         {{"Morning", {"Dusk", "lamps are lit", "so late"}},
          {"Day", {"Dusk", "lamps are lit", "so late", "What a morning"}},
          {"Evening", {"Daylight", "morning", "lamps are resting", "so late"}},
          {"Night", {"Daylight", "morning", "lamps are resting", "Dusk"}}}},
        {"Brunna", 2, {{"Morning", {}}, {"Day", {}}, {"Evening", {"Lovely day"}}, {"Night", {"Lovely day"}}}},
    };
    const ConversationTrigger trigger{Assets::Load<ScriptGraph>("conversations/Talk"), "talk"};
    for (const auto& person : people) {
        SCOPED_TRACE(person.name);
        IActor& speaker = Place(fmt::format("townspeople/{}", person.name), {0, 0, -3});
        SpawnYaml(fmt::format("components: [!MonoDialogueOptionSelector {{collection: "
                              "conversations/people/{}/Topics, maxOptions: 9}}]",
                              person.name));
        BeginCareer();
        Clock clock;

        for (const auto& [phase, unsaid] : person.unsaid) {
            SCOPED_TRACE(phase);
            clock.phase = Assets::Load<DayCyclePhaseDefinition>(fmt::format("town/Phases/{}", phase))->Id();

            std::string heard;
            // Six talks go into one text, so that a wrong greeting is found even if it turns up in
            // just one of them.
            for (int talk = 0; talk < 6; ++talk) {
                tracker->StartConversation(nullptr, *Assets::Load<IConversationConfig>("kinds/Talk"), *player,
                                           speaker, trigger);
                Step(10);
                const std::string greeting = Shown();
                EXPECT_THAT(greeting, ContainsRegex(R"(^\[[0-9]+\] [A-Z].* \| \? )"))
                    << "a greeting, then the topics";
                heard += greeting + '\n';
                Choose(person.goodbye);
                ASSERT_FALSE(tracker->IsInConversation(speaker.Id())) << Shown();
                Shown();
            }
            for (const char* words : unsaid)
                EXPECT_THAT(heard, Not(HasSubstr(words)));
        }
    }
}

using TownTalk = ConversationStage;

// Brunna turns to watch her pennants go up, and one teased in gossip shows it for
// a moment after the words. Pia and the painter stand in for the two.
TEST_F(TownTalk, PeopleTurnToWatchAndShowItWhenTheyAreTeased) {
    BuildLocalization();
    SpawnYaml(R"(components:
  - !MonoQuestTracker
    defaultQuestState: quests/States/Unstarted
    stateProgressionOrder: [quests/States/Unstarted, quests/States/Active, quests/States/Done])");
    const auto start = [&](const char* graph, const char* event) {
        tracker->StartConversation(nullptr, *Assets::Load<IConversationConfig>("kinds/Talk"), *player, *pia,
                                   {Assets::Load<ScriptGraph>(graph), event});
    };
    const auto faces = [&](Vec3 point) {
        // Height is left out on both sides, as the pennants hang 4.6 up and would tilt the
        // direction. A dot product of 0.97 allows about 14 degrees to either side.
        const Vec3 ahead = pia->Owner().GetTransform().Forward();
        const Vec3 towards = point - pia->Position();
        return glm::dot(glm::normalize(Vec3(ahead.x, 0, ahead.z)),
                        glm::normalize(Vec3(towards.x, 0, towards.z))) > 0.97f;
    };
    const Vec3 pennants(0, 4.6f, 6.2f);

    // East of the pennants, and facing away from them.
    pia->Owner().GetTransform().SetPosition({9, 0, 6});
    // From x 9, z 6 the pennants at x 0, z 6.2 lie almost due west. With her back to them the dot
    // product starts close to -1, so passing 0.97 takes a real turn.
    pia->Owner().GetTransform().SetRotation(FromEuler({0, 90, 0}));
    start("quests/Pennants/Script", "deliver");
    const auto isTalking = [&] { return tracker->IsInConversation(pia->Id()); };
    // The wait also ends with the talk, so its success alone proves little; the next check tells
    // which of the two came first.
    EXPECT_TRUE(StepUntil([&] { return faces(pennants) || !isTalking(); }));
    EXPECT_TRUE(faces(pennants) && isTalking()) << "she turns while the talk goes on";
    EXPECT_TRUE(StepUntil([&] { return !isTalking(); }));
    EXPECT_THAT(Shown(), HasSubstr("There. Pennants!"));
    EXPECT_EQ(log.Take(LogLevel::Error, "No inventory found"), 1) << "the stage's painter has no purse";

    // The painter plays the one who is teased, so it is the player's mood that is watched.
    const auto mood = [&] { return Inject::Get<IActorEmotionalStates>()->GetActorEmotion(player->Id()).id; };
    start("town/Gossip/Lines", "pennants");
    EXPECT_TRUE(StepUntil([&] { return mood() == EmotionIdConsts::EmotionShocked; }));
    EXPECT_THAT(Shown(), HasSubstr("You did weep"));
    StepSeconds(2.5);
    EXPECT_NE(mood(), EmotionIdConsts::EmotionShocked);
}

// Once the review is given, the townspeople about clap for a few seconds; the critic, busy talking, does not.
TEST_F(TownTalk, TheTownApplaudsTheReview) {
    BuildLocalization();
    SpawnYaml(R"(components:
  - !MonoQuestTracker {defaultQuestState: quests/States/Unstarted, stateProgressionOrder: [quests/States/Unstarted]}
children: [{template: items/Providers}])");
    const Actors::ActorEntity& ottavia = Place("townspeople/Ottavia", {0, 0, -3});
    const Actors::ActorEntity& tobbin = Place("townspeople/Tobbin", {2, 0, -3});
    BeginCareer();
    const auto mood = [](const IActor& actor) {
        return Inject::Get<IActorEmotionalStates>()->GetActorEmotion(actor.Id()).id;
    };
    // The frames in which each claps.
    std::vector<int> claps[2];
    for (const int i : {0, 1}) {
        auto& events = (i == 0 ? ottavia : tobbin)
                           .Owner()
                           .Child(0)
                           .RequireComponent<Presentation::CharacterAnimationEventBroadcaster>();
        // `i` is captured by value because it changes with the loop, `claps` by reference, so the
        // lists must outlive the last step in which an animation can report a clap.
        events.onClap.Add(&events, [&claps, i](Vec3) { claps[i].push_back(Time::FrameCount()); });
    }

    tracker->StartConversation(nullptr, *Assets::Load<IConversationConfig>("kinds/Talk"), *player, *pia,
                               {Assets::Load<ScriptGraph>("quests/Review/Script"), "review"});
    EXPECT_TRUE(StepUntil([&] { return mood(ottavia) == EmotionIdConsts::EmotionVernissageClap; }));
    // Pia speaks the critic's part here, so she is the one who must not clap.
    EXPECT_NE(mood(*pia), EmotionIdConsts::EmotionVernissageClap);
    StepSeconds(3.5);
    EXPECT_NE(mood(ottavia), EmotionIdConsts::EmotionVernissageClap);

    // Each in a time of their own, not as one.
    std::vector<int> together;
    // set_intersection needs sorted input, which the lists are because frame numbers are added as
    // they come. For 10, 14, 18 and 12, 14, 19 it yields just 14, and one such shared frame is
    // allowed.
    std::ranges::set_intersection(claps[0], claps[1], std::back_inserter(together));
    // With few or no claps the comparison below would pass without showing anything.
    EXPECT_THAT(claps[0], SizeIs(Gt(5)));
    EXPECT_THAT(claps[1], SizeIs(Gt(5)));
    EXPECT_LE(together.size(), 1u) << fmt::format("{} and {}", fmt::join(claps[0], " "),
                                                  fmt::join(claps[1], " "));
}

} // namespace
} // namespace Marovane::Conversations
