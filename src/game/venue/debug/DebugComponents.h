#pragma once

#include "game/contracts/quests/QuestDefinitions.h"
#include "game/core/timing/Stopwatch.h"
#include "game/screens/notices/FPSCounterUI.h"

// Aids for whoever works on the game, to be dropped into a scene.
namespace Marovane::VenueFlow {

/// Shows the frame rate, if the setting ShowStats is on when it is enabled.
class FPSCounting final : public Component {
public:
    static void Describe(TypeBuilder<FPSCounting>& type);

protected:
    void OnEnable() override;
    void OnDisable() override { fpsUi.reset(); }

private:
    void OnUpdate() override;

    int refreshRate = 1; ///< Frames in one measurement.
    std::optional<UI::FPSCounterUI> fpsUi;
    UnscaledStopwatch stopwatch;
};

/// Logs each change of one quest.
class QuestDisplay final : public Component {
public:
    static void Describe(TypeBuilder<QuestDisplay>& type);

    std::string QuestStateText() const;

protected:
    void OnStart() override;

private:
    void Report(QuestId quest, QuestState state);

    Ref<QuestIdDefinition> questToTrack;
    bool isStarted = false;
};

/// Saves to the first slot, or loads it into the open scene, without the venue.
class TmpSaveLoad final : public Component {
public:
    static void Describe(TypeBuilder<TmpSaveLoad>& type);

    void SaveTest();
    void LoadTest() { StartCoroutine(Load()); }

private:
    static Routine Load();
};

} // namespace Marovane::VenueFlow
