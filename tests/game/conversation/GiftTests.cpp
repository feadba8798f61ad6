#include "ConversationStage.h"
#include "game/contracts/gallery/IArtEvaluator.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/contracts/quests/IFameTracker.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/quests/QuestDefinitions.h"
#include "game/conversation/RegisterStoryTypes.h"
#include "game/conversation/quests/QuestEntry.h"
#include "game/items/actors/ActorInventory.h"
#include "game/screens/items/InventoryUI.h"

namespace Marovane::Conversations {
namespace {

/// The story's own scripts, told by Pia to the painter, with the quests, the fame, the purse and the bag of the game.
/// Whoever judges a painting likes it.
class Gifts : public ConversationStage {
protected:
    struct Admirer : Provided<IArtEvaluator, DefaultArtEvaluator> {
        QuestArtEvaluationResult Evaluate(QuestId, ItemId) override { return {true, true, {}}; }
    };

    Gifts() {
        RegisterStoryTypes(Types());
        Build(*LoadYaml<ServiceModule>("!AddressableCacheServiceModule {useSyncLoadAsFallback: true}"));
        SpawnYaml(R"(
components:
  - !MonoQuestTracker
    defaultQuestState: quests/States/Unstarted
    stateProgressionOrder:
      [quests/States/Unstarted, quests/States/Offered, quests/States/Active, quests/States/Ready, quests/States/Done]
  - !MonoFameTracker {factionsConfig: people/Factions}
  - !MonoCinematicEventBroadcaster
children: [{template: items/Providers}]
)");
        BeginCareer();
    }

    void Tell(const std::string& script, const std::string& event) {
        const ConversationTrigger trigger{Assets::Load<ScriptGraph>(script), event};
        tracker->StartConversation(&GameObject::Create("Conversation"),
                                   *Assets::Load<IConversationConfig>("kinds/Talk"), *player, *pia, trigger);
    }

    /// A finished painting in the painter's bag.
    ItemId Paint() const {
        const auto items = Inject::Get<IItemDatabase>();
        PaintingData painting =
            items->GetPaintingData(items->GeneratePainting(Item("items/Canvases/Landscape")));
        painting.SetTemplateOnly(false);
        painting.ApplyChanges();
        Items::ActorInventory::GiveItems(*player, painting.Reference(), 1);
        return painting.Reference();
    }

    /// Chooses the first painting of the bag, once it is open.
    static bool ChooseFromTheBag() {
        const auto bag = UI::InventoryUI::GetCached();
        if (!bag->IsShowing() || bag->Data().items.empty())
            return false;
        bag->Data().onConfirm.Raise();
        return true;
    }

    static ItemId Item(const std::string& name) { return Assets::Load<ItemEntryBase>(name)->Reference(); }
    static QuestId Quest(const std::string& name) { return Assets::Load<QuestEntry>(name)->Id(); }
    static QuestState State(const std::string& name) { return Assets::Load<QuestStateConfig>(name)->State(); }

