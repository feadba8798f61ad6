/*
 * Spawns story components from YAML on an actor stage and checks what they do through their
 * injected interfaces: which dialogue options are offered and in what order, which remark a quest
 * makes, and how cinematic events drive their sounds. The fixture registers the story types in its
 * constructor, so the YAML tags are known before a test spawns anything. A stub conversation leads
 * the selector to the spawned quest tracker, and a stub sound keeps a string of notes per instance
 * for the cinematic test to read.
 */
#include "game/contracts/quests/IQuestTracker.h"
#include "game/conversation/RegisterStoryTypes.h"
#include "game/conversation/cinematics/CinematicEventReceivers.h"
#include "game/conversation/feedback/MonoActorFeedbackGenerator.h"
#include "game/conversation/options/MonoDialogueOptionSelector.h"
#include "game/core/audio/IAudioInstance.h"
#include "support/ActorStage.h"

#include <deque>

namespace Marovane::Conversations {

namespace {

constexpr ActorId pia{12};

/// All that the selector asks of a conversation is its quests.
struct QuietConversation final : IConversation {
    IQuestTracker& Quests() override { return *Inject::Get<IQuestTracker>(); }

    bool IsFinished() const override { return false; }
    IDialogueStyle& Dialogue() override { throw std::logic_error("unused"); }
    IViewport& Viewport() override { throw std::logic_error("unused"); }
    IFameTracker& Fame() override { throw std::logic_error("unused"); }
    IActor* Speaker() const override { return nullptr; }
    IActor* Conversant() const override { return nullptr; }
    void PushEmotion(ActorId, EmotionId) override {}
    void PopEmotion(ActorId, EmotionId) override {}
    void ReplaceEmotion(ActorId, EmotionId) override {}
    void Begin() override {}
    void Finish() override {}
};

/// Notes what is done to each of its instances.
struct NotedSound final : PlayableAudio {
    struct Instance final : IAudioInstance {
        explicit Instance(std::string& notes) : notes(notes) {}

        void Play() override { notes += "play "; }
        void Stop(bool) override { notes += "stop "; }
        void Release() override { notes += "release"; }

        bool IsPlaying() const override { return true; }
        bool IsPaused() const override { return false; }
        bool IsStopped() const override { return false; }
        void AttachTo(const Transform&) override {}
        void SetPosition(const Vec3&) override {}
        bool SetParameter(std::string_view, float) override { return false; }
        bool GetParameter(std::string_view, float&) const override { return false; }
        float GetPosition() const override { return 0.0f; }
        void Pause() override {}
        void UnPause() override {}

        std::string& notes;
    };

    void PlayOneShot() const override {}
    void PlayOneShot(const Vec3&) const override {}
    void PlayOneShotAttached(const Transform&) const override {}
    // Each call appends an empty string and binds the new instance to it, so index n, from zero,
    // belongs to the n-th spawn. The sound must outlive its instances, which hold only a
    // reference.
    std::unique_ptr<IAudioInstance> SpawnInstance() const override {
        return std::make_unique<Instance>(instances.emplace_back());
    }

