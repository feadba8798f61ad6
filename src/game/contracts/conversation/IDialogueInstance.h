#pragma once

#include "engine/base/Math.h"
#include "framework/core/text/Stringable.h"
#include "game/contracts/actors/ActorId.h"
#include "game/contracts/emotion/ActorEmotion.h"
#include "game/contracts/items/ItemId.h"
#include "game/core/timing/ResultYieldInstruction.h"

#include <memory>
#include <vector>

namespace Marovane {

/// One spoken line.
struct DialogueContent {
    Stringable title;
    Stringable content;
    EmotionId emotion;
    bool clickToContinue = false;
};

struct CommentContent {
    Stringable content;
    ItemId reviewedItem;
    EmotionId emotion;
};

struct BidDialogueContent {
    ItemId reviewedItem;
    Stringable comment;
    EmotionId emotion;
    int bid = 0;
};

struct QueryResult {
    bool didSelect = false;
    int selectedOption = 0; ///< An index into the options given.
};

enum class BidQueryResult { Timeout, Accept, Reject };

/// A dialogue window. Each kind serves only some of Speak, Query, Comment and Bid, and throws
/// std::logic_error from the others.
class IDialogueInstance {
public:
    virtual ~IDialogueInstance() = default;

    /// On screen, or still busy.
    virtual bool IsActive() const = 0;

    /// The wait ends when the line has been delivered. Whoever waits calls Update every frame.
    virtual std::shared_ptr<YieldInstruction> Speak(const DialogueContent& content) = 0;
    virtual std::shared_ptr<YieldInstruction> Comment(const CommentContent& content) = 0;
    virtual void Update(float delta) = 0;

    virtual ResultWaitPtr<QueryResult> Query(std::vector<Stringable> options) = 0;
    virtual ResultWaitPtr<BidQueryResult> Bid(const BidDialogueContent& content) = 0;

    /// Its owner takes it, which shows it, and gives it back, which hides it.
    virtual void Take() = 0;
    virtual void Release() = 0;
    virtual void OnOwnerChange(ActorId owner) = 0;

    /// Whom a pooled window serves now. Invalid for one that never changes hands.
    virtual ActorId Owner() const { return {}; }

    virtual void ShowActorMoney(ActorId actor) = 0;
    virtual void HideActorMoney() = 0;

    /// Places a window that lives in the world.
    virtual void SetPositionOrientation(Vec3 position, Quat rotation) = 0;
    virtual void ClearContent() = 0;

    /// Shrinks or moves aside for another window, and comes back.
    virtual void MakeSpace() = 0;
    virtual void TakeSpace() = 0;

    /// Goes away while another window has priority, and comes back.
    virtual void Stow() = 0;
    virtual void UndoStow() = 0;
};

} // namespace Marovane
