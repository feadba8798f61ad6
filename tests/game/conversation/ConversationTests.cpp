/*
 * Runs conversations from start to finish and checks what they do to their actors, window, menus
 * and listeners, along with the triggers, hints and commands around them. Scripted talks go
 * through the tracker by way of Talk(), while Chat() starts a conversation without a script that
 * lasts until the test finishes it or another one aborts it. Where a test needs a service the
 * fixture lacks, it declares a local one that registers itself for the length of the test. Several
 * tests loop over cases within one yard, so each round has to leave the actors free for the next.
 */
#include "ConversationStage.h"
#include "engine/animation/Animator.h"
#include "game/contracts/blackboard/BlackboardViews.h"
#include "game/contracts/emotion/IActorEmotionalStates.h"
#include "game/contracts/menus/IMenuRunner.h"
#include "game/contracts/view/IViewport.h"
#include "game/conversation/commands/EaselPaintingDialogConfig.h"
#include "game/conversation/commands/MotorCommandments.h"
#include "game/conversation/commands/SpeakingCommands.h"
#include "game/conversation/running/ManualConversation.h"
#include "game/conversation/triggers/ConversationListeners.h"
#include "game/conversation/triggers/ConversationTriggers.h"
#include "game/conversation/triggers/HoverNameProximityHint.h"

namespace Marovane::Conversations {
namespace {

using namespace EmotionIdConsts;

class ConversationTest : public ConversationStage {
protected:
    // Gives null when the rules or a blocker forbid the chat. Without a conversant the speaker is
    // alone in it.
    static std::shared_ptr<IConversation> Chat(IActor& speaker, IActor* conversant = nullptr) {
        return Assets::Load<StartConversationConfig>("kinds/Chat")->StartConversation(speaker, conversant);
    }

