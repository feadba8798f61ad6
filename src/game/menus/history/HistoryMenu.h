#pragma once

#include "game/contracts/menus/MenuModes.h"
#include "game/core/fsm/StockTransitions.h"
#include "game/menus/MenuModes.h"
#include "game/menus/MenuRunner.h"
#include "game/menus/history/PreviewRenderer.h"
#include "game/screens/gallery/FeedScreens.h"
#include "game/screens/items/ArtBookUI.h"

#include <optional>

namespace Marovane::Painting {
class BrushConfigCollection;
}

namespace Marovane::Menus {

class HistoryMenuMode final : public HistoryMenuModeDefinition {
public:
    Ref<Painting::BrushConfigCollection> brushConfigs;
    float playbackDuration = 60.0f; ///< In seconds: the longest that a replay should take.
    float minPlaybackSpeed = 10.0f; ///< As a multiple of the painter's own pace.
    int maxStamps = 256;            ///< In one frame.
    bool isDoneWhenCancelled = false;
    bool debugMode = false;

    static void Describe(TypeBuilder<HistoryMenuMode>& type);
};

class HistoryMenuModes final : public MenuModes<HistoryMenuMode> {};

/// What the states of the art book share.
struct HistoryStateData {
    using Signal = std::shared_ptr<TriggerableTransition>;

    const HistoryMenuMode& mode;
    UI::ArtBookUI& ui;
    Handle<PreviewRenderer> previewRenderer;
    ItemId selectedToPreview{};

    Signal onClose = std::make_shared<TriggerableTransition>();
    Signal onOpenPreview = std::make_shared<TriggerableTransition>();
    Signal onClosePreview = std::make_shared<TriggerableTransition>();
};

/// The art book: every painting that the player has made, each of which can be watched being painted again.
class HistoryMenuRunner final : public MenuRunner<> {
public:
    HistoryMenuRunner(const HistoryMenuMode& mode, UI::ArtBookUI& ui, PreviewRenderer& previewRenderer);

    WaitablePtr<> Start();

private:
    HistoryStateData stateData;
    /// While the book is open, as a bid's card would stand half hidden beside it.
    std::optional<UI::FeedFold> feedFold;
};

} // namespace Marovane::Menus