    // A deque keeps references to its elements valid when it grows at the end; a vector could move
    // the strings and leave earlier instances with dangling references. Mutable because
    // SpawnInstance is const.
    mutable std::deque<std::string> instances;
};

class Staging : public Actors::ActorStage {
protected:
    Staging() { RegisterStoryTypes(Types()); }
};

// Five options are eligible for Pia: no quest state was set, so the default Offered rules out the
// Done entry, and Tobbin's entry belongs to another actor. With room for four, Cakes is dropped.
TEST_F(Staging, QuestOptionsComeFirstAndTheGoodbyeIsNeverCutOff) {
    SpawnYaml(R"(
components:
  - !MonoQuestTracker {defaultQuestState: quests/States/Offered}
  - !MonoDialogueOptionSelector
    maxOptions: 4
    collection: !FullDialogueOptionCollection
      collections:
        - !ActorDialogueOptions
          actor: people/Actors/Pia
          options:
            - {hasOption: true, option: {content: Adieu}, isEndOfConversationOption: true, alwaysVisible: true}
            - {hasOption: true, option: {content: Cakes}}
            - {hasOption: true, option: {content: buns}, blurbs: [{blurb: {content: Everyday}}]}
        - !QuestDialogueOptions
          quest: !QuestEntry {id: 7}
          options:
            - {actor: people/Actors/Pia, questState: quests/States/Offered, option: {content: "A [Q?]"}}
            - {actor: people/Actors/Pia, questState: quests/States/Done, option: {content: "Later [Q]"}}
            - {actor: people/Actors/Tobbin, questState: quests/States/Offered, option: {content: "His [Q]"}}
            - actor: people/Actors/Pia
              questState: quests/States/Offered
              option: {content: "Z [Q]"}
              blurbs: [{blurb: {content: Urgent}}]
)");
    QuietConversation conversation;
    std::vector<ConversationOption> options;
    std::vector<Blurb> blurbs;
    Inject::Get<IDialogueOptionSelector>()->GetEligibleOptions(conversation, pia, options);
    Inject::Get<IDialogueOptionSelector>()->GetEligbleBlurbs(conversation, pia, blurbs);

    std::string offered;
    for (const ConversationOption& option : options)
        offered += option.content.Value() + ";";
    // Quest options lead, with [Q] ahead of [Q?] although A sorts before Z. Case doesn't count, so
    // buns precedes Cakes, and Cakes gives up its place to Adieu, which is kept and stands last.
    EXPECT_EQ(offered, "Z [Q];A [Q?];buns;Adieu;");
    // Both buns and the Z option carry a blurb, but the quest's blurb displaces the everyday one
    // instead of joining it.
    ASSERT_EQ(blurbs.size(), 1u);
    EXPECT_EQ(blurbs[0].content.Value(), "Urgent");
}

TEST_F(Staging, OptionsStandInTheOrderOfTheirLettersWhateverTheirAccents) {
    // In a table of the player's own language; by bytes, "Écrire" would come after "Zut", and be the one cut off.
    SpawnYaml(R"(
components:
  - !MonoQuestTracker {defaultQuestState: quests/States/Offered}
  - !MonoDialogueOptionSelector
    maxOptions: 3
    collection: !ActorDialogueOptions
      actor: people/Actors/Pia
      options:
        - {hasOption: true, option: {content: Adieu}, isEndOfConversationOption: true, alwaysVisible: true}
        - {hasOption: true, option: {content: Zut}}
        - {hasOption: true, option: {content: Écrire}}
        - {hasOption: true, option: {content: dire}}
)");
    QuietConversation conversation;
    std::vector<ConversationOption> options;
    Inject::Get<IDialogueOptionSelector>()->GetEligibleOptions(conversation, pia, options);

    std::string offered;
    for (const ConversationOption& option : options)
        offered += option.content.Value() + ";";
    // Adieu holds one of the three places, so only the first two of dire, Écrire and Zut remain.
    // Neither the lowercase d nor the accent affects the order.
    EXPECT_EQ(offered, "dire;Écrire;Adieu;");
}

TEST_F(Staging, AQuestRemarksOnTheFirstThingItHasWordsFor) {
    SpawnYaml(R"(
components:
  - !MonoActorFeedbackGenerator
    config:
      questFeedbacks:
        - quest: !QuestEntry {id: 7}
          feedbackEntries:
            - {feedbackId: {id: 3}, lines: [{line: Too dark}]}
            - {feedbackId: {id: 2}, emotion: people/Emotions/Sad, lines: [{line: Too small}]}
)");
    const auto generator = Inject::Get<IActorFeedbackGenerator>();
    // The order of these candidates decides, not that of the configured entries: 1 has no entry
    // and 2 has one, so 3 isn't used even though its entry is listed first.
    const FeedbackId remarks[] = {FeedbackId(1), FeedbackId(2), FeedbackId(3)};

    const FeedbackData feedback = generator->GetFeedback(QuestId(7), remarks);
    EXPECT_EQ(feedback.content.Value(), "Too small");
    EXPECT_EQ(feedback.emotion, EmotionId(3));

    EXPECT_EQ(generator->GetFeedback(pia, remarks).content.Value(), "Feedback not found.");
    // Only candidate 1 is passed, and no entry answers to it. The closing bracket in the expected
    // message tells this apart from a lookup over all three candidates.
    generator->GetFeedback(QuestId(7), std::span(remarks, 1));
    EXPECT_EQ(log.Take(LogLevel::Error, "No feedback found for candidates: [1]"), 1);
}

TEST_F(Staging, EachPlayOfACinematicSoundLetsGoOfItsOwnInstance) {
    SpawnYaml("components: [!MonoCinematicEventBroadcaster {}]");
    const auto sound = std::make_shared<NotedSound>();
    // Two receivers listen to event 1 with the same sound, so each start spawns two instances:
    // indices 0 and 2 belong to the receiver that isn't one-shot, 1 and 3 to the one-shot.
    for (const bool isOneShot : {false, true}) {
        GameObject::Create("Sound").AddComponent<MonoCinematicEventPlayOneShot>([&](auto& receiver) {
            receiver.eventId = LoadYaml<CinematicEventDefinition>("!CinematicEventDefinition {id: 1}");
            receiver.music = sound;
            receiver.isOneShot = isOneShot;
        });
    }

    const auto broadcaster = Inject::Get<ICinematicEventBroadcaster>();
    const WaitablePtr<> first = broadcaster->StartEvent(CinematicEventId(1));
    const WaitablePtr<> second = broadcaster->StartEvent(CinematicEventId(1));
    EXPECT_TRUE(first->IsDone());
    EXPECT_FALSE(second->IsDone());

    // Cancelling the first wait must not reach the instances of the second start.
    first->Cancel();
    Step(2);
    // The first start's ordinary instance was stopped before its release, while its one-shot was
    // released without a stop. Instances 2 and 3 have only been played, as the second start is
    // still running.
    EXPECT_EQ(sound->instances,
              (std::deque<std::string>{"play stop release", "play release", "play ", "play "}));

    second->Cancel();
    Step(2);
    EXPECT_EQ(sound->instances[2], "play stop release");
}

} // namespace

} // namespace Marovane::Conversations