    EmotionId PiasEmotion() const {
        return Inject::Get<IActorEmotionalStates>()->GetActorEmotion(pia->Id()).id;
    }
};

TEST_F(ConversationTest, HoweverItEndsEverybodyIsLetGo) {
    // The destroyed tracker comes last, because no later case could start a talk without it.
    const struct {
        const char* name;
        std::function<void()> end;
    } cases[] = {
        {"its last step", [&] { Choose(0); }},
        {"a step that throws",
         [&] {
             // Option 1 is "Spill", whose first step hands Sulk no actor and throws. The error is
             // logged once, and the "never" after it must not show up in the transcript.
             Choose(1);
             EXPECT_EQ(log.Take(LogLevel::Error, "the IActor is missing"), 1);
         }},
        {"a partner switched off", [&] { pia->Owner().SetActive(false); }},
        {"the tracker destroyed", [&] { tracker->DestroyNow(); }},
    };
    // Taken before any talk, because a conversation puts another motor in its place and has to
    // give this very one back.
    const auto ownMotor = player->GetModules().motor;

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Talk(R"(
talk:
  - {Speak: ~, text: Hello, emotion: people/Emotions/Happy}
  - Respond:
    responses: [Fine, Spill]
    1:
      - $ActorUtil.Sulk(none, 1)
      - SpeakString: never
)");
        // Enough for the greeting, which the window finishes after two updates, and for the
        // question after it, which then stays open.
        Step(10);
        EXPECT_NE(player->GetModules().motor, ownMotor);
        EXPECT_EQ(PiasEmotion(), EmotionHappy);

        c.end();
        Step(3);
        // Undoes the switched-off case, so that Pia can talk again in the next round.
        pia->Owner().SetActive(true);

        EXPECT_EQ(Shown(), "[12] Hello | ? Fine Spill");
        EXPECT_EQ(player->GetModules().motor, ownMotor);
        EXPECT_EQ(PiasEmotion(), EmotionNormal);
        EXPECT_FALSE(window.isShown);
        // Asked through Inject rather than the fixture's handle, since the last case has destroyed
        // the tracker behind that handle.
        EXPECT_FALSE(Inject::Get<IActorConversationTracker>()->IsInConversation(player->Id()));
        // Inactive objects are searched too, so a conversation object that was merely switched off
        // would still be found.
        EXPECT_EQ(Scenes::FindObject("Conversation", Inactive::Include), nullptr);
    }
}

TEST_F(ConversationTest, AMenuThatItOpenedClosesWithIt) {
    struct Menus : Provided<IMenuRunner, DefaultMenuRunner> {
        WaitablePtr<> BeginHistory(IActor&, HistoryMenuModeId) override {
            // The test keeps each menu it hands out and does not close it itself, so only the end
            // of the conversation can complete it.
            return opened.emplace_back(std::make_shared<Waitable<>>());
        }

        std::vector<std::shared_ptr<Waitable<>>> opened;
    } menus;
    Assets::AddYaml("ArtBook", "!HistoryMenuModeDefinition {id: 1}");

    const std::pair<const char*, std::function<void()>> endings[] = {
        {"a partner switched off", [&] { pia->Owner().SetActive(false); }},
        {"the tracker destroyed", [&] { tracker->DestroyNow(); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        Talk("talk: {BrowseHistoricalPaintingsMenu: ArtBook, Character: $Conversation.Speaker}");
        Step(3);
        ASSERT_FALSE(menus.opened.back()->IsDone());

        end();
        Step(3);
        pia->Owner().SetActive(true);
        // Being done is not enough: the menu has to end as cancelled, not as though the reader had
        // closed it.
        EXPECT_TRUE(menus.opened.back()->IsDone() && menus.opened.back()->IsCancelled());
    }
}

TEST_F(ConversationTest, AnUnknownEventIsReportedAndHoldsNobody) {
    // Talk() starts the event "talk", which this script lacks.
    Talk("chat: []");
    EXPECT_EQ(log.Take(LogLevel::Error, "no conversation 'talk'"), 1);
    EXPECT_FALSE(tracker->IsInConversation(pia->Id()));
}

TEST_F(ConversationTest, ActorsStopAndFaceEachOtherAndThenWalkOn) {
    pia->PushCommandGroup();
    const Commandment walk =
        LoadYaml<MoveCommandmentConfig>("!MoveCommandmentConfig {}")->Execute(*pia, {7, 0, -5});
    // Gets the walk under way first, so that the talk interrupts it.
    Step(5);

    Talk("talk: {WaitForSeconds: 6}");
    StepSeconds(5.9);
    EXPECT_LT(pia->Position().x, 3.0f);
    // Pia was walking towards x = 7 but now looks towards negative x, where the player stands at x
    // = -2.
    EXPECT_LT((pia->GetModules().motor->Rotation() * Axis::forward).x, -0.99f);

    // The same command that the talk interrupted has to carry on and succeed; nobody issues it
    // again.
    ASSERT_TRUE(StepUntil([&] { return !walk->KeepWaiting(); }));
    EXPECT_TRUE(walk->IsSuccess());
    EXPECT_NEAR(pia->Position().x, 7.0f, 0.4f);
}

// Goes through the blockers first, then the two relationships in "kinds/Rules": a chat may not
// start during a talk, and a solo conversation aborts a chat.
TEST_F(ConversationTest, RulesAndBlockersDecideWhatMayStart) {
    const auto talkId = Assets::Load<ConversationIdDefinition>("kinds/TalkId");
    const auto mayGoSolo = [&] {
        return tracker->CanStartConversation(*Assets::Load<IConversationConfig>("kinds/Solo"), player->Id(),
                                             pia->Id(), {});
    };

    tracker->PushBlocker(*talkId, pia->Id());
    // Pushed twice but popped once below, and Pia can chat again afterwards: the same blocker on
    // the same actor does not add up. A trigger's own blockers do, as its test shows.
    tracker->PushBlocker(*talkId, pia->Id());
    EXPECT_FALSE(Chat(*pia));
    // The blocker lies on Pia alone, so the player may still chat. Finishing at once frees the
    // player for the talk below.
    Chat(*player)->Finish();
    tracker->PopBlocker(*talkId, pia->Id());

    Talk("talk: {WaitForSeconds: 0}");
    EXPECT_FALSE(Chat(*pia));
    EXPECT_FALSE(mayGoSolo());
    // Lets the talk with its wait of zero seconds end, so that its rule no longer stands in the
    // chat's way.
    Step(2);

    const auto chat = Chat(*pia);
    ASSERT_TRUE(mayGoSolo());
    Talk("talk: {WaitForSeconds: 9}", "kinds/Solo");
    // Starting the solo conversation has finished the chat from outside, and only id 3 remains
    // among the active ones.
    EXPECT_TRUE(chat->IsFinished());
    EXPECT_THAT(tracker->ActiveConvos(), testing::ElementsAre("speaker: [1], conversant: [12], id: [3]"));

    // Its starter does not know that it was aborted, and must not release Pia from the other one.
    int timesLeft = 0;
    pia->onConversationStop.Add([&](IActor*) { ++timesLeft; });
    chat->Finish();
    EXPECT_EQ(timesLeft, 0);
    // The listener holds a reference to a local variable and the solo conversation is still
    // running, so it has to go before the test returns.
    pia->onConversationStop.Clear();
}

TEST_F(ConversationTest, AWindowIsClearedAndPlacedOnceAndNotTakenFromItsNextOwner) {
    const auto chat = Chat(*player, pia.Get());
    chat->Dialogue().Take(pia->Id());
    chat->Dialogue().Take(player->Id());
    // The second Take changes the speaker within the same chat, so the window is neither cleared
    // nor moved again: it stays at Pia's x = 2 rather than going to the player's -2.
    EXPECT_EQ(window.timesCleared, 1);
    EXPECT_NEAR(window.position.x, 2.0f, 0.01f);
    EXPECT_GT(window.position.y, 1.0f);
    EXPECT_NEAR(ToEuler(window.rotation).y, 20.0f, 0.01f);

    // An owner from outside the chat takes the window. The chat's end must then leave it shown,
    // because it is no longer the chat's to release.
    styles.style->Take(ActorId(7));
    chat->Finish();
    EXPECT_TRUE(window.isShown);
}

// The window finishes the line after two updates and the padding adds one second. So 0.9 seconds
// on, the emotion is over but the window still lingers, and another 0.2 seconds later both the
// bark and the window are done.
TEST_F(ConversationTest, ABarkShowsItsEmotionThenLingersThenLetsGo) {
    const auto chat = Chat(*pia);
    const Commandment bark = LoadYaml<BarkCommandConfig>("!BarkCommandConfig {endTimePadding: 1}")
                                 ->Execute(chat, "Rolls!", EmotionHappy);
    Step();
    EXPECT_EQ(PiasEmotion(), EmotionHappy);

    StepSeconds(0.9);
    EXPECT_EQ(PiasEmotion(), EmotionNormal);
    EXPECT_TRUE(window.isShown && bark->KeepWaiting());

    StepSeconds(0.2);
    EXPECT_TRUE(bark->IsSuccess());
    EXPECT_FALSE(window.isShown);
}

TEST_F(ConversationTest, ABidSucceedsOnlyIfItIsAccepted) {
    // The empty answer stands for a chat that ends while the bid is still open.
    const std::pair<std::optional<BidQueryResult>, bool> cases[] = {{BidQueryResult::Accept, true},
                                                                    {BidQueryResult::Reject, false},
                                                                    {BidQueryResult::Timeout, false},
                                                                    {std::nullopt, false}};
    for (const auto& [answer, isSold] : cases) {
        const auto chat = Chat(*pia, player.Get());
        const Commandment bid = BidCommandConfig().Execute(chat, {}, "Nicely browned.", 12, EmotionHopeful);
        // Gives the command time to reach the window, which sets `window.bid`, and shows that it
        // goes on waiting without an answer.
        StepSeconds(3);
        EXPECT_TRUE(bid->KeepWaiting());

        // Tests whether there is an answer, not which one, so Reject and Timeout reach the window
        // just as Accept does.
        answer ? window.bid->Finish(*answer) : chat->Finish();
        Step(4);
        EXPECT_EQ(bid->IsSuccess(), isSold);
        // Checked apart from success, because a command that is still waiting would be neither.
        EXPECT_EQ(bid->IsFailure(), !isSold);
        EXPECT_EQ(PiasEmotion(), EmotionNormal);
        // Frees Pia and the player for the next round; in the last case the chat has been finished
        // already.
        chat->Finish();
    }
}

TEST_F(ConversationTest, ThePainterWalksUpBeforeAnEaselThatMayFinishAtOnce) {
    struct HastyEasel : Provided<IEaselPaintingRunner> {
        void Begin(IActor& author, IActor& easel, PaintingModeId) override {
            // Raised inside Begin, before the caller gets control back, so whoever runs the
            // painting must be listening beforehand. It reports true only if the author is within
            // 1.5 of the easel, and the two start 4 apart.
            onFinish.Raise(glm::distance(author.Position(), easel.Position()) < 1.5f);
        }
    } easel;

    const auto painting = EaselPaintingDialogConfig().Run(*player, *pia);
    ASSERT_TRUE(StepUntil([&] { return !painting->KeepWaiting(); }));
    // A later finish with the opposite result must not overwrite the one already received.
    easel.onFinish.Raise(false);
    EXPECT_TRUE(painting->FinishedPainting());
}

TEST_F(ConversationTest, ATriggerIsUsableInReachWhileUnblockedAndNotTalking) {
    auto& trigger = pia->Owner().AddComponent<ConversationTriggerInteractable>();
    trigger.conversationConfig = Assets::Load<IConversationConfig>("kinds/Talk");
    trigger.trigger = {LoadYaml<ScriptGraph>("!ConversationScript {talk: {WaitForSeconds: 0}}"), "talk"};

    // Height does not count: two units down is still in reach, while on the ground the limit lies
    // between 0.99 and 1.01.
    EXPECT_TRUE(trigger.IsCloseEnoughToInteract(pia->Position() + Vec3(0.99f, -2, 0)));
    EXPECT_FALSE(trigger.IsCloseEnoughToInteract(pia->Position() + Vec3(1.01f, 0, 0)));
    // Pia stands at x = 2 and the player comes from x = -2, so the point lies 0.75 in front of her
    // on the player's side.
    EXPECT_NEAR(trigger.CalculateInteractionPoint(player->Position()).x, 1.25f, 0.01f);

    trigger.OnInteract(*player);
    EXPECT_FALSE(trigger.IsInteractable());
    Step(2);
    EXPECT_TRUE(trigger.IsInteractable());

    trigger.PushInteractableBlocker();
    trigger.PushInteractableBlocker();
    // These blockers are counted: two pushes and one pop leave one in force.
    trigger.PopInteractableBlocker();
    EXPECT_FALSE(trigger.IsInteractable());
}

/// A door as far as the trigger cares.
struct Latch final : Component, ILockable {
    bool IsLocked() const override { return isLocked; }
    bool isLocked = true;
};

TEST_F(ConversationTest, ADoorTalksOnlyWhileLockedAndHintsAsACharacterDoes) {
    auto& latch = pia->Owner().AddComponent<Latch>();
    auto& door = pia->Owner().AddComponent<DoorConversationTrigger>();
    door.conversationConfig = Assets::Load<IConversationConfig>("kinds/Talk");
    door.trigger = {LoadYaml<ScriptGraph>("!ConversationScript {talk: {WaitForSeconds: 1}}"), "talk"};
    auto& character = pia->Owner().AddComponent<ConversationTriggerInteractable>();

    const auto doorHint = door.BeginProximityHint();
    const auto characterHint = character.BeginProximityHint();
    // References rather than pointers, since typeid of a reference to a polymorphic type names the
    // object's actual class.
    const IProximityHint& doorKind = *doorHint;
    const IProximityHint& characterKind = *characterHint;
    EXPECT_EQ(typeid(doorKind), typeid(characterKind));
    EXPECT_NE(typeid(doorKind), typeid(NullProximityHint))
        << "the door's name fades in as a character's does";

    const Vec3 near = pia->Position() + Vec3(0, 0, 0.19f);
    const Vec3 far = pia->Position() + Vec3(1.99f, 0, 0);
    EXPECT_TRUE(door.IsCloseEnoughToInteract(near) && door.IsCloseEnoughToInteract(far));
    // Unlocking shortens the door's reach: 0.19 away still counts, but 1.99 no longer does.
    latch.isLocked = false;
    EXPECT_TRUE(door.IsCloseEnoughToInteract(near));
    EXPECT_FALSE(door.IsCloseEnoughToInteract(far));

    // Hides the fixture's handle of the same name.
    const auto tracker = Inject::Get<IActorConversationTracker>();
    door.OnInteract(*player);
    Step();
    EXPECT_FALSE(tracker->IsInConversation(pia->Id())) << "an open door has nothing to say";
    latch.isLocked = true;
    door.OnInteract(*player);
    Step();
    EXPECT_TRUE(tracker->IsInConversation(pia->Id()));
}

TEST_F(ConversationTest, AChatTellsItsCastOfItsBeginningAndItsEnd) {
    // A painter talking to themselves is told of the beginning from both sides of the chat and of its end once:
    // whatever hears of it sets a state, so the second beginning changes nothing, and the end clears it.
    const struct {
        const char* name;
        bool isAlone;
        int paintersStarts, paintersStops, piasStarts, piasStops;
    } casts[] = {
        {"the painter alone", true, 2, 1, 0, 0},
        {"the painter and Pia", false, 1, 1, 1, 1},
    };
    for (const auto& cast : casts) {
        SCOPED_TRACE(cast.name);
        int counts[4] = {};
        // Serves as the key under which the listeners are added, so that they can all be removed
        // together.
        const struct Ear : Trackable {
        } ear;
        const auto count = [&](Actors::ActorEntity& actor, int start, int stop) {
            // `start` is copied because the parameter is gone by the time the event is raised,
            // while `counts` is shared with the checks below.
            actor.onConversationStart.Add(&ear, [&counts, start](IActor*) { ++counts[start]; });
            actor.onConversationStop.Add(&ear, [&counts, stop](IActor*) { ++counts[stop]; });
        };
        // Slots 0 and 1 count the painter's starts and stops, slots 2 and 3 Pia's.
        count(*player, 0, 1);
        count(*pia, 2, 3);

        const auto chat = Chat(*player, cast.isAlone ? nullptr : pia.Get());
        ASSERT_NE(chat, nullptr);
        chat->Finish();

        EXPECT_EQ(counts[0], cast.paintersStarts);
        EXPECT_EQ(counts[1], cast.paintersStops);
        EXPECT_EQ(counts[2], cast.piasStarts);
        EXPECT_EQ(counts[3], cast.piasStops);
        EXPECT_FALSE(Inject::Get<IActorConversationTracker>()->IsInConversation(player->Id()));
        // The listeners point to this round's `counts`, so they have to be removed before the
        // round ends and the next chat raises the events again.
        for (Actors::ActorEntity* actor : {player.Get(), pia.Get()}) {
            actor->onConversationStart.RemoveAllOf(ear);
            actor->onConversationStop.RemoveAllOf(ear);
        }
    }
}

TEST_F(ConversationTest, AGateTalksWhileItsActorDoesAndItsCameraStaysLevelWithTheView) {
    // The camera starts with a rotation about all three axes, so it can only be level later if
    // something has levelled it.
    const auto gateTemplate = LoadYaml<Template>(R"(
!Template
name: Gate
components:
  - !Animator {controller: !AnimatorController {parameters: {talking: Bool}, states: {Still: }}}
  - !MuseumGateConversationTrigger
children: [{name: Camera, rotation: [30, 10, 20], components: [!ConversationVCamRotationRetainer]}])");
    GameObject& gate = gateTemplate->Instantiate({.parent = &pia->Owner()});
    const Transform& camera = gate.Child(0).GetTransform();

    const auto chat = Chat(*player, pia.Get());
    Step();
    EXPECT_TRUE(gate.GetComponent<Animator>()->GetBool("talking"));
    const Vec3 right = Inject::Get<IViewport>()->Rotation() * Axis::right;
    EXPECT_NEAR(camera.Forward().y, 0.0f, 1e-4f) << "no pitch and no roll";
    // The camera looks along the view's right, flattened onto the ground. A level forward rules
    // out pitch, and the level right checked next rules out roll.
    EXPECT_NEAR(glm::dot(camera.Forward(), Normalized(ProjectOnPlane(right, Axis::up))), 1.0f, 1e-4f);
    EXPECT_NEAR(camera.Right().y, 0.0f, 1e-4f);

    chat->Finish();
    Step();
    EXPECT_FALSE(gate.GetComponent<Animator>()->GetBool("talking"));
}

TEST_F(ConversationTest, ACustomersGallerySharesTheConversantsKey) {
    struct Board final : IBlackboard {
        BlackboardEntry Get(int key, const BlackboardEntry& zero) override {
            // Falls back to the caller's `zero` for a missing key, so an empty board yields no
            // gallery.
            return entries.contains(key) ? entries.at(key) : zero;
        }
        void Set(int key, BlackboardEntry entry) override { entries[key] = std::move(entry); }
        std::map<int, BlackboardEntry> entries;
    } board;

    EXPECT_EQ(CustomerBlackboardKeys::GetGallery(board), nullptr);
    CustomerBlackboardKeys::SetGallery(board, pia.Get());
    EXPECT_EQ(CustomerBlackboardKeys::GetGallery(board), pia.Get());
    // The gallery was written through the customer's keys and is read back here as the conversant,
    // which shows that both use one key.
    EXPECT_EQ(CommonBlackboard(board).Conversant(), pia.Get());
}

TEST_F(ConversationTest, AProximityHintFadesOutAndGivesItsLabelBackEvenIfItIsDropped) {
    struct Label final : ITemporaryActorHoverName {
        std::shared_ptr<const Template> GetParticle() const override { return nullptr; }
        const Curve* GetAnimCurve() const override { return nullptr; }
        void SetFocus(Transform*, bool, std::string_view, float) override {}
        // Only the alpha is kept, since the fade is what the test follows.
        void SetTextColor(Color color) override { alpha = color.a; }
        void Dispose() override { ++timesDisposed; }

        float alpha = 0.0f;
        int timesDisposed = 0;
    };
    struct Labels final : DefaultActorHoverName {
        // Hands out the one label the test watches, which outlives the hint because `labels` holds
        // it too.
        std::shared_ptr<ITemporaryActorHoverName> GetTemporary() override { return label; }

        std::shared_ptr<Label> label = std::make_shared<Label>();
    } labels;

    {
        // Goes out of scope at the closing brace while its label is still visible; the fade has to
        // go on without it.
        HoverNameProximityHint hint(labels, pia->GetTransform(), ConstString("Pia"), 2.0f);
        hint.Fade(0.6f);
        StepSeconds(1);
    }
    StepSeconds(0.5);
    // About 0.1 is left half a second after the drop, which fits a fall from 0.6 at roughly one
    // per second. The label must not be given back until the fade is over, 0.2 seconds later, and
    // then only once.
    EXPECT_NEAR(labels.label->alpha, 0.1f, 0.03f);
    EXPECT_EQ(labels.label->timesDisposed, 0);

    StepSeconds(0.2);
    EXPECT_EQ(labels.label->timesDisposed, 1);
}

} // namespace
} // namespace Marovane::Conversations
