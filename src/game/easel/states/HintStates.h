#pragma once

#include "game/core/timing/Stopwatch.h"
#include "game/easel/display/PaintingDisplays.h"
#include "game/easel/states/LessonStates.h"

// The states that point things out on the screen. Without their quest, pocket or item they do nothing.

namespace Marovane::Easel {

/// Shows how to size the brush, until the player has done so or a minute has passed.
class PinchGuidePaintingState final : public IFSMState {
public:
    PinchGuidePaintingState(ITutorialDisplay& display, PaintQuest quest) : display(display), quest(quest) {}

    void Enter() override { stopwatch = Stopwatch::Create(); }
    void Update(float delta) override;
    void Exit() override { display.SetIsPinchTutorialShowing(false); }

private:
    ITutorialDisplay& display;
    PaintQuest quest;
    Stopwatch stopwatch;
};

/// A pocket of the painter's, in which the player may not have looked at everything.
struct WatchedPocket {
    const IEaselPainterContext& painter;
    SubInventoryId id;

    bool HasUnviewed() const;
    void MarkAsViewed() const;
};

/// Marks the brush button until the player has opened it on each new brush.
class NotifyViewedBrushesState final : public IFSMState, public Trackable {
public:
    NotifyViewedBrushesState(const IEaselPainterContext& painter, IHintsDisplay& display,
                             SubInventoryId brushes)
        : display(display), pocket{painter, brushes} {}

    void Enter() override;
    void Exit() override;

private:
    IHintsDisplay& display;
    WatchedPocket pocket;
};

/// Marks the palette swapper until the player has used it since getting a new palette.
class NotifyViewedPalettesState final : public IFSMState {
public:
    NotifyViewedPalettesState(const IEaselPainterContext& painter, IHintsDisplay& display,
                              SubInventoryId palettes)
        : display(display), pocket{painter, palettes} {}

    void Enter() override;
    void Update(float delta) override;
    void Exit() override { display.SetShowPaletteHint(false); }

private:
    IHintsDisplay& display;
    WatchedPocket pocket;
    int index = 0;
};

class UpdateMoneyPaintingState final : public IFSMState {
public:
    UpdateMoneyPaintingState(const IEaselPainterContext& painter, IMoneyDisplay& display, ItemId moneyItem)
        : painter(painter), display(display), moneyItem(moneyItem) {}

    void Enter() override { display.SnapMoney(Money()); }
    void Update(float) override { display.SetMoney(Money()); }

private:
    int Money() const;

    const IEaselPainterContext& painter;
    IMoneyDisplay& display;
    ItemId moneyItem;
};

} // namespace Marovane::Easel
