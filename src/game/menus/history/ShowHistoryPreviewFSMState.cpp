/*
 * Replays the chosen painting on the preview stage and saves pictures of it. Entering stages a
 * blank copy and builds a replay from the stored inputs; each update draws the stamps that are due
 * and reports progress and the outcome of the latest save to the screen. Leaving drops the replay,
 * clears the stage and switches it off.
 */
#include "game/menus/history/ShowHistoryPreviewFSMState.h"

#include "engine/graphics/Graphics.h"
#include "framework/platform/gallery/ImageGallery.h"
#include "game/contracts/items/IItemDatabase.h"

namespace Marovane::Menus {

// Members are built in the order of their declaration, and the stamper is built on the inputs, so
// the inputs must stay declared first.
ShowHistoryPreviewFSMState::Replay::Replay(const HistoryMenuMode& mode, PaintStreamBytes stream)
    : inputs(std::move(stream), mode.playbackDuration, mode.minPlaybackSpeed),
      stamper(mode.brushConfigs->Brushes(), inputs),
      brush(mode.brushConfigs->Brushes()) {}

void ShowHistoryPreviewFSMState::Enter() {
    // An item without painting data leaves the replay empty. The viewer still opens and can be
    // closed, but Update draws nothing.
    if (const auto painting = Inject::Get<IItemDatabase>()->TryGetPaintingData(book.selectedToPreview)) {
        book.previewRenderer->Enable();
        const PreviewRenderer::PaintTarget target =
            book.previewRenderer->CreatePaintTarget(painting->Reference());
        canvas = target.canvas;
        screen.previewRender = target.preview;
        replay.emplace(book.mode, painting->inputStream);
    }

    screen.canvasViewerIsShowing = true;
    screen.savingIsAvailable = false;
    screen.savingSucceeded = false;
    screen.savingFailed = false;
    screen.paintingLoadProgress = 1.0f;
    screen.paintingLoadProgressSnap.Set();

    screen.onPreviewClose.Add(this, [this] { book.onClosePreview->Set(); });
    screen.onExportImage.Add(this, [this] { SavePicture(); });
    book.onClosePreview->Clear();
}

void ShowHistoryPreviewFSMState::Update(float) {
    if (replay && canvas)
        DrawNextStamps();

    // The outcome is worked out anew in each update, so it stays on the screen until another save
    // replaces it or the state is left.
    const bool hasEnded = latestSave && !latestSave->KeepWaiting();
    screen.savingIsDisabled = false;
    screen.savingSucceeded = hasEnded && latestSave->Result().IsValid();
    screen.savingFailed = hasEnded && !latestSave->Result().IsValid();
    if (screen.savingFailed)
        screen.savingFailure = static_cast<int>(UI::WriteFailureOf(latestSave->Result().ResultCode()));
}

void ShowHistoryPreviewFSMState::DrawNextStamps() {
    // The limit on stamps bounds the work of one frame; what is left over waits for later updates.
    const int drawn = replay->brush.Draw(*canvas, replay->stamper, replay->commands, book.mode.maxStamps);
    Graphics::Execute(replay->commands);
    replay->commands.Clear();

    // The screen's value counts down: a quarter of the way through the replay it is 0.75, and at
    // the end 0.
    screen.paintingLoadProgress = 1.0f - replay->inputs.Progress();
    // The last inputs may be taken in a frame that still draws, so saving waits for a frame that
    // drew nothing with no input left.
    screen.savingIsAvailable = drawn == 0 && !replay->inputs.HasInputsLeft();
}

void ShowHistoryPreviewFSMState::SavePicture() {
    if (!screen.previewRender)
        return;

    // Made from the preview's own description, so the saved picture has the same size and format
    // as the one on the screen.
    const auto picture = std::make_shared<RenderTexture>(screen.previewRender->Description());
    book.previewRenderer->GenerateSaveableImage(picture);
    screen.triggerShowSaveImage.Raise();

    Log::Info("[Gallery] Attempting to save texture with dimensions: {0} x {1}", picture->Width(),
              picture->Height());
    latestSave = ImageGallery::SaveToGallery(picture);
}

void ShowHistoryPreviewFSMState::Exit() {
    screen.onPreviewClose.RemoveAllOf(*this);
    screen.onExportImage.RemoveAllOf(*this);
    screen.canvasViewerIsShowing = false;
    screen.previewRender = nullptr;

    replay.reset();
    latestSave.reset();
    book.previewRenderer->ClearPaintTarget();
    book.previewRenderer->Disable();
}

} // namespace Marovane::Menus
