/*
 * Drives the prompts that interrupt play (a parental gate, a playtest reminder, a request for a
 * rating and a controller guide) and the achievements that follow sales and quests. Taps go
 * through a fake mouse at the projected middle of an object, and results are read from callbacks,
 * the time scale, the log or the saved time of the last request. The prompts wait, fade and cool
 * down as frames pass, so the frame counts between steps are part of what is tested.
 */
#include "MenusTest.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/platform/achievements/Achievement.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/venue/LeavingCareer.h"
#include "game/conversation/achievements/AchievementTables.h"
#include "game/dialogue/prompts/PlaytestReminder.h"
#include "game/dialogue/prompts/PleaseRateSequence.h"
#include "game/menus/gate/ParentalGateController.h"
#include "game/menus/gate/ParentalGatePieces.h"
#include "game/menus/guide/JoyConGuideController.h"
#include "game/saving/SaveFile.h"
#include "support/FakeDevices.h"

#include <optional>
#include <regex>

namespace Marovane::Menus {

namespace {

class Prompts : public MenusTest {
protected:
    // Takes the middle of the rectangle, wherever its pivot lies, and projects it with the
    // canvas's own event camera, so that the result is the screen point the fake mouse needs.
    static Vec2 CenterOf(const GameObject& object) {
        const RectTransform& rect = RectTransform::Require(object);
        return rect.LocalToScreenPoint(rect.LocalRect().Center(), Canvas::Of(object)->EventCamera());
    }

    // Frames run between press and release so that the game sees both, and the middle is worked
    // out again for the release in case the object has moved.
    static void Tap(const GameObject& object) {
        Fake::MouseDown(CenterOf(object));
        Step(2);
        Fake::MouseUp(CenterOf(object));
        Step(3);
    }

    static GameObject& Player() { return *Scenes::FindObject("Player"); }

    /// A button of the request for a rating, while it shows.
    static GameObject* Button(std::string_view name) {
        // Other screens may use the same canvas type, so the card is known by its question and by
        // showing at all; a null result therefore stands for a card that is not up.
        for (auto* canvas : FindAll<UI::BidCanvas>()) {
            const GameObject* question = canvas->Owner().FindDescendant("Question");
            if (canvas->Data().isShowing && question &&
                question->RequireComponent<Label>().Text() == "Enjoying Marovane?")
                return canvas->Owner().FindDescendant(name);
        }
        return nullptr;
    }

    /// Leaves a picture in the folder that MAROVANE_SHOTS names, if it names one.
    static void Photograph(const std::string& name) {
        const char* folder = std::getenv("MAROVANE_SHOTS");
        if (!folder)
            return;

        // The fixture keeps drawing off, so one frame is drawn for the picture. That frame also
        // moves the game on, which makes a run with pictures slightly longer than one without.
        Window::SkipDrawing(false);
        Step();
        Window::SkipDrawing(true);
        EXPECT_FALSE(
            DiskFiles().WriteAll(Path(folder) / (name + ".png"), Graphics::Screenshot().EncodePng()));
    }
};

/// Plays the gate from what it shows.
class ParentalGate : public Prompts {
protected:
    // The callbacks add to the string instead of replacing it, so a gate that reported twice would
    // show as, say, "failedcancelled" and not pass for a single outcome.
    void Open() {
        outcomes.clear();
        ParentalGateController::RunParentalGate([this] { outcomes += "passed"; },
                                                [this] { outcomes += "failed"; },
                                                [this] { outcomes += "cancelled"; });
        Step(3);
    }

    static GameObject& Part(std::string_view name) {
        return *FindAll<ParentalGateController>().at(0)->Owner().FindDescendant(name);
    }

