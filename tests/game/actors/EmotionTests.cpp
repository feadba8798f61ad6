/*
 * Pushes emotions from several sources onto one actor and records what a face on that actor is
 * shown. Pushes and pops are collected at once, but a step decides which emotion wins and tells
 * the faces if that has changed. A second actor without any pushes checks that nothing spills
 * over.
 */
#include "game/actors/emotion/ActorEmotionBroadcaster.h"
#include "game/contracts/emotion/IActorEmotionalStates.h"
#include "support/ActorStage.h"

namespace Marovane::Actors {

namespace {

using namespace EmotionIdConsts;

constexpr EmotionSource unbound{99, 10}; ///< Data gives it no settings.
// The second number ranks the sources: 30 for the conversation beats 20 here, which beats 10.
constexpr EmotionSource gallery{3, 20};
constexpr EmotionSource conversation{4, 30};

// Writes shows and clears into one list, with an empty id for a clear, so a single comparison
// covers both their number and their order.
class Face final : public ActorEmotionBehaviour {
public:
    std::vector<EmotionId> shown;

private:
    void OnEmotion(ActorEmotion, ActorEmotion emotion) override { shown.push_back(emotion.id); }
    void OnClearEmotion() override { shown.emplace_back(); }
};

using Emotions = ActorStage;

TEST_F(Emotions, TheHighestPriorityShowsOnceAFrameAndOnlyOnItsOwnActor) {
    const ActorEntity& baker = Place("townspeople/Pia", {0, 0, -4});
    const ActorEntity& critic = Place("townspeople/Zenobia", {4, 0, -4});
    BeginCareer();
    // The face sits on a child of the actor, so emotions have to reach further down than the
    // actor's own object.
    Face& face = baker.Owner().Child(0).AddComponent<Face>();
    const Face& otherFace = critic.Owner().Child(0).AddComponent<Face>();
    const auto states = Inject::Get<IActorEmotionalStates>();

    states->PushEmotion(baker.Id(), EmotionHappy, unbound);
    states->PushEmotion(baker.Id(), EmotionAngry, conversation);
    states->PushEmotion(baker.Id(), EmotionShocked, conversation);
    // Pushed last but ranked below the conversation, so it does not win. Within the conversation
    // the later push, Shocked, beats Angry.
    states->PushEmotion(baker.Id(), EmotionSad, gallery);
    EXPECT_EQ(states->GetActorEmotion(baker.Id()).id, EmotionNormal);
    Step();
    EXPECT_TRUE(face.Current().sourceSettings.assumesPlayerAttention);

    // Angry lies beneath Shocked, so removing it changes nothing that is shown, and the list below
    // has Shocked once.
    states->PopEmotion(baker.Id(), EmotionAngry, conversation);
    Step();
    states->PopEmotion(baker.Id(), EmotionShocked, conversation);
    Step();
    states->PopEmotion(baker.Id(), EmotionSad, gallery);
    Step();
    EXPECT_FALSE(face.Current().sourceSettings.assumesPlayerAttention);

    // Turning the face off clears it, and turning it on shows the current emotion again: the last
    // two entries of the list.
    face.SetEnabled(false);
    face.SetEnabled(true);
    EXPECT_EQ(face.shown, (std::vector{EmotionNormal, EmotionShocked, EmotionSad, EmotionHappy, EmotionId(),
                                       EmotionHappy}));
    EXPECT_EQ(otherFace.shown, std::vector{EmotionNormal});

    // This actor had nothing pushed, so the pop finds nothing to remove and is answered with a
    // warning.
    states->PopEmotion(critic.Id(), EmotionSad, gallery);
    EXPECT_EQ(log.Take(LogLevel::Warning, "Too many pops"), 1);
}

} // namespace

} // namespace Marovane::Actors
