/*
 * Builds one PaintingRunner per usable mode when the component starts, then carries a sitting
 * through the one that Begin picks: OnUpdate steps it, Finish ends it, and onFinish reports the
 * outcome. The confirm and exit delegates given to the runners lead back to Finish, so a state can
 * end the very sitting that is stepping it. currentRunner borrows from the runners map and stays
 * set after a sitting, so IsPainting, not the pointer, tells whether one is under way.
 */
#include "game/easel/runner/MonoEaselPaintingRunner.h"

#include "engine/base/Time.h"
#include "engine/os/Application.h"
#include "engine/scene/data/TypeBuilder.h"
#include "game/easel/states/PaintingMusicState.h"
#include "game/screens/gallery/FeedScreens.h"

namespace Marovane::Easel {

namespace {

/// While the player paints, bids wait behind a small button instead of covering the tools.
void FoldGalleryFeed(bool isFolded) {
    if (UI::PaintingBidUI* feed = UI::PaintingBidUI::Instance())
        feed->Data().isMinimizedMode = isFolded;
}

} // namespace

void MonoEaselPaintingRunner::Describe(TypeBuilder<MonoEaselPaintingRunner>& type) {
    type.Field("mappedBrushes", &MonoEaselPaintingRunner::mappedBrushes).Required();
    type.Field("paletteCollection", &MonoEaselPaintingRunner::paletteCollection).Required();
    type.Field("musicConfig", &MonoEaselPaintingRunner::musicConfig).Required();
    type.Field("paintingModes", &MonoEaselPaintingRunner::paintingModes);
}

void MonoEaselPaintingRunner::OnStart() {
    BuildRunners();

    // Strokes reach their painting only when a sitting ends, so one must end before the last save.
    Application::OnQuitting().Add(this, &MonoEaselPaintingRunner::Leave);
}

void MonoEaselPaintingRunner::BuildRunners() {
    PaintingRunnerSettings settings;
    settings.palettes.assign(paletteCollection->Palettes().begin(), paletteCollection->Palettes().end());
    settings.mappedBrushes = mappedBrushes;
    settings.musicConfig = musicConfig;
    settings.onConfirm = {this, &MonoEaselPaintingRunner::Confirm};
    settings.onExit = {this, &MonoEaselPaintingRunner::Leave};
    for (const auto& mapped : mappedBrushes->mappedBrushes)
        settings.brushes.push_back(mapped.brush);

    for (const Ref<PaintingMode>& mode : paintingModes) {
        // An entry without a definition or a config is skipped, and of two entries with the same
        // id the later one stays.
        if (mode && mode->definition && mode->runnerConfig)
            runners[mode->definition->Id()] = mode->runnerConfig->Create(settings);
    }
}

void MonoEaselPaintingRunner::Begin(IActor& author, IActor& easel, PaintingModeId mode) {
    const auto found = runners.find(mode);
    currentRunner = found == runners.end() ? nullptr : found->second.get();

    if (currentRunner)
        currentRunner->Begin(author, easel);
    else
        onFinish.Raise(false);

    // Asked again after Begin, because a state may have ended the sitting while it was being
    // entered.
    FoldGalleryFeed(currentRunner && currentRunner->IsPainting());
}

void MonoEaselPaintingRunner::OnUpdate() {
    if (currentRunner)
        currentRunner->Update(Time::Delta());
}

void MonoEaselPaintingRunner::Finish(bool wantsTake) {
    // A repeated call, or quitting while nobody paints, stops here, so listeners hear nothing
    // twice.
    if (!currentRunner || !currentRunner->IsPainting())
        return;

    // The runner ends first, so the painting is stored by the time onFinish is raised.
    currentRunner->End();
    FoldGalleryFeed(false);
    onFinish.Raise(wantsTake);
}

void MonoEaselPaintingRunner::OnDestroy() {
    for (const auto& [mode, runner] : runners)
        runner->Destroy();

    // Cleared before the map frees the runner it points at.
    currentRunner = nullptr;
    runners.clear();
}

} // namespace Marovane::Easel
