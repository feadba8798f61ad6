#pragma once

#include "game/contracts/easel/IUnviewedCanvasTracker.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/core/fsm/IFSMState.h"
#include "game/core/injection/Inject.h"
#include "game/easel/display/PaintingDisplays.h"
#include "game/easel/runner/PaintingState.h"

namespace Marovane::Easel {

namespace CanvasSwappingUtil {

/// Whether it is more than the blank canvas that it was made from.
bool IsUserModified(const PaintingData& painting);

/// Puts one of the painter's canvases on the easel, and hands back what stood there: as a finished painting,
/// or as a blank canvas if it is untouched. When that does not fit, nothing moves.
void SetCanvas(UIPaintingData& data, ItemId canvas);

} // namespace CanvasSwappingUtil

/// Runs while the player picks another canvas.
class CanvasSwappingPaintingState final : public IFSMState, public Trackable {
public:
    CanvasSwappingPaintingState(ICanvasSwapperDisplay& display, INameDisplay& nameDisplay,
                                UIPaintingData& data, Stringable defaultName, Delegate<void()> onExit);

    void Enter() override;
    void Update(float delta) override;
    void Exit() override;

private:
    std::vector<UI::InventoryItemUIData> ListCanvases() const;
    const UI::InventoryItemUIData* SelectedOption() const;
    void Swap();
    void SignPaintingOnEasel();

    ICanvasSwapperDisplay& display;
    INameDisplay& nameDisplay;
    UIPaintingData& data;
    Stringable defaultName;
    Delegate<void()> onExit;
    InjectReference<IItemDatabase> itemDatabase;
    InjectReference<IUnviewedCanvasTracker> unviewedCanvasTracker;
};

} // namespace Marovane::Easel