    Admirer admirer;
    InjectReference<IQuestTracker> quests;
    InjectReference<IFameTracker> fame;
};

// The last save of a closed window holds the career as it stands at the end of a frame. Whatever frame that is,
// what the story hands over is in it together with the step of the story that it belongs to, the fame that comes
// with it and the painting that it pays for, or none of them is; and at the end all of them are, once.
TEST_F(Gifts, WhateverFrameTheWindowClosesInAGiftIsSavedWithItsStepOfTheStory) {
    const struct {
        const char* script;
        const char* event;
        const char* quest;
        const char* before;
        const char* after;
        const char* gift;
        int count;
        bool isFamed;
        bool paysForAPainting = false;
    } cases[] = {
        {"quests/Commissions/Script", "piaJudge", "quests/Commissions/Pia", "quests/States/Active",
         "quests/States/Done", "items/Tokens/Money", 70, true, true},
        {"quests/Commissions/Script", "corvinJudge", "quests/Commissions/Corvin", "quests/States/Active",
         "quests/States/Done", "items/Tokens/Money", 70, true, true},
        {"quests/Nocturne/Script", "deliver", "quests/Nocturne/Quest", "quests/States/Active",
         "quests/States/Done", "items/Tokens/Money", 80, true, true},
        {"quests/FirstSale/Script", "intro", "quests/FirstSale/Quest", "quests/States/Offered",
         "quests/States/Active", "items/Canvases/Landscape", 3, false},
        {"quests/FirstSale/Script", "reward", "quests/FirstSale/Quest", "quests/States/Ready",
         "quests/States/Done", "items/Tokens/Money", 50, true},
        {"quests/Pennants/Script", "deliver", "quests/Pennants/Quest", "quests/States/Ready",
         "quests/States/Done", "items/Tokens/Money", 15, true},
        {"quests/Studio/Script", "key", "quests/Studio/Quest", "quests/States/Offered",
         "quests/States/Active", "items/Tokens/Key", 1, false},
        {"quests/Review/Script", "review", "quests/Review/Quest", "quests/States/Ready", "quests/States/Done",
         "items/Tokens/Rosette", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.script, c.event));
        const QuestId quest = Quest(c.quest);
        const QuestState after = State(c.after);
        const ItemId gift = Item(c.gift);
        const int heldBefore = Items::ActorInventory::CountItems(*player, gift);
        const float fameBefore = fame->GetCurrentLevelOfFame(pia->Id());
        const std::optional<ItemId> painting = c.paysForAPainting ? std::optional(Paint()) : std::nullopt;
        quests->SetQuestState(quest, State(c.before));

        Tell(c.script, c.event);
        std::vector<int> brokenFrames;
        int frames = 0;
        for (bool isChosen = !painting; frames < 3000 && tracker->IsInConversation(player->Id()); ++frames) {
            Step();
            isChosen = isChosen || ChooseFromTheBag();
            const int given = Items::ActorInventory::CountItems(*player, gift) - heldBefore;
            const bool isFamed = fame->GetCurrentLevelOfFame(pia->Id()) > fameBefore;
            const bool isHandedOver = painting && Items::ActorInventory::CountItems(*player, *painting) == 0;
            const bool isOn = quests->HasQuestStateBeenAchieved(quest, after);
            if ((given != 0 && given != c.count) || (given > 0) != isOn || (c.isFamed && isFamed != isOn) ||
                (painting && isHandedOver != isOn))
                brokenFrames.push_back(frames);
        }
        EXPECT_THAT(brokenFrames, testing::IsEmpty()) << "a save in these frames holds a part of the step";
        Shown();
        EXPECT_LT(frames, 3000) << "the conversation ends";
        EXPECT_EQ(Items::ActorInventory::CountItems(*player, gift) - heldBefore, c.count);
        EXPECT_TRUE(quests->HasQuestStateBeenAchieved(quest, after));
    }
}

// A career that a window closed at the wrong moment once left with the key or the rosette in the bag, but with the
// story not moved on, hears the scene again: the story moves on, the fame comes, and the bag keeps the one it has.
TEST_F(Gifts, ACareerSavedWithAGiftButNotItsStepTakesTheStepAndKeepsTheOneGift) {
    const struct {
        const char* script;
        const char* event;
        const char* quest;
        const char* before;
        const char* after;
        const char* gift;
        bool isFamed;
    } cases[] = {
        {"quests/Studio/Script", "key", "quests/Studio/Quest", "quests/States/Offered",
         "quests/States/Active", "items/Tokens/Key", false},
        {"quests/Review/Script", "review", "quests/Review/Quest", "quests/States/Ready", "quests/States/Done",
         "items/Tokens/Rosette", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        const QuestId quest = Quest(c.quest);
        const ItemId gift = Item(c.gift);
        quests->SetQuestState(quest, State(c.before));
        Items::ActorInventory::GiveItems(*player, gift, 1);
        const float fameBefore = fame->GetCurrentLevelOfFame(pia->Id());

        Tell(c.script, c.event);
        for (int frames = 0; frames < 3000 && tracker->IsInConversation(player->Id()); ++frames)
            Step();
        Shown();
        EXPECT_EQ(quests->GetQuestState(quest), State(c.after));
        EXPECT_EQ(Items::ActorInventory::CountItems(*player, gift), 1);
        EXPECT_EQ(fame->GetCurrentLevelOfFame(pia->Id()) > fameBefore, c.isFamed);
    }
}

} // namespace
} // namespace Marovane::Conversations
