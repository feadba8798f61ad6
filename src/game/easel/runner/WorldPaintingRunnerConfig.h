#pragma once

#include "game/contracts/easel/IWorldCanvasStore.h"
#include "game/contracts/items/InventoryDefinitions.h"
#include "game/core/fsm/IFSMState.h"
#include "game/core/injection/Inject.h"
#include "game/easel/runner/PaintingRunner.h"

// The mode that paints a canvas where it stands in the town, such as a wall, instead of one on the screen.

namespace Marovane::Easel {

/// The context of a painting in the town. Its canvas is whatever the easel actor houses.
class WorldPaintingState final : public PaintingState {
public:
    ICanvas* Canvas() const override { return canvas; }
    void SetCanvas(ICanvas* value) { canvas = value; }

    /// Invalid unless the easel held a painting when the sitting began.
    ItemId CanvasItemId() const override { return canvasItemId; }
    void SetCanvasItemId(ItemId value) { canvasItemId = value; }

private:
    ICanvas* canvas = nullptr; ///< Borrowed from the houser, for the length of one sitting.
    ItemId canvasItemId = ItemId::Invalid();
};

/// Finds the canvas that the easel actor houses as the sitting begins, and lets go of it as it ends.
///
/// With no houser, or an empty easel, the item id is invalid, so nothing painted can reach a painting that
/// an earlier sitting in this mode worked on.
class InitializeWorldStatePaintingState final : public IFSMState {
public:
    explicit InitializeWorldStatePaintingState(WorldPaintingState& state) : state(state) {}

    void Enter() override;
    void Exit() override { state.SetCanvas(nullptr); }

private:
    WorldPaintingState& state;
    InjectReference<IWorldCanvasStore> worldCanvasStore;
    NonCanvas emptyCanvas; ///< Its rays never hit, so the brush never touches it.
};

/// Paints where the canvas stands: no confirm step, no canvas swapping or turning, no posed model and no
/// money. Confirming and leaving both end the sitting at once, and either way the painting is appraised.
class WorldPaintingRunnerConfig final : public PaintingRunnerConfig {
public:
    Ref<SubInventoryDefinition> toolsSubInventory;
    Ref<SubInventoryDefinition> palettesSubInventory; ///< May be absent.

    static void Describe(TypeBuilder<WorldPaintingRunnerConfig>& type);

    std::unique_ptr<PaintingRunner> Create(const PaintingRunnerSettings& settings) const override;
};

} // namespace Marovane::Easel
