/*
 * Offers graphs a flat set of named functions over the game's injected services, from art
 * evaluation and conversations to quests, homes and items. Services are looked up inside the
 * calls, so the binding functions themselves need none of them. Several functions share a name and
 * differ only in their parameters. Art evaluation has the longest path: both Evaluate overloads go
 * through VerdictOf, and the resulting Verdict is then spread over the graph's output parameters.
 */
#include "game/conversation/operations/ServiceOperations.h"

#include "engine/base/Random.h"
#include "engine/graphs/GraphBindings.h"
#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/avatars/IPlayerAvatarSelection.h"
#include "game/contracts/conversation/IActorConversationTracker.h"
#include "game/contracts/conversation/IActorFeedbackGenerator.h"
#include "game/contracts/conversation/IDialogueOptionSelector.h"
#include "game/contracts/gallery/GalleryTokens.h"
#include "game/contracts/gallery/IArtEvaluator.h"
#include "game/contracts/interaction/IInteractable.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/contracts/quests/IFameTracker.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/ui/IHUD.h"
#include "game/contracts/world/IActorHomeTracker.h"
#include "game/contracts/world/IGameTime.h"
#include "game/conversation/running/ActorConversation.h"
#include "game/conversation/running/Speech.h"
#include "game/core/injection/Inject.h"

