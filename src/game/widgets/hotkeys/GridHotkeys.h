#pragma once

#include "engine/ui/events/EventData.h"
#include "framework/flow/FlowComponent.h"
#include "game/contracts/input/IActuationSelector.h"
#include "game/core/injection/Inject.h"
#include "game/input/hotkeys/HotkeyActions.h"

// Hotkeys that move the choice among the toggles which are the children of their object.

namespace Marovane::UI {

/// Goes round the strip of painting tools.
class InvokeButtonSwapToolInputAction final : public InputManagement::ButtonAction {
public:
    static void Describe(TypeBuilder<InvokeButtonSwapToolInputAction>& type);

private:
    void OnUpdate() override;
    void OnAction() override;

    Handle<GameObject> tooltip; ///< Shown while there is another tool to go to.

    int selectedIndex = 0;
    Handle<GameObject> shownTool; ///< The last that it chose, which looks selected until the next.
};

/// On a colour of the palette: the arrow of the d-pad press that would lead to it.
class DPadColorTooltipController final : public Component {
public:
    void UpdateRepresentation(MoveDirection direction);
    void ResetRepresentation() { UpdateRepresentation(MoveDirection::None); }

    static void Describe(TypeBuilder<DPadColorTooltipController>& type);

private:
    Handle<GameObject> upArrow;
    Handle<GameObject> leftArrow;
    Handle<GameObject> rightArrow;
    Handle<GameObject> downArrow;
};

/// Moves through the palette: eight columns of three, which wrap both ways. The arrows that show where each
/// press leads are for a player who steers with a pad or the keys: once they tap or click, the colours show only
/// themselves until the next press.
class InvokeDPadColorSelectionInputAction final : public InputManagement::DPadAction {
public:
    bool active = false;

    /// Does nothing unless it is active.
    void SelectChild(int index);

    static void Describe(TypeBuilder<InvokeDPadColorSelectionInputAction>& type);

private:
    void OnUpdate() override;
    void OnAction(Vec2 dpadValue) override;

    int currentIndex = 0;
    std::array<Handle<GameObject>, 4> neighbours; ///< By MoveDirection.
    bool showsArrows = false;

    InjectReference<IActuationSelector> actuation;
};

/// Switches the palette's hotkey, which is on the same object, by a flag.
class SetDpadColorSelectActiveFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<SetDpadColorSelectActiveFlowComponent>& type);

private:
    void OnChanged() override;

    SerializedFlowField dataField;
    bool inverted = false;
};

/// Moves through item slots by their own navigation, and scrolls the shelf that holds them to the one it moves to.
class InvokeDPadInventorySelectionInputAction final : public InputManagement::DPadAction {
public:
    bool active = false;
    /// A held direction goes on moving, at once and then at this pace in real time, as the menus' arrows do.
    float movesPerSecond = 10.0f;

    void SelectChild(int index);

    static void Describe(TypeBuilder<InvokeDPadInventorySelectionInputAction>& type);

private:
    void OnUpdate() override;
    void OnAction(Vec2 dpadValue) override;

    int currentIndex = 0;
    float nextMove = 0.0f; ///< The real time from which a held direction moves again.
};

} // namespace Marovane::UI
