#include "game/venue/saving/MonoAutoSaver.h"

#include "engine/base/Global.h"
#include "engine/base/Random.h"
#include "game/contracts/quests/IQuestTracker.h"
#include "game/screens/notices/SavingFeedbackUI.h"
#include "game/venue/Venue.h"

namespace Marovane::VenueFlow {

namespace {

/// The saving note shown last, which the next one takes the corner from.
struct LatestSavingNote {
    std::weak_ptr<UI::SavingFeedbackUI> indicator;
};

/// In game time, as every delay of the career is.
Routine FollowSave(std::shared_ptr<UI::SavingFeedbackUI> indicator, AsyncOperationPtr<> save,
                   float longestWait) {
    constexpr float timeToReadFailure = 6.0f;
    constexpr float timeToFade = 3.0f;

    const Stopwatch shown = Stopwatch::Create();
    const float shortestWait = Random::Shared().Range(1.5f, 2.5f);
    while ((shown.Elapsed() < shortestWait || save->KeepWaiting()) && shown.Elapsed() < longestWait)
        co_await NextFrame{};

    if (!save->KeepWaiting() && !save->Result().IsValid()) {
        indicator->Data().hasFailed = true;
        indicator->Data().failure = static_cast<int>(UI::WriteFailureOf(save->Result().ResultCode()));
        co_await WaitSeconds{timeToReadFailure};
    }

    indicator->Data().isShowing = false;
    co_await WaitSeconds{timeToFade};
    indicator->Dispose();
}

} // namespace

void ShowSavingFeedback(AsyncOperationPtr<> save, float longestWait) {
    // The notes share a corner: an earlier one fades as the next comes, and its save goes on. Saves are written in
    // turn, so the newer note also waits for the earlier save.
    std::weak_ptr<UI::SavingFeedbackUI>& latest = Global<LatestSavingNote>().indicator;
    if (const auto earlier = latest.lock())
        earlier->Data().isShowing = false;

    const auto indicator = std::make_shared<UI::SavingFeedbackUI>();
    latest = indicator;
    indicator->DontDestroyOnLoad();
    indicator->Data().isShowing = true;
    indicator->Show();
    indicator->GetCanvas().StartCoroutine(FollowSave(indicator, std::move(save), longestWait));
}

void MonoAutoSaver::Describe(TypeBuilder<MonoAutoSaver>& type) {
    type.Field("interval", &MonoAutoSaver::interval);
}

void MonoAutoSaver::PopBlocker() {
    if (blockers == 0)
        Log::Warning("An autosave blocker was popped that nobody had pushed");
    else if (--blockers == 0)
        countdown = Stopwatch::Create();
}

void MonoAutoSaver::ClearBlockers() {
    if (std::exchange(blockers, 0) > 0)
        countdown = Stopwatch::Create();
}

void MonoAutoSaver::OnEnable() {
    InjectBehaviour::OnEnable();
    Inject::Get<IQuestChangeBroadcaster>()->onQuestStateChanged.Add(this,
                                                                    &MonoAutoSaver::OnQuestStateChanged);
}

void MonoAutoSaver::OnDisable() {
    Inject::Get<IQuestChangeBroadcaster>()->onQuestStateChanged.Remove(this,
                                                                       &MonoAutoSaver::OnQuestStateChanged);
    InjectBehaviour::OnDisable();
}

void MonoAutoSaver::OnUpdate() {
    if (blockers > 0 || !countdown || countdown->Elapsed() <= interval)
        return;

    countdown.reset();
    ShowSavingFeedback(Venue::SaveGame());
}

} // namespace Marovane::VenueFlow