namespace Marovane::UVS {
namespace {

// Shared by actors and quests. The judge is an ActorId or a QuestId and is passed on to
// GetFeedback, while the two results only need to have the same three fields that are read here.
template<class Judge, class Result>
ArtEvaluation::Verdict VerdictOf(Judge judge, const Result& result, int askPrice) {
    // Returns the defaults of Verdict: not able, no match, a price of 0 and MissingFeedbackString
    // as the text. The graph therefore still gets something to show, and the feedback generator is
    // not asked.
    if (!result.isSuccessfulEvaluation)
        return {};

    const FeedbackData line =
        Inject::Get<IActorFeedbackGenerator>()->GetFeedback(judge, result.feedbackCandidates);
    // The values follow the order of the fields in Verdict. Swapping the two leading flags there
    // would still compile and would silently exchange their meaning here.
    return {true, result.matchesPreferences, askPrice, line.content.Value(), line.emotion};
}

// Gives a graph each part of the verdict as an output of its own. Every output is written even
// when the evaluation failed, so nothing from an earlier call remains; a failure yields false,
// false and 0.
void EvaluateAsActor(ActorId actor, ItemId itemId, bool& ableToEvaluate, bool& willBuy, int& askPrice,
                     std::string& feedback, EmotionId& emotion) {
    const ArtEvaluation::Verdict verdict = ArtEvaluation::Evaluate(actor, itemId);
    ableToEvaluate = verdict.ableToEvaluate;
    willBuy = verdict.matchesPreferences;
    askPrice = verdict.askPrice;
    feedback = verdict.feedback;
    emotion = verdict.emotion;
}

// The counterpart for quests. It leaves the price out, because a quest's verdict holds 0 there.
void EvaluateForQuest(QuestId quest, ItemId itemId, bool& ableToEvaluate, bool& meetsCriteria,
                      std::string& feedback, EmotionId& emotion) {
    const ArtEvaluation::Verdict verdict = ArtEvaluation::Evaluate(quest, itemId);
    ableToEvaluate = verdict.ableToEvaluate;
    meetsCriteria = verdict.matchesPreferences;
    feedback = verdict.feedback;
    emotion = verdict.emotion;
}

void BindArtEvaluation(GraphBindings& bindings) {
    bindings.AddFunction("ArtEvaluation.IsActorInterestedInEvaluating", [](ActorId actor, ItemId item) {
        return Inject::Get<IArtEvaluator>()->IsActorInterestedInEvaluating(actor, item);
    });

    // Four functions go by this name. They begin with an actor or a quest, and each comes with and
    // without the emotion as its last output.
    bindings.AddFunction("ArtEvaluation.Evaluate", EvaluateAsActor);
    bindings.AddFunction("ArtEvaluation.Evaluate", EvaluateForQuest);
    bindings.AddFunction("ArtEvaluation.Evaluate", [](ActorId actor, ItemId item, bool& isAble, bool& willBuy,
                                                      int& askPrice, std::string& feedback) {
        // The shared function needs somewhere to write the emotion, which this form does not pass
        // to the graph.
        EmotionId dropped;
        EvaluateAsActor(actor, item, isAble, willBuy, askPrice, feedback, dropped);
    });
    bindings.AddFunction("ArtEvaluation.Evaluate", [](QuestId quest, ItemId item, bool& isAble,
                                                      bool& meetsCriteria, std::string& feedback) {
        EmotionId dropped;
        EvaluateForQuest(quest, item, isAble, meetsCriteria, feedback, dropped);
    });
}

// The window's method is a template argument, so every instantiation is an ordinary function that
// can be bound directly. It does nothing if no window is found for the conversant.
template<void (IDialogueInstance::*Operation)()>
void OnConversantsWindow(IConversation& conversation) {
    if (const auto window = Conversations::TakeWindow(conversation, conversation.Conversant()))
        std::invoke(Operation, *window);
}

// Collects what the selector finds eligible for this conversant and picks one entry at random. If
// there is none, the outputs get the content and emotion of an empty Blurb instead of keeping
// their old values.
void GetEligbleConversantBlurbs(IConversation& conversation, std::string& content,
                                Ref<EmotionEntry>& emotion) {
    std::vector<Blurb> blurbs;
    Inject::Get<IDialogueOptionSelector>()->GetEligbleBlurbs(
        conversation, Conversations::IdOf(conversation.Conversant()), blurbs);

    // The empty list is handled first, since it has no element to index. With three blurbs the
    // call is Range(0, 3).
    const Blurb picked =
        blurbs.empty() ? Blurb() : blurbs[Random::Shared().Range(0, static_cast<int>(blurbs.size()))];
    content = picked.content.Value();
    emotion = picked.emotion;
}

void BindConversationOperations(GraphBindings& bindings) {
    using Tracker = InjectReference<IActorConversationTracker>;

    // Tracker() creates a new reference in each call, so none is kept from the time of binding.
    bindings.AddFunction("ConverationUtil.IsInConversation",
                         [](IActor& actor) { return Tracker()->IsInConversation(actor.Id()); });
    bindings.AddFunction("ConverationUtil.IsInConversation",
                         [](IActor& actor, const ConversationIdDefinition* id) {
                             // Without an id the answer is false, and the tracker is not asked.
                             return id && Tracker()->IsInConversation(actor.Id(), *id);
                         });
    bindings.AddFunction(
        "ConverationUtil.PushBlocker",
        [](IActor& actor, const ConversationIdDefinition& id) { Tracker()->PushBlocker(id, actor.Id()); });
    // Takes the same actor and id as PushBlocker. In both, the tracker expects the id first, the
    // reverse of the graph's order.
    bindings.AddFunction("ConverationUtil.PopBlocker", [](IActor& actor, const ConversationIdDefinition& id) {
        Tracker()->PopBlocker(id, actor.Id());
    });

    bindings.AddFunction("ConverationUtil.MakeSpace", OnConversantsWindow<&IDialogueInstance::MakeSpace>);
    bindings.AddFunction("ConverationUtil.TakeSpace", OnConversantsWindow<&IDialogueInstance::TakeSpace>);
    bindings.AddFunction("ConverationUtil.Stow", OnConversantsWindow<&IDialogueInstance::Stow>);
    bindings.AddFunction("ConverationUtil.UndoStow", OnConversantsWindow<&IDialogueInstance::UndoStow>);
    bindings.AddFunction("DialogueOptionSelector.GetEligbleConversantBlurbs", GetEligbleConversantBlurbs);
}

// Both assets are required. If either is missing, an error is logged and the quest keeps its
// state, while the graph runs on.
void SetQuestState(const QuestIdDefinition* quest, const QuestStateConfig* state) {
    if (quest && state)
        Inject::Get<IQuestTracker>()->SetQuestState(quest->Id(), state->State());
    else
        Log::Error("Invalid Quest or State");
}

void BindCareerOperations(GraphBindings& bindings) {
    bindings.AddFunction("Questing.SetQuestState", SetQuestState);

    bindings.AddFunction("FameTracker.GetFame", FameTracker::GetFame);
    bindings.AddFunction("FameTracker.IncrementFame", [](IActor& actor, float amount) {
        Inject::Get<IFameTracker>()->IncrementFame(actor.Id(), amount);
    });
    bindings.AddFunction("FameTracker.IncrementAllFame",
                         [](float amount) { Inject::Get<IFameTracker>()->IncrementAllFame(amount); });

    bindings.AddFunction("HUDUtil.ShowMoney", [] { Inject::Get<IHUD>()->ShowMoney(); });
    bindings.AddFunction("HUDUtil.HideMoney", [] { Inject::Get<IHUD>()->HideMoney(); });

    bindings.AddFunction(
        "AvatarSelectionUtil.IsAvatarSelected", [](const IdentityAsset<AvatarSelectionId>* selection) {
            // An unset selection counts as not selected, and the service is then not looked up.
            return selection && Inject::Get<IPlayerAvatarSelection>()->Current() == selection->Id();
        });
}

// Both graph forms pass through here, so the change from the graph's order, actor before phase, to
// the setter's, phase before actor, is made in one place.
void SetHomeForActorAtPhase(ActorId actor, DayCyclePhaseId phase, HomeId home) {
    Inject::Get<IDayPhaseHomeSetter>()->SetHomeForActorAtPhase(phase, actor, home);
}

// Returns shared ownership, which keeps the home alive for the whole expression in which a caller
// queries it.
std::shared_ptr<IActorHome> HomeOf(const IActor& actor) {
    return Inject::Get<IActorHomeTracker>()->GetHome(actor.Id());
}

void BindWorldOperations(GraphBindings& bindings) {
    bindings.AddFunction("GameTime.CurrentPhase", [] { return Inject::Get<IGameTime>()->CurrentPhase(); });
    bindings.AddFunction("GameTime.SkipToNextPhase", [] { Inject::Get<IGameTime>()->SkipToNextPhase(); });

    bindings.AddFunction("Homes.SetHomeForActorAtPhase", SetHomeForActorAtPhase);
    bindings.AddFunction(
        "Homes.SetHomeForActorAtPhase",
        [](const ActorDefinition* actor, const DayCyclePhaseDefinition* phase, const HomeDefinition* home) {
            // One missing asset turns the call into nothing, without the error that SetQuestState
            // logs.
            if (actor && phase && home)
                SetHomeForActorAtPhase(actor->Id(), phase->Id(), home->Id());
        });
    // The point depends on where the actor stands at the moment of the call, so it can change as
    // the actor moves. The rotation below depends on the home alone.
    bindings.AddFunction("Homes.GetActorHomePoint",
                         [](IActor& actor) { return HomeOf(actor)->GetPointInLocation(actor.Position()); });
    bindings.AddFunction("Homes.GetActorHomeRotation",
                         [](IActor& actor) { return HomeOf(actor)->GetLookRotation(); });

    // The position is an argument of its own, so a graph can ask about a place where the actor is
    // not standing yet.
    bindings.AddFunction("GalleryTokenUtil.GetInteractionPoint",
                         [](IGallerySlotAccessToken& token, Vec3 actorPosition) {
                             return Handle(token.Interactable())->CalculateInteractionPoint(actorPosition);
                         });
}

// The return value tells whether the item has painting data at all. That separates a painting with
// a time of 0 from an item that is no painting, for which the output is also 0.
bool GetTimeSpentOnPainting(ItemId itemId, float& timeSpent) {
    const auto painting = Inject::Get<IItemDatabase>()->TryGetPaintingData(itemId);
    timeSpent = painting ? painting->timeSpent : 0.0f;
    return painting.has_value();
}

// Turns a template into an item of its own. Anything else, including an item without painting
// data, comes back unchanged, so a graph can pass any item and has to carry on with the id it gets
// back.
ItemId GeneratePaintingIfTemplate(ItemId item, IActor* /*author*/) {
    const auto painting = Inject::Get<IItemDatabase>()->TryGetPaintingData(item);
    if (!painting || !painting->IsTemplateOnly())
        return item;

    const auto generated = Inject::Get<IItemDatabase>()->GenerateItem<PaintingData>(item);
    // The changes are applied before the new reference is handed to the graph, which may use it at
    // once.
    generated.ApplyChanges();
    return generated.Reference();
}

void BindItemOperations(GraphBindings& bindings) {
    using Catalogue = InjectReference<IItemDatabase>;

    bindings.AddFunction("ItemDatabaseUtil.GetItemPrice",
                         [](ItemId item) { return Catalogue()->GetPlainData(item).BaseCost(); });
    bindings.AddFunction("ItemDatabaseUtil.GetItemName",
                         [](ItemId item) { return Catalogue()->GetPlainData(item).Name().Value(); });
    bindings.AddFunction("ItemDatabaseUtil.GetItemStoreDescription", [](ItemId item) {
        return Catalogue()->GetPlainData(item).StoreDescription().Value();
    });
    bindings.AddFunction("ItemDatabaseUtil.GetTimeSpentOnPainting", GetTimeSpentOnPainting);
    bindings.AddFunction("ItemDatabaseUtil.GeneratePaintingIfTemplate", GeneratePaintingIfTemplate);
}

} // namespace

ArtEvaluation::Verdict ArtEvaluation::Evaluate(ActorId actor, ItemId itemId) {
    const ArtEvaluationResult result = Inject::Get<IArtEvaluator>()->Evaluate(actor, itemId);
    // The bid is rounded up to a whole number: 120.2 becomes 121, and 120.0 stays 120. It is
    // worked out before VerdictOf checks for success, and a failed evaluation discards it.
    return VerdictOf(actor, result, CeilToInt(result.BidPrice()));
}

ArtEvaluation::Verdict ArtEvaluation::Evaluate(QuestId quest, ItemId itemId) {
    // The 0 fills the price field, as a quest judges the painting without bidding for it.
    return VerdictOf(quest, Inject::Get<IArtEvaluator>()->Evaluate(quest, itemId), 0);
}

// Serves C++ callers and is also what graphs call as FameTracker.GetFame, so both read the same
// value.
float FameTracker::GetFame(const IActor& actor) {
    return Inject::Get<IFameTracker>()->GetCurrentLevelOfFame(actor.Id());
}

void BindServiceOperations(GraphBindings& bindings) {
    BindArtEvaluation(bindings);
    BindConversationOperations(bindings);
    BindCareerOperations(bindings);
    BindWorldOperations(bindings);
    BindItemOperations(bindings);
}

} // namespace Marovane::UVS
