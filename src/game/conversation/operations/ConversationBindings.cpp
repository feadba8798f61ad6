/*
 * Registers what script graphs can call on conversations, on command assets and on the easel
 * dialog. BindConversations runs three groups in turn, and each group adds its type before the
 * members that work with it. Several members share a name, such as Execute or StartConversation,
 * and differ only in their parameters. The shorter forms fill in a null conversant, a default
 * ItemId or a default EmotionId and then forward to the full form, so the behaviour itself stays
 * in the config classes.
 */
#include "game/conversation/operations/ConversationBindings.h"

#include "engine/graphs/GraphBindings.h"
#include "game/contracts/quests/IFameTracker.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/contracts/view/IViewport.h"
#include "game/conversation/commands/EaselPaintingDialogConfig.h"
#include "game/conversation/commands/MotorCommandments.h"
#include "game/conversation/commands/SpeakingCommands.h"
#include "game/conversation/running/ManualConversation.h"

namespace Marovane::UVS {
namespace {

using namespace Conversations;

using Talk = std::shared_ptr<IConversation>;

// Wraps the config's own method so that a graph gets the conversation and a flag it can branch on.
// `started` is false exactly when the returned pointer is null. A null conversant is passed on as
// it is.
Talk StartConversation(const StartConversationConfig& config, IActor& speaker, IActor* conversant,
                       bool& started) {
    Talk conversation = config.StartConversation(speaker, conversant);
    started = conversation != nullptr;
    return conversation;
}

void BindConversation(GraphBindings& bindings) {
    bindings.AddType<IConversation>();
    bindings.AddMember("Begin", &IConversation::Begin);
    bindings.AddMember("Finish", &IConversation::Finish);
    bindings.AddMember("IsFinished", &IConversation::IsFinished);
    bindings.AddMember("Speaker", &IConversation::Speaker);
    bindings.AddMember("Conversant", &IConversation::Conversant);
    bindings.AddMember("Viewport", &IConversation::Viewport);
    bindings.AddMember("Quests", &IConversation::Quests);
    bindings.AddMember("Fame", &IConversation::Fame);

    // These belong to the quest and fame trackers, not to the conversation. A graph reaches the
    // quest tracker through the Quests member above.
    bindings.AddMember("GetQuestState", &IQuestTracker::GetQuestState);
    bindings.AddMember("HasQuestStateBeenAchieved", &IQuestTracker::HasQuestStateBeenAchieved);
    bindings.AddMember("GetCurrentLevelOfFame", &IFameTracker::GetCurrentLevelOfFame);

    bindings.AddMember("StartConversation", StartConversation);
    // The form for a speaker without a conversant. It goes through the function above, so
    // `started` keeps the same meaning in both.
    bindings.AddMember("StartConversation",
                       [](const StartConversationConfig& config, IActor& speaker, bool& started) {
                           return StartConversation(config, speaker, nullptr, started);
                       });
}

/// Binds Execute with an emotion's id, with its asset, and without any.
template<class Config, class... Arguments>
void BindSpeakingCommand(GraphBindings& bindings) {
    // The member itself takes the emotion's id as its last argument. `Arguments` has to list, in
    // order, what Execute takes between the conversation and that emotion, or the two lambdas
    // below cannot forward to it.
    bindings.AddMember("Execute", &Config::Execute);
    bindings.AddMember(
        "Execute", [](const Config& config, Talk talk, Arguments... arguments, const EmotionEntry* emotion) {
            return config.Execute(talk, arguments..., IdOf(emotion));
        });
    bindings.AddMember("Execute", [](const Config& config, Talk talk, Arguments... arguments) {
        return config.Execute(talk, arguments..., EmotionId());
    });
}

void BindCommands(GraphBindings& bindings) {
    bindings.AddClass<CommandmentYieldInstruction, YieldInstruction>();
    bindings.AddMember("IsSuccess", &CommandmentYieldInstruction::IsSuccess);
    bindings.AddMember("IsFailure", &CommandmentYieldInstruction::IsFailure);
    bindings.AddMember("IsTimeout", &CommandmentYieldInstruction::IsTimeout);
    bindings.AddMember("Abort", &CommandmentYieldInstruction::Abort);

    BindSpeakingCommand<BarkCommandConfig, std::string>(bindings);
    BindSpeakingCommand<CommentCommandConfig, std::string, ItemId>(bindings);
    // This makes three forms of Execute that take the painting first. The three lambdas below
    // repeat them without the painting, so a bid can be called in six ways.
    BindSpeakingCommand<BidCommandConfig, ItemId, std::string, int>(bindings);

    // A bid need not name its painting.
    bindings.AddMember("Execute", [](const BidCommandConfig& config, Talk talk, std::string feedback,
                                     int amount, EmotionId emotion) {
        // A default ItemId takes the painting's place, and the remaining arguments keep their
        // order.
        return config.Execute(talk, ItemId(), feedback, amount, emotion);
    });
    bindings.AddMember("Execute", [](const BidCommandConfig& config, Talk talk, std::string feedback,
                                     int amount, const EmotionEntry* emotion) {
        return config.Execute(talk, ItemId(), feedback, amount, IdOf(emotion));
    });
    bindings.AddMember("Execute",
                       [](const BidCommandConfig& config, Talk talk, std::string feedback, int amount) {
                           // The shortest form defaults both the painting at the front and the
                           // emotion at the end.
                           return config.Execute(talk, ItemId(), feedback, amount, EmotionId());
                       });

    bindings.AddMember("Execute", &DisplayEmotionCommandmentConfig::Execute);
    bindings.AddMember("Execute", &LookAtCommandmentConfig::Execute);
    bindings.AddMember("Execute", &MoveCommandmentConfig::Execute);
}

void BindEasel(GraphBindings& bindings) {
    bindings.AddClass<EaselPaintingDialogYieldInstruction, YieldInstruction>();
    bindings.AddMember("FinishedPainting", &EaselPaintingDialogYieldInstruction::FinishedPainting);
    bindings.AddMember("AbortedPainting", &EaselPaintingDialogYieldInstruction::AbortedPainting);

    bindings.AddMember("Run", &EaselPaintingDialogConfig::Run);
    // Accepts a viewport as well and does not use it, so both forms run the same dialog for the
    // same painter and easel.
    bindings.AddMember("Run", [](const EaselPaintingDialogConfig& config, IActor& painter, IActor& easel,
                                 IViewport*) { return config.Run(painter, easel); });
}

} // namespace

void BindConversations(GraphBindings& bindings) {
    BindConversation(bindings);
    BindCommands(bindings);
    BindEasel(bindings);
}

} // namespace Marovane::UVS
