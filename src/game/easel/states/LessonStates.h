/*
 * Finishes a quest when one of the painter's settings changes and paint follows. The state watches
 * a single getter of PaintingState, given as a template argument, and remembers the last value and
 * whether it ever changed for as long as the object lives.
 */
#pragma once

#include "game/contracts/input/IPaintingInput.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/core/fsm/IFSMState.h"
#include "game/core/injection/Inject.h"
#include "game/easel/runner/PaintingState.h"

namespace Marovane::Easel {

/// A quest that is finished at the easel.
struct PaintQuest {
    QuestId quest;
    QuestState finished;

    // Asks for this exact state, not for one at least as far along.
    bool IsFinished() const { return Inject::Get<IQuestTracker>()->GetQuestState(quest) == finished; }

    void Finish() const {
        if (!IsFinished())
            Inject::Get<IQuestTracker>()->SetQuestState(quest, finished);
    }
};

/// Finishes its quest once the player has changed a setting and then painted, be it in a later sitting.
template<class Setting, Setting (PaintingState::*Read)() const>
class ChangeAndPaintQuestState final : public IFSMState {
public:
    ChangeAndPaintQuestState(const PaintingState& data, PaintQuest quest) : data(data), quest(quest) {}

    void Update(float) override {
        const Setting setting = (data.*Read)();
        // The first Update has nothing to compare with and only saves. Sizes 0.2, 0.2, 0.35 count
        // as a change on the third, and going back to 0.2 does not undo it.
        hasChanged = hasChanged || (saved && !IsSame(*saved, setting));
        saved = setting;

        if (hasChanged && Inject::Get<IPaintingInput>()->IsInteract() && data.IsBrushOnCanvas())
            quest.Finish();
    }

private:
    // Brush sizes are compared with a tolerance, colours by plain equality.
    static bool IsSame(float first, float second) { return Approximately(first, second); }
    static bool IsSame(const BlitColor& first, const BlitColor& second) { return first == second; }

    const PaintingState& data;
    PaintQuest quest;
    std::optional<Setting> saved;
    bool hasChanged = false;
};

using BrushColorQuestState = ChangeAndPaintQuestState<BlitColor, &PaintingState::Color>;
using BrushSizeQuestState = ChangeAndPaintQuestState<float, &PaintingState::BrushSize>;

} // namespace Marovane::Easel
