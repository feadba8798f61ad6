/*
 * Takes the dialogue windows through their life: handed to an owner, filled with a line or a
 * question, released, faded and handed out again. The constructor registers the types and spawns
 * the component that pairs each style with its prefab, and Take asks the injected styles for a
 * window. The waits matter to the results, because a released window is not handed out again until
 * it has faded. The last test needs no window and only counts characters.
 */
#include "engine/animation/RegisterTypes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/text/Label.h"
#include "framework/core/RegisterTypes.h"
#include "game/contracts/DeclareAliases.h"
#include "game/contracts/RegisterTypes.h"
#include "game/core/RegisterTypes.h"
#include "game/dialogue/MonoDialogueStyles.h"
#include "game/dialogue/RegisterTypes.h"
#include "game/dialogue/VoiceDialogueInstance.h"
#include "game/screens/RegisterTypes.h"
#include "game/widgets/RegisterTypes.h"
#include "support/UiTest.h"

namespace Marovane::Dialogue {

namespace {

constexpr ActorId first{10};
constexpr ActorId second{11};

/// The game's own windows, with nobody in town to own them.
class Windows : public UiTest {
protected:
    // The types and aliases go in first, because the YAML below names its components by type.
    Windows() {
        RegisterAnimationTypes(Types());
        Tolvex::RegisterTypes(Types());
        RegisterCoreTypes(Types());
        RegisterContractTypes(Types());
        UI::RegisterScreenTypes(Types());
        UI::RegisterWidgetTypes(Types());
        Dialogue::RegisterTypes(Types());
        DeclareAliases();

        SpawnYaml(R"(
components:
  - !MonoDialogueStyles
    blockingStyle: dialogue/Styles/Standard
    configCollection:
      configs:
        - !StandardDialogueStyleConfig {identifier: dialogue/Styles/Standard, dialoguePrefab: ui/dialogue/Card}
        - !BarkDialogueStyleConfig {identifier: dialogue/Styles/Bark, dialoguePrefab: ui/dialogue/Bark}
)");
    }

    // The style's asset is loaded only for its id, by which the injected styles find the style
    // that hands out the window.
    static std::shared_ptr<IDialogueInstance> Take(const std::string& style, ActorId owner) {
        const auto definition = Assets::Load<DialogueStyleDefinition>("dialogue/Styles/" + style);
        return Inject::Get<IDialogueStyles>()->GetStyle(definition->Id())->Take(owner);
    }