    // Solves the question as shown, so "Drag 2 + 3 to" a name gives the total 5 and that name's
    // portrait, then drags a tile onto a face and holds it there. Either half can be made wrong on
    // purpose.
    static void Answer(bool isRightTile, bool isRightFace, int heldFrames = 100) {
        const std::string question = Part("Question").RequireComponent<Label>().Text();
        std::smatch words;
        // A question in another form ends this function alone; the calling test goes on with its
        // failure recorded.
        ASSERT_TRUE(std::regex_match(question, words, std::regex(R"(Drag (\d+) \+ (\d+) to (\w+))")))
            << question;
        const std::string total = std::to_string(std::stoi(words[1]) + std::stoi(words[2]));
        const auto face = Assets::Load<Texture>("people/portraits/" + words.str(3) + ".svg");

        Vec2 from{0.0f};
        for (const auto* tile : FindAll<ParentalGateDraggableItem>()) {
            // Matching is compared with the wish, so a false isRightTile picks a tile with some
            // other number. The loop does not stop at a match, so the last one found is used; the
            // faces below work alike.
            if ((tile->Owner().GetComponentInChildren<Label>()->Text() == total) == isRightTile)
                from = CenterOf(tile->Owner());
        }
        Vec2 to{0.0f};
        for (const auto* view : FindAll<ParentalGateCharacterView>()) {
            if ((view->Owner().GetComponentInChildren<RawImage>()->Picture() == face) == isRightFace)
                to = CenterOf(view->Owner());
        }

        Fake::MouseDown(from);
        Step(2);
        Fake::MouseMove(to);
        // Pictured with the ring half filled, before the gate decides.
        constexpr int framesBeforePicture = 45;
        Step(std::min(heldFrames, framesBeforePicture));
        Photograph(fmt::format("gate-{}-{}", isRightTile ? "right-total" : "wrong-total",
                               isRightFace ? "right-face" : "wrong-face"));
        // The two waits add up to heldFrames: 100 is split into 45 and 55, 60 into 45 and 15, and
        // 45 or fewer leaves nothing for this one.
        Step(heldFrames - std::min(heldFrames, framesBeforePicture));
        Fake::MouseUp(to);
        Step(3);
    }

