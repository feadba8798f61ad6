#pragma once

#include "engine/graphics/CommandBuffer.h"
#include "framework/services/results/AsyncOperation.h"
#include "game/menus/history/HistoryMenu.h"
#include "game/menus/history/PlaybackInputQueue.h"
#include "game/painting/drawing/MultiBrush.h"
#include "game/painting/stamping/BufferedCanvasStamper.h"

namespace Marovane::Menus {

/// Paints the chosen painting again on the preview stage, and saves a picture of it when asked.
class ShowHistoryPreviewFSMState final : public MenuState {
public:
    explicit ShowHistoryPreviewFSMState(HistoryStateData& book) : book(book), screen(book.ui.Data()) {}

    void Enter() override;
    void Update(float delta) override;
    void Exit() override;

private:
    struct Replay {
        Replay(const HistoryMenuMode& mode, PaintStreamBytes stream);

        PlaybackInputQueue inputs;
        Painting::BufferedCanvasStamper stamper;
        Painting::MultiBrush brush;
        CommandBuffer commands{"Painting history"};
    };

    void DrawNextStamps();
    void SavePicture();

    HistoryStateData& book;
    UI::ArtBookObjectData& screen;
    Handle<ICanvas> canvas;
    std::optional<Replay> replay;
    AsyncOperationPtr<> latestSave; ///< The gallery finishes it even when the viewer is closed.
};

} // namespace Marovane::Menus
