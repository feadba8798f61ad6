#pragma once

#include "framework/services/results/AsyncOperation.h"
#include "game/contracts/quests/QuestId.h"
#include "game/contracts/saving/IAutoSaver.h"
#include "game/core/injection/InjectBehaviour.h"
#include "game/core/timing/Stopwatch.h"

namespace Marovane::VenueFlow {

/// How long the autosave's note may last: it goes after this even when its save never ends.
inline constexpr float autosaveNoteLimit = 20.0f;

/// Shows the saving indicator while a save runs, for at least a moment and at most `longestWait` seconds of game
/// time, and says so if it fails. It outlives the scene. A note that must last as long as its operation, however
/// long that is, takes an infinite `longestWait`; its operation must then end, whatever becomes of its caller.
void ShowSavingFeedback(AsyncOperationPtr<> save, float longestWait = autosaveNoteLimit);

/// Saves once, a while after the latest change of a quest or the end of the last blocker.
class MonoAutoSaver final : public InjectBehaviour, public IAutoSaver {
public:
    float interval = 60.0f; ///< In seconds.

    static void Describe(TypeBuilder<MonoAutoSaver>& type);

    void PushBlocker() override { ++blockers; }
    void PopBlocker() override;
    void ClearBlockers() override;

protected:
    void DefineInject(IInjectionDefiner& definer) override { definer.DefineAs<IAutoSaver>(this); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void OnQuestStateChanged(QuestId, QuestState) { countdown = Stopwatch::Create(); }

    std::optional<Stopwatch> countdown;
    unsigned blockers = 0;
};

} // namespace Marovane::VenueFlow