    // Pairs every frame with an Update of the window, 60 to the second, so 5 seconds make 300
    // updates.
    static void Run(IDialogueInstance& window, int seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Step();
            window.Update(frameSeconds);
        }
    }
};

TEST_F(Windows, AWindowIsReusedOnlyOnceItHasFadedAndNeverByTwoOwners) {
    const auto window = Take("Standard", first);
    // An owner that already holds a window gets the same one back.
    EXPECT_EQ(Take("Standard", first), window);

    // Releasing twice must not make the window available twice: below, the second owner gets it
    // and actor 12 gets another.
    window->Release();
    window->Release();
    // The window is still fading, so even its last owner is given a different one.
    EXPECT_NE(Take("Standard", first), window);

    StepSeconds(1.0);
    EXPECT_EQ(Take("Standard", second), window);
    EXPECT_EQ(window->Owner(), second);
    EXPECT_NE(Take("Standard", ActorId(12)), window);
}

TEST_F(Windows, AQuestionThatWasCutShortLeavesNothingForTheNextOwner) {
    const auto window = Take("Standard", first);
    const auto abandoned = window->Query({ConstString("Yes"), ConstString("No")});
    StepSeconds(0.5);
    EXPECT_TRUE(Find("Row").IsActiveInHierarchy());
    window->Release();
    StepSeconds(1.0);

    // The rest only means something on the reused window, hence the assertion that stops the test.
    ASSERT_EQ(Take("Standard", second), window);
    StepSeconds(0.5);
    EXPECT_FALSE(Find("Row").IsActiveInHierarchy());

    const auto query = window->Query({ConstString("Perhaps")});
    StepSeconds(0.5);
    Tap("Button");
    EXPECT_TRUE(query->Result().didSelect);
    // The tap answers only the question that is up; the one cut short goes on waiting and is not
    // given the new owner's choice.
    EXPECT_TRUE(abandoned->KeepWaiting());
    // A question without options reads -1 at once, with no frame in between.
    EXPECT_EQ(window->Query({})->Result().selectedOption, -1);
}

// The longest of the town's questions and replies each fit its answer in the same size of letters as the others.
TEST_F(Windows, LongAnswersKeepTheSizeOfTheirLetters) {
    const auto window = Take("Standard", first);
    const auto query = window->Query({ConstString("Have you ever called anything good?"),
                                      ConstString("Do you know the house in the yard?"),
                                      ConstString("Say nothing, and watch the lake."), ConstString("Hm.")});
    StepSeconds(1.0);

    std::vector<float> sizes;
    for (Label* label : Find("Answers").GetComponentsInChildren<Label>()) {
        // Labels of other names under the answers are passed over. ElementsAre then also demands
        // exactly four sizes, one for each answer.
        if (label->Owner().Name() == "Label")
            sizes.push_back(label->FontSize());
    }
    EXPECT_THAT(sizes, testing::ElementsAre(22.0f, 22.0f, 22.0f, 22.0f));
}

TEST_F(Windows, OnlyTheLatestSpeakersCardIsSeen) {
    Take("Standard", first);
    Step();
    // Looked up while only the first card has been taken, as the second brings a Body of its own.
    const auto& firstCard = Find("Body").Parent()->RequireComponent<CanvasGroup>();

    const auto secondCard = Take("Standard", second);
    StepSeconds(0.5);
    EXPECT_EQ(firstCard.Alpha(), 0.0f);

    // The first card was only hidden and not released, so it comes back once the later one is
    // gone.
    secondCard->Release();
    StepSeconds(0.5);
    EXPECT_EQ(firstCard.Alpha(), 1.0f);
}

TEST_F(Windows, AWindowHiddenWhileDisplacedDoesNotCreep) {
    const auto window = Take("Standard", first);
    StepSeconds(0.5);
    const float home = CenterOf("Body").y;

    window->MakeSpace();
    StepSeconds(1.0);
    EXPECT_GT(CenterOf("Body").y, home + 100.0f);
    // Released while still moved up by more than 100. If the window took that place for its home,
    // each round would carry it further from where it started.
    window->Release();
    StepSeconds(1.0);

    Take("Standard", first)->ClearContent();
    StepSeconds(0.5);
    EXPECT_NEAR(CenterOf("Body").y, home, 0.5f);
}

TEST_F(Windows, ABarkWaitsOutAConversationBeforeItCountsAsSaid) {
    const auto bark = Take("Bark", first);
    const auto interrupted = bark->Speak({.content = ConstString("Hm")});
    const auto line = bark->Speak({.content = ConstString("Oh")});
    // A new line cuts off the one before it, which stops waiting at once.
    EXPECT_FALSE(interrupted->KeepWaiting());
    Run(*bark, 1);

    const auto card = Take("Standard", second);
    Run(*bark, 5);
    card->Release();
    Run(*bark, 1);
    // Seven seconds have passed, but the card was up for five of them, so the bark has had only
    // two to itself. The two more that follow are enough.
    EXPECT_TRUE(line->KeepWaiting());

    Run(*bark, 2);
    EXPECT_FALSE(line->KeepWaiting());
}

TEST(Voices, OnlyTheLettersOutsideTagsCount) {
    // Five letters and three make 8; the comma, the space and the question mark do not count.
    EXPECT_EQ(CountSpokenCharacters("Hello, you?"), 8);
    EXPECT_EQ(CountSpokenCharacters("<b>Yes</b>[pause=2/]"), 3);
    // Counted by character and not by byte: Ç, a, v, a and 絵 make 5.
    EXPECT_EQ(CountSpokenCharacters("Ça va, 絵?"), 5);
}

} // namespace

} // namespace Marovane::Dialogue
