#include "game/dialogue/prompts/PleaseRateSequence.h"

#include "engine/base/Product.h"
#include "engine/scene/Scenes.h"
#include "game/contracts/actors/IActor.h"
#include "game/contracts/actors/IActorDictionary.h"
#include "game/contracts/conversation/IActorConversationTracker.h"
#include "game/contracts/venue/LeavingCareer.h"
#include "game/core/injection/Inject.h"
#include "game/dialogue/feed/FeedEntries.h"
#include "game/saving/SaveFile.h"

#include <optional>

namespace Marovane::Dialogue {

namespace {

constexpr std::chrono::days quietPeriod{4};
constexpr float secondsToLinger = 1.0f;

/// The card, which waits for as long as the player likes.
class PleaseRateFeedInstance final : public FeedEntry {
public:
    PleaseRateFeedInstance(UI::BidUI& ui, UI::PaintingBidUI& feed)
        : FeedEntry(ui, ui.Data(), feed, ui.Data().portrait) {
        ui.Data().onAccept.Add(this, &PleaseRateFeedInstance::Accept);
        ui.Data().onReject.Add(this, &PleaseRateFeedInstance::Reject);
    }

    /// Takes the card out of the feed unanswered.
    void Withdraw() { isExpired = true; }

private:
    void Tick(float) override {}
    void Reject() { isExpired = true; }

    void Accept() {
        if (std::exchange(isExpired, true))
            return;

        // No store answers such an address here, so it is only logged.
        Log::Info("Opening market://details?id={}", Product::identifier);
        Log::Info("OpenURL!");
    }
};

/// Ends a conversation however the routine that holds it ends.
struct ConversationHold {
    std::shared_ptr<IConversation> conversation;

    ~ConversationHold() {
        if (conversation && !Scenes::IsUnloading())
            conversation->Finish();
    }
};

/// A turn to ask, taken from the quiet period that it starts.
struct Turn {
    Saving::UtcTime takenAt;
    Saving::UtcTime previous; ///< When the last turn before it was taken.
};

/// Answers whether it is time to ask, and then starts the next quiet period.
std::optional<Turn> ClaimTurnToAsk() {
    const auto read = Saving::SaveFile::GetGlobalData();
    const auto now = std::chrono::floor<Saving::UtcTime::duration>(Time::UtcNow());
    if (!read.IsValid() || read.Data().lastPleaseRatePopup >= now - quietPeriod)
        return std::nullopt;

    Saving::SaveFileGlobalData data = read.Data();
    const Turn turn{.takenAt = now, .previous = data.lastPleaseRatePopup};
    data.lastPleaseRatePopup = now;
    Saving::SaveFile::StoreGlobalData(data);
    return turn;
}

/// Ends the quiet period that the turn began, unless another turn has been taken since.
void GiveBack(const Turn& turn) {
    const auto read = Saving::SaveFile::GetGlobalData();
    if (!read.IsValid() || read.Data().lastPleaseRatePopup != turn.takenAt)
        return;

    Saving::SaveFileGlobalData data = read.Data();
    data.lastPleaseRatePopup = turn.previous;
    Saving::SaveFile::StoreGlobalData(data);
}

} // namespace

void PleaseRateSequence::Describe(TypeBuilder<PleaseRateSequence>& type) {
    using Self = PleaseRateSequence;
    type.Field("pleaseRateConversation", &Self::pleaseRateConversation).Required();
    type.Field("conversationConfig", &Self::conversationConfig).Required();
    type.Field("mainCharacter", &Self::mainCharacter).Required();
    type.Field("bidCanvas", &Self::bidCanvas).Required();
    type.Field("hasShown", &Self::hasShown);
    type.Method("Run2", &Self::Run2);
}

void PleaseRateSequence::Run() {
    if (auto* instance = Scenes::FindComponent<PleaseRateSequence>())
        instance->Run2();
}

void PleaseRateSequence::Run2() {
    StartCoroutine(Ask());
}

Routine PleaseRateSequence::Ask() {
    // A player who has chosen to leave is not asked on the way out, and keeps the turn for a later sale.
    const Handle<IActor> speaker = Inject::Get<IActorDictionary>()->FindActor(mainCharacter->Id());
    if (hasShown || LeavingCareer::IsUnderway() || !speaker || !UI::PaintingBidUI::Instance())
        co_return;
    const std::optional<Turn> turn = ClaimTurnToAsk();
    if (!turn)
        co_return;

    const auto tracker = Inject::Get<IActorConversationTracker>();
    while (speaker && !LeavingCareer::IsUnderway() &&
           !tracker->CanStartConversation(*pleaseRateConversation, speaker->Id(), {}))
        co_await NextFrame{};

    const Handle<UI::PaintingBidUI> feed = UI::PaintingBidUI::Instance();
    if (!speaker || !feed)
        co_return;

    if (!LeavingCareer::IsUnderway()) {
        const ConversationHold hold{conversationConfig->StartConversation(*speaker)};
        if (!hold.conversation)
            co_return;

        UI::BidUI screen(*bidCanvas);
        const auto card = std::make_shared<PleaseRateFeedInstance>(screen, *feed);
        feed->Data().enqueueFeedItem.Set(card);

        while (feed && !card->IsExpired() && !LeavingCareer::IsUnderway())
            co_await NextFrame{};

        if (!LeavingCareer::IsUnderway()) {
            co_await WaitSeconds{secondsToLinger};
            co_return;
        }
        card->Withdraw();
    }

    // The card went unanswered for the leaving. Should the leaving fail, the player stays in the career, and the
    // turn is theirs again for a later sale; a leaving that reaches the title ends this routine with its scene.
    while (LeavingCareer::IsUnderway())
        co_await NextFrame{};
    GiveBack(*turn);
}

} // namespace Marovane::Dialogue
