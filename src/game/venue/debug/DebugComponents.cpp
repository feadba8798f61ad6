/*
 * Holds three separate scene components: a frame rate display, a logger for one quest, and direct
 * calls to save and load. The display measures the time between refreshes, the logger listens to
 * quest broadcasts from OnStart onwards, and the save calls pass data between the marshaller and
 * the save files.
 */
#include "game/venue/debug/DebugComponents.h"

#include "framework/services/settings/Settings.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/core/injection/Inject.h"
#include "game/saving/Marshaller.h"
#include "game/saving/SaveFile.h"

namespace Marovane::VenueFlow {

using namespace Saving;

void FPSCounting::Describe(TypeBuilder<FPSCounting>& type) {
    // OnUpdate takes the frame count modulo this value, so the lower bound of 1 keeps out a
    // division by zero.
    type.Field("refreshRate", &FPSCounting::refreshRate).Range(1, 10'000);
}

void FPSCounting::OnEnable() {
    if (!Settings::ShowStats)
        return;

    fpsUi.emplace().Show();
    stopwatch.Reset();
}

void FPSCounting::OnUpdate() {
    constexpr float tooFastToMeasure = 600.0f;

    // An empty fpsUi doubles as the off state: OnEnable fills it only when ShowStats is on, and
    // OnDisable clears it.
    if (!fpsUi || Time::FrameCount() % refreshRate != 0)
        return;

    const float elapsed = stopwatch.Elapsed();
    // With refreshRate at 30, half a second between refreshes gives 60. An elapsed time of zero
    // shows 600 instead of dividing by it.
    fpsUi->Data().fps = elapsed > 0.0f ? static_cast<float>(refreshRate) / elapsed : tooFastToMeasure;
    stopwatch.Reset();
}

void QuestDisplay::Describe(TypeBuilder<QuestDisplay>& type) {
    type.Field("questToTrack", &QuestDisplay::questToTrack);
    type.Method("QuestStateText", &QuestDisplay::QuestStateText);
}

std::string QuestDisplay::QuestStateText() const {
    // The tracker is not asked before OnStart has run, so an early call gets the placeholder text.
    if (!isStarted || !questToTrack)
        return "N/A";
    return Inject::Get<IQuestTracker>()->GetQuestState(questToTrack->Id()).ToString();
}

void QuestDisplay::OnStart() {
    isStarted = true;
    Inject::Get<IQuestChangeBroadcaster>()->onQuestStateChanged.Add(this, &QuestDisplay::Report);
}

void QuestDisplay::Report(QuestId quest, QuestState state) {
    if (questToTrack && questToTrack->Id() == quest)
        Log::Info("{} changed to {}", questToTrack->Name(), state.ToString());
}

void TmpSaveLoad::Describe(TypeBuilder<TmpSaveLoad>& type) {
    type.Method("SaveTest", &TmpSaveLoad::SaveTest);
    type.Method("LoadTest", &TmpSaveLoad::LoadTest);
}

void TmpSaveLoad::SaveTest() {
    const auto saved = Marshaller::Save();
    const std::vector<SaveFileHandle> slots = SaveFile::ListSlots().ValueOrDefault();

    // Writes only over a slot that is already listed; with an empty list nothing is saved and
    // nothing is logged.
    if (saved.IsValid() && !slots.empty())
        SaveFile::Save(slots.front(), saved.Data());
}

Routine TmpSaveLoad::Load() {
    const auto reading = SaveFile::Load({});
    co_await reading;

    if (reading->Result().IsValid())
        Marshaller::Load(*reading->Result().Data());
    else
        Log::Error("{}", ToString(reading->Result().ResultCode()));
}

} // namespace Marovane::VenueFlow
