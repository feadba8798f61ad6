/*
 * Moves the choice among sibling toggles, by a button or the d-pad. The handlers read the present
 * choice back from the toggles, so one made by a click is where the next hotkey starts. They then
 * find a neighbour and submit it through Selection. The palette works out its neighbours by index
 * arithmetic on each update and its presses use that stored result, while the item slots ask the
 * engine's navigation at the moment of the press.
 */
#include "game/widgets/hotkeys/GridHotkeys.h"

#include "engine/base/Time.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/UiEvents.h"
#include "game/widgets/navigation/Selection.h"

namespace Marovane::UI {
namespace {

constexpr int paletteRows = 3;
// Indices run down each column: children 0 to 2 are the first column, 3 to 5 the second, up to 23.
constexpr int paletteSize = 8 * paletteRows;
// Their values also index the four `neighbours`, so MoveDirection::None has no place here. The
// vertical ones come first, which sets the order in which a diagonal is handled.
constexpr std::array directions{MoveDirection::Up, MoveDirection::Down, MoveDirection::Left,
                                MoveDirection::Right};

// Gives null both past the last child and for a child that is switched off. Only the upper end is
// checked, so the index must not be negative.
GameObject* ActiveChild(const GameObject& parent, int index) {
    const bool exists = index < parent.ChildCount() && parent.Child(index).IsActiveSelf();
    return exists ? &parent.Child(index) : nullptr;
}

// Finds the first active child whose toggle is on. A toggle that is on but switched off as an
// object does not count.
std::optional<int> FindChosenChild(const GameObject& parent) {
    for (int index = 0; index < parent.ChildCount(); ++index) {
        const auto* toggle =
            ActiveChild(parent, index) ? parent.Child(index).GetComponent<Toggle>() : nullptr;
        if (toggle && toggle->IsOn())
            return index;
    }
    return std::nullopt;
}

/// A diagonal counts as both of its directions.
bool Points(Vec2 dpad, MoveDirection direction) {
    const bool isVertical = direction == MoveDirection::Up || direction == MoveDirection::Down;
    const bool isNegative = direction == MoveDirection::Down || direction == MoveDirection::Left;
    // The sign turns the wanted direction positive, so one comparison serves all four. A press of
    // (0.7, -0.7) gives 0.7 for both Right and Down, while exactly 0.5 is not enough.
    return (isVertical ? dpad.y : dpad.x) * (isNegative ? -1.0f : 1.0f) > 0.5f;
}

// Sideways steps move by a whole column and keep the row, because the size is a multiple of the
// rows: right from 22 is 25, which wraps to 1, and both are in row 1. Vertical steps wrap within
// their column: up from 3 gives 5, and down from 5 gives 3.
int PaletteNeighbour(int index, MoveDirection direction) {
    if (direction == MoveDirection::Left || direction == MoveDirection::Right)
        return Modulo(index + (direction == MoveDirection::Left ? -paletteRows : paletteRows), paletteSize);

    const int row = index % paletteRows;
    return index - row + Modulo(row + (direction == MoveDirection::Up ? -1 : 1), paletteRows);
}

// Accepts null, and a colour without a tooltip controller, and does nothing for either.
void ShowArrow(GameObject* colour, MoveDirection direction) {
    if (auto* tooltip = colour ? colour->GetComponent<DPadColorTooltipController>() : nullptr)
        tooltip->UpdateRepresentation(direction);
}

} // namespace

void InvokeButtonSwapToolInputAction::OnUpdate() {
    // Looking at child 1 alone is enough while the active tools stand before the switched-off
    // ones. OnAction relies on the same order.
    if (tooltip)
        tooltip->SetActive(ActiveChild(Owner(), 1) != nullptr);
}

void InvokeButtonSwapToolInputAction::OnAction() {
    Log::Info("OnAction was performed on {}", Owner().Name());

    // Starts from the toggle that is on, or from the last index if none is. With four active
    // tools, 3 leads to 4, which does not exist, so the round begins again at 0.
    const int following = FindChosenChild(Owner()).value_or(selectedIndex) + 1;
    selectedIndex = ActiveChild(Owner(), following) ? following : 0;
    // Index 0 was only a fallback and has not been checked, so an empty strip ends here with
    // nothing submitted.
    if (GameObject* tool = ActiveChild(Owner(), selectedIndex)) {
        // The former tool has to be passed before shownTool is overwritten, so that it can be let
        // go.
        Selection::ChooseAndSubmit(*tool, shownTool.Get());
        shownTool = tool;
    }
}

void InvokeButtonSwapToolInputAction::Describe(TypeBuilder<InvokeButtonSwapToolInputAction>& type) {
    type.Base<ButtonAction>();
    type.Field("tooltip", &InvokeButtonSwapToolInputAction::tooltip);
}

// At most one arrow is on afterwards. MoveDirection::None matches none of them and so hides all
// four.
void DPadColorTooltipController::UpdateRepresentation(MoveDirection direction) {
    upArrow->SetActive(direction == MoveDirection::Up);
    leftArrow->SetActive(direction == MoveDirection::Left);
    rightArrow->SetActive(direction == MoveDirection::Right);
    downArrow->SetActive(direction == MoveDirection::Down);
}

void DPadColorTooltipController::Describe(TypeBuilder<DPadColorTooltipController>& type) {
    type.Field("upArrow", &DPadColorTooltipController::upArrow).Required();
    type.Field("leftArrow", &DPadColorTooltipController::leftArrow).Required();
    type.Field("rightArrow", &DPadColorTooltipController::rightArrow).Required();
    type.Field("downArrow", &DPadColorTooltipController::downArrow).Required();
}

void InvokeDPadColorSelectionInputAction::SelectChild(int index) {
    if (!active)
        return;

    Selection::Set(nullptr);

    // The colour chosen before is let go, or it would go on showing itself as selected.
    const bool hadOne = currentIndex >= 0 && currentIndex < Owner().ChildCount();
    // Must run while currentIndex still names the former colour. That index is checked because the
    // palette may since have lost children, whereas `index` itself has to be valid.
    Selection::ChooseAndSubmit(Owner().Child(index), hadOne ? &Owner().Child(currentIndex) : nullptr);
    currentIndex = index;
}

void InvokeDPadColorSelectionInputAction::OnUpdate() {
    // Follows a colour chosen by other means. While no toggle is on, the last index is kept, so
    // the d-pad still has a place to start from.
    currentIndex = FindChosenChild(Owner()).value_or(currentIndex);

    // The copy serves to skip the work when nothing changed, and to find the colours whose arrows
    // must go.
    const auto former = neighbours;
    for (const MoveDirection direction : directions)
        neighbours[static_cast<int>(direction)] =
            ActiveChild(Owner(), PaletteNeighbour(currentIndex, direction));
    const EventSystem* events = EventSystem::Current();
    const bool isPadInHand =
        actuation->Current() == ActuationScheme::Gamepad || (events && events->IsSteeredByKeys());
    const bool wasShowing = std::exchange(showsArrows, isPadInHand);
    if (neighbours == former && showsArrows == wasShowing)
        return;

    // Old arrows are cleared before new ones are shown, since a colour can be in both sets. Going
    // from 4 to 5, colour 3 changes from the upper neighbour to the lower one, and clearing last
    // would wipe its new arrow.
    for (const Handle<GameObject>& colour : former)
        ShowArrow(colour.Get(), MoveDirection::None);
    if (!showsArrows)
        return;
    for (const MoveDirection direction : directions)
        ShowArrow(neighbours[static_cast<int>(direction)].Get(), direction);
}

void InvokeDPadColorSelectionInputAction::OnAction(Vec2 dpadValue) {
    for (const MoveDirection direction : directions) {
        // Null where the palette has no active colour at that place, in which case the press leads
        // nowhere.
        const Handle<GameObject>& neighbour = neighbours[static_cast<int>(direction)];
        if (Points(dpadValue, direction) && neighbour)
            SelectChild(neighbour->SiblingIndex());
    }
}

void InvokeDPadColorSelectionInputAction::Describe(TypeBuilder<InvokeDPadColorSelectionInputAction>& type) {
    type.Base<DPadAction>();
    type.Field("active", &InvokeDPadColorSelectionInputAction::active);
}

void SetDpadColorSelectActiveFlowComponent::OnChanged() {
    Log::Info("OnChanged invoked on {}", Owner().Name());
    // Comparing with `inverted` flips the flag when that is set: true with inverted gives false,
    // and true without it stays true.
    Owner().RequireComponent<InvokeDPadColorSelectionInputAction>().active =
        GetData<bool>(dataField) != inverted;
}

void SetDpadColorSelectActiveFlowComponent::Describe(
    TypeBuilder<SetDpadColorSelectActiveFlowComponent>& type) {
    type.Base<FlowComponent>();
    type.Field("dataField", &SetDpadColorSelectActiveFlowComponent::dataField);
    type.Field("inverted", &SetDpadColorSelectActiveFlowComponent::inverted);
}

// Does not test `active`, which OnAction does for the d-pad, so a direct caller moves the choice
// either way. The index must be that of an existing child.
void InvokeDPadInventorySelectionInputAction::SelectChild(int index) {
    Log::Info("selecting the selectable with index {}", index);
    GameObject& slot = Owner().Child(index);
    Selection::SelectAndSubmit(slot);
    currentIndex = index;

    // A hotkey moves no selection for the shelf to follow, so it brings the slot into view itself.
    if (ScrollView* shelf = Owner().GetComponentInParent<ScrollView>())
        shelf->Reveal(RectTransform::Require(slot));
}

void InvokeDPadInventorySelectionInputAction::OnUpdate() {
    // Repeats the press for as long as it is held. Unscaled time keeps the pace when the game's
    // time is slowed or stopped.
    if (IsHeld() && Time::UnscaledNow() >= nextMove)
        OnAction(Held());
}

void InvokeDPadInventorySelectionInputAction::OnAction(Vec2 dpadValue) {
    // Set before the early return, so a held direction that finds nothing to do also waits its
    // turn. At 10 moves a second the next try is 0.1 seconds away.
    nextMove = Time::UnscaledNow() + 1.0f / movesPerSecond;

    const auto chosen = FindChosenChild(Owner());
    if (!chosen || !active)
        return;

    // SelectChild moves currentIndex on within the loop, so a diagonal takes its sideways step
    // from the slot that its vertical step reached.
    currentIndex = *chosen;
    for (const MoveDirection direction : directions) {
        if (!Points(dpadValue, direction))
            continue;

        // Navigation may lead out of the grid, where a sibling index means nothing.
        const auto* neighbour =
            Owner().Child(currentIndex).RequireComponent<Selectable>().FindSelectableOn(direction);
        if (neighbour && neighbour->Owner().Parent() == &Owner())
            SelectChild(neighbour->Owner().SiblingIndex());
    }
}

void InvokeDPadInventorySelectionInputAction::Describe(
    TypeBuilder<InvokeDPadInventorySelectionInputAction>& type) {
    type.Base<DPadAction>();
    type.Field("active", &InvokeDPadInventorySelectionInputAction::active);
    // The lower bound keeps the division in OnAction away from zero. At 0.1 a held direction moves
    // once in ten seconds.
    type.Field("movesPerSecond", &InvokeDPadInventorySelectionInputAction::movesPerSecond)
        .Range(0.1f, 1000.0f);
}

} // namespace Marovane::UI