    std::string outcomes;
};

// Each row opens a new gate and gives one right answer, which must settle nothing; the second
// answer decides, and one wrong half of it is enough to fail.
TEST_F(ParentalGate, PassesOnlyForTwoRightAnswersInARow) {
    const struct {
        bool isRightTile;
        bool isRightFace;
        const char* outcome;
    } secondAnswers[] = {{true, true, "passed"}, {false, true, "failed"}, {true, false, "failed"}};

    for (const auto& c : secondAnswers) {
        Open();
        Answer(true, true);
        EXPECT_EQ(outcomes, "");

        Answer(c.isRightTile, c.isRightFace);
        EXPECT_EQ(outcomes, c.outcome);
        // The controller has to be gone before the next round, because Part takes the first one it
        // finds.
        ASSERT_TRUE(FindAll<ParentalGateController>().empty());
    }
}

TEST_F(ParentalGate, ATileLetGoEarlyDecidesNothing) {
    Open();
    // Both halves are wrong, so a decision would show as "failed". The hold is 60 frames against
    // the usual 100, and the wait after it would reveal a decision that came late.
    Answer(false, false, 60);
    Step(100);

    Tap(Part("Cancel"));
    EXPECT_EQ(outcomes, "cancelled");
}

TEST_F(Prompts, TheReminderPausesAfterItsCooldownAndAlwaysLetsTimeGoOn) {
    GameObject& player = Player();
    auto& reminder = player.AddComponent<Dialogue::PlaytestReminder>();
    reminder.reminderCooldown = 1.0f;
    const auto endConversation = [&] {
        player.GetComponent<IEntityConversationBroadcaster>()->onConversationStop.Raise(nullptr);
        // 70 frames are about 1.17 seconds, just past the cooldown of one second, so the first
        // stop finds the cooldown running and the second finds it over.
        Step(70);
    };

    endConversation();
    EXPECT_EQ(Time::Scale(), 1.0f);
    endConversation();
    ASSERT_EQ(Time::Scale(), 0.0f);
    Photograph("reminder");

    Tap(*Scenes::FindObject("Confirm"));
    EXPECT_EQ(Time::Scale(), 1.0f);

    Step(10);
    endConversation();
    ASSERT_EQ(Time::Scale(), 0.0f);
    // Switching off the owner while the reminder is up must undo the pause as well, or the game
    // would stay at scale 0.
    player.SetActive(false);
    Step(2);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(Prompts, ARatingIsAskedForOnlyAfterMoreThanFourDays) {
    const auto asksAt = [](Time::UtcTime now) {
        // The saved time of the last request changes when Run asks, so comparing it before and
        // after tells whether it did.
        const auto before = Saving::SaveFile::GetGlobalData().Data().lastPleaseRatePopup;
        Time::SetUtcClock([now] { return now; });
        Dialogue::PleaseRateSequence::Run();
        return Saving::SaveFile::GetGlobalData().Data().lastPleaseRatePopup != before;
    };
    const Time::UtcTime first = std::chrono::sys_days(std::chrono::year(2030) / 1 / 1);

    EXPECT_TRUE(asksAt(first));
    // Exactly four days is still too soon. The refusal must also leave the saved time alone, or
    // the next line would measure one second instead of four days and one second.
    EXPECT_FALSE(asksAt(first + std::chrono::days(4)));
    EXPECT_TRUE(asksAt(first + std::chrono::days(4) + std::chrono::seconds(1)));
}

TEST_F(Prompts, NoRatingIsAskedForOnTheWayOut) {
    const auto before = Saving::SaveFile::GetGlobalData().Data().lastPleaseRatePopup;
    // Marks the leaving for as long as it lives, so it has to exist before Run is called.
    const LeavingCareer leaving;
    Dialogue::PleaseRateSequence::Run();
    Step(60);

    EXPECT_EQ(Button("Accept"), nullptr);
    EXPECT_EQ(Saving::SaveFile::GetGlobalData().Data().lastPleaseRatePopup, before)
        << "the turn is kept for a later sale";
}

TEST_F(Prompts, ACardWithdrawnForALeavingThatFailsKeepsItsTurn) {
    const auto lastAsked = [] { return Saving::SaveFile::GetGlobalData().Data().lastPleaseRatePopup; };
    const auto before = lastAsked();
    Dialogue::PleaseRateSequence::Run();
    Step(60);
    ASSERT_NE(Button("Accept"), nullptr);

    // Held in an optional so that the test can end the leaving midway, while the career is still
    // running.
    std::optional<LeavingCareer> leaving;
    leaving.emplace();
    Step(30);
    EXPECT_EQ(Button("Accept"), nullptr);
    EXPECT_NE(lastAsked(), before) << "a leaving that reaches the title spends the turn";

    // The last save failed, and the player stays in the career.
    leaving.reset();
    Step(2);
    EXPECT_EQ(lastAsked(), before);

    // Asks again with no days gone by, which works because the earlier time was put back;
    // otherwise the wait of four days would refuse it.
    Dialogue::PleaseRateSequence::Run();
    Step(60);
    EXPECT_NE(Button("Accept"), nullptr) << "the next sale asks";
}

/// The request for a rating, as the first sale brings it.
class RatingCard : public Prompts, public Trackable {
protected:
    RatingCard() {
        // The base has already started the game, so the player exists here. Listening begins
        // before Run, so that no stop is missed.
        Player().GetComponent<IEntityConversationBroadcaster>()->onConversationStop.Add(
            this, &RatingCard::CountStop);
        Dialogue::PleaseRateSequence::Run();
        Step(60);
    }

    void CountStop(IActor*) { ++conversationsEnded; }

    int conversationsEnded = 0;
};

TEST_F(RatingCard, OpensTheGamesPageOnATapAndGoesASecondLater) {
    ASSERT_NE(Button("Accept"), nullptr);
    Photograph("rate");
    Tap(*Button("Accept"));
    EXPECT_EQ(log.Take(LogLevel::Info, "market://details?id="), 1);
    EXPECT_EQ(log.Take(LogLevel::Info, "OpenURL!"), 1);
    // The conversation outlasts the tap. It ends when the card goes, within the 70 frames that
    // follow, about 1.17 seconds.
    EXPECT_EQ(conversationsEnded, 0);

    Step(70);
    EXPECT_EQ(Button("Accept"), nullptr);
    EXPECT_EQ(conversationsEnded, 1);
}

TEST_F(RatingCard, EndsItsConversationWhenItIsCutShort) {
    ASSERT_NE(Button("Reject"), nullptr);
    // Switching off the sequence's owner stands for any interruption: the card must go and the
    // conversation must still end, exactly once.
    Scenes::FindComponent<Dialogue::PleaseRateSequence>()->Owner().SetActive(false);
    Step(30);

    EXPECT_EQ(conversationsEnded, 1);
    EXPECT_EQ(Button("Reject"), nullptr);
}

TEST_F(RatingCard, GoesUnansweredWhenThePlayerLeaves) {
    ASSERT_NE(Button("Accept"), nullptr);
    const LeavingCareer leaving;
    Step(30);

    EXPECT_EQ(Button("Accept"), nullptr);
    EXPECT_EQ(log.Take(LogLevel::Info, "OpenURL!"), 0);
    EXPECT_EQ(conversationsEnded, 1);
}

TEST_F(Prompts, TheControllerGuideFadesInAndOut) {
    auto& guide = Player().AddComponent<JoyConGuideController>();
    guide.Activate();
    guide.RecommendJoyConCalibration();
    Step(35);

    auto& canvas = *Scenes::FindComponent<UI::JoyConGuideCanvas>();
    EXPECT_EQ(canvas.Data().alpha, 1.0f);
    Photograph("guide");

    guide.DetachedJoyCons();
    guide.OnGameStart();
    // Whatever DetachedJoyCons asked for, the detachment guide must not be showing once the game
    // has started.
    EXPECT_FALSE(canvas.Data().showDetachmentGuide);

    guide.OnDismiss();
    Step(15);
    // Half gone after 15 frames means a fade of about 30, or half a second; the tolerance of 0.05
    // is one or two frames.
    EXPECT_NEAR(canvas.Data().alpha, 0.5f, 0.05f);
    Step(20);
    // Looked up afresh, since the reference above does not outlive the canvas.
    EXPECT_EQ(Scenes::FindComponent<UI::JoyConGuideCanvas>(), nullptr);
}

using CareerAchievements = MenusTest;

TEST_F(CareerAchievements, FollowSalesAndQuests) {
    const auto isUnlocked = [](const char* id) { return Achievement::IsAchievementUnlocked(id).Data(); };

    const auto sale = Assets::Load<AchievementEntry>("achievements/Triggers/Sale");
    for (int sold = 1; sold <= 10; ++sold) {
        sale->Trigger();
        // Checked after every sale, so an unlock at the ninth would fail as surely as none at the
        // tenth.
        EXPECT_EQ(isUnlocked("ten_sales"), sold == 10);
    }
    EXPECT_EQ(log.Take(LogLevel::Info, "Achievement earned: Sold!"), 1);

    for (const Faction faction : {Faction::ZuRuvuv, Faction::Entrepreneur, Faction::ArtElite}) {
        // Checked before each trigger, so two factions out of three are shown not to be enough.
        EXPECT_FALSE(isUnlocked("every_circle"));
        Assets::Load<AchievementFactionEntry>("achievements/Triggers/SaleByFaction")->Trigger(faction);
    }
    EXPECT_TRUE(isUnlocked("every_circle"));
    EXPECT_FALSE(isUnlocked("trade_sales"));

    for (const std::string state : {"Ready", "Done"}) {
        Inject::Get<IQuestTracker>()->SetQuestState(
            Assets::Load<QuestIdDefinition>("quests/Pennants/Quest")->Id(),
            Assets::Load<QuestStateConfig>("quests/States/" + state)->State());
        EXPECT_EQ(isUnlocked("pennants"), state == "Done");
    }
}

} // namespace

} // namespace Marovane::Menus
