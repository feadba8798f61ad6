/*
 * Connects the item on the easel, its spawned canvas and the painting screen. One state turns the
 * held item into a canvas in the shared data, and another passes the context's canvas to the
 * display on entry and again at each change. The screen state runs a small machine of its own,
 * which switches the gamepad's virtual mouse on and off as the input scheme changes. That machine
 * moves only while the screen state is updated.
 */
#include "game/easel/states/ScreenStates.h"

#include "engine/os/Window.h"
#include "game/contracts/input/IActuationSelector.h"
#include "game/contracts/input/IPaintingInput.h"
#include "game/contracts/items/IItemDatabase.h"
#include "game/core/fsm/StockStates.h"
#include "game/core/injection/Inject.h"
#include "game/input/devices/GamepadVirtualMouseDevice.h"
#include "game/items/actors/ActorInventory.h"

namespace Marovane::Easel {

namespace GamepadVMD = InputManagement::GamepadVMD;
using namespace Items::ActorInventory;

namespace {

/// The share of the window's width at which the middle of the canvas lies.
constexpr float CanvasCentre = 0.395f;

bool IsGamepadInUse() {
    return Inject::Get<IActuationSelector>()->Current() == ActuationScheme::Gamepad;
}

} // namespace

void InitializeUIPaintingState::Enter() {
    const ItemId painting = PreparePainting();
    // A canvas of the same item is kept across entries. One of another item goes first, since the
    // spawn below happens only when the data holds no canvas.
    if (data.CanvasItemId() != painting)
        data.DestroyCanvas();

    if (painting.IsValid() && !data.Canvas())
        data.SetCanvas(Inject::Get<IItemDatabase>()->SpawnPainting(painting, CacheTier::Full));
}

ItemId InitializeUIPaintingState::PreparePainting() {
    const InjectReference<IItemDatabase> itemDatabase;
    InventoryIterator held = IterateItems(data.Easel());
    // Only the first item on the easel counts; if it is no painting, the easel is treated as
    // empty.
    if (!held.MoveNext() || !itemDatabase->IsPainting(held.Current().reference))
        return {};

    const ItemId item = held.Current().reference;
    if (!itemDatabase->GetPaintingData(item).IsTemplateOnly())
        return item;

    // The template is swapped for the new painting on the easel itself, so a later entry finds a
    // painting that is no longer a template and returns it instead of generating another.
    const ItemId painting = itemDatabase->GeneratePainting(item);
    TakeItems(data.Easel(), item, 1);
    GiveItems(data.Easel(), painting, 1);
    return painting;
}

void EnableGamepadState::Enter() {
    GamepadVMD::Enable();
    // A window of 1920 by 1080 puts the pointer at (758.4, 540).
    GamepadVMD::Warp({CanvasCentre * static_cast<float>(Window::Size().x), Window::Size().y / 2});
    display.SetIsSlowMode(isSlow);
}

void EnableGamepadState::Update(float) {
    if (!Inject::Get<IPaintingInput>()->IsToggleSlowModeDown())
        return;

    isSlow = !isSlow;
    // The display, the device's slow mode and the canvas swapper all take the same flag and have
    // to change together.
    display.SetIsSlowMode(isSlow);
    GamepadVMD::EnableSlowMode(isSlow);
    GamepadVMD::StartUsingCanvasSwapper(isSlow);
}

void EnableGamepadState::Exit() {
    GamepadVMD::Disable();
}

DisplayUIPaintingState::DisplayUIPaintingState(IDisplayable& displayable,
                                               ISlowModeToggleDisplay& slowModeDisplay)
    : displayable(displayable) {
    auto builder = FSMMachine::Build();
    const auto pointing = builder.AddState<EmptyFSMState>();
    const auto gamepad = builder.AddState<EnableGamepadState>(slowModeDisplay);
    // One predicate serves both ways: true leads to the gamepad state, false back to the empty
    // one, so a player can change devices while the screen is open.
    builder.AddBidirectionalTransition(IsGamepadInUse, pointing, gamepad);
    gamepadMachine = builder.Finish(/*resetOnEnable=*/true, /*treatRedundantEnableAsReset=*/true);
}

void DisplayUIPaintingState::Enter() {
    gamepadMachine->Enable();
    if (!displayable.IsShowing())
        displayable.Show();
}

void DisplayUIPaintingState::Exit() {
    displayable.Hide();
    gamepadMachine->Disable();
}

void DisplayUIPaintingState::Destroy() {
    gamepadMachine->Disable();
    displayable.Dispose();
}

void AssignCanvasToUIPaintingState::Enter() {
    // The handler covers later changes only, so the canvas that is already there is shown by the
    // direct call. Exit removes the handler again.
    easel.onCanvasChanged.Add(this, &AssignCanvasToUIPaintingState::ShowCanvas);
    ShowCanvas();

    const ISpawnedPainting* canvas = easel.Canvas();
    nameDisplay.SetCurrentName(
        canvas ? Inject::Get<IItemDatabase>()->GetPaintingData(canvas->Id()).Name().Value() : "");
}

void AssignCanvasToUIPaintingState::ShowCanvas() {
    ISpawnedPainting* canvas = easel.Canvas();
    if (!canvas)
        return display.ShowEmptyEasel();

    const PaintingData painting = Inject::Get<IItemDatabase>()->GetPaintingData(canvas->Id());
    display.SetPaintCanvas(*canvas, painting.RotIndex(), painting.OmniDirectional());
}

} // namespace Marovane::Easel
