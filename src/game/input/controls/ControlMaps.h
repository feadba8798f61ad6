/*
 * Ties the actions of each map, looked up by name, to the virtual handlers of a receiver
 * interface. Constructing one of the structs runs its Bind initialisers in order of declaration;
 * each finds an action, keeps a reference to it and records a route to its handler. AddCallbacks
 * later walks these routes and subscribes a receiver to every action, so a handler that has no
 * Bind line is never reached through them. The references point to the map's actions, which must
 * outlive their use here.
 */
#pragma once

#include "game/input/controls/MapActions.h"

// The five maps of Controls.json. Each has an interface with one handler an action, which hears all three
// phases; a receiver overrides those that it has a use for.
namespace Marovane::InputManagement {

// The handlers have empty bodies rather than being pure, because a receiver is subscribed to all
// nine actions whichever it overrides, and the others must have something to call.
class IPlayerActions {
public:
    virtual ~IPlayerActions() = default;

    virtual void OnCursorPosition(const InputContext&) {}
    virtual void OnInteract(const InputContext&) {}
    virtual void OnAltInteract(const InputContext&) {}
    virtual void OnZoom(const InputContext&) {}
    virtual void OnMoveDirection(const InputContext&) {}
    virtual void OnInteractContext(const InputContext&) {}
    virtual void OnPauseGame(const InputContext&) {}
    virtual void OnScan(const InputContext&) {}
    virtual void OnTouchInteract(const InputContext&) {}
};

// MapActions holds the routes, and as a base it is complete before the first Bind below runs. A
// name that the map lacks makes Bind throw std::out_of_range, so a renamed action shows up when
// the struct is constructed and not when the code is compiled.
struct PlayerActions : MapActions<IPlayerActions> {
    using MapActions::MapActions;

    InputAction& CursorPosition = Bind("CursorPosition", &IPlayerActions::OnCursorPosition);
    InputAction& Interact = Bind("Interact", &IPlayerActions::OnInteract);
    InputAction& AltInteract = Bind("AltInteract", &IPlayerActions::OnAltInteract);
    InputAction& Zoom = Bind("Zoom", &IPlayerActions::OnZoom);
    InputAction& MoveDirection = Bind("MoveDirection", &IPlayerActions::OnMoveDirection);
    InputAction& InteractContext = Bind("InteractContext", &IPlayerActions::OnInteractContext);
    InputAction& PauseGame = Bind("PauseGame", &IPlayerActions::OnPauseGame);
    InputAction& Scan = Bind("Scan", &IPlayerActions::OnScan);
    InputAction& TouchInteract = Bind("TouchInteract", &IPlayerActions::OnTouchInteract);
};

class IUIActions {
public:
    virtual ~IUIActions() = default;

    virtual void OnNavigate(const InputContext&) {}
    virtual void OnPoint(const InputContext&) {}
    virtual void OnClick(const InputContext&) {}
    virtual void OnScrollWheel(const InputContext&) {}
    virtual void OnMiddleClick(const InputContext&) {}
    virtual void OnRightClick(const InputContext&) {}
    virtual void OnSubmit(const InputContext&) {}
    virtual void OnCancel(const InputContext&) {}
};

// The eight routes mean eight relays and 24 subscriptions for each receiver that is added, one
// each for started, performed and canceled.
struct UIActions : MapActions<IUIActions> {
    using MapActions::MapActions;

    InputAction& Navigate = Bind("Navigate", &IUIActions::OnNavigate);
    InputAction& Point = Bind("Point", &IUIActions::OnPoint);
    InputAction& Click = Bind("Click", &IUIActions::OnClick);
    InputAction& ScrollWheel = Bind("ScrollWheel", &IUIActions::OnScrollWheel);
    InputAction& MiddleClick = Bind("MiddleClick", &IUIActions::OnMiddleClick);
    InputAction& RightClick = Bind("RightClick", &IUIActions::OnRightClick);
    InputAction& Submit = Bind("Submit", &IUIActions::OnSubmit);
    InputAction& Cancel = Bind("Cancel", &IUIActions::OnCancel);
};

// OnCursorPosition has the same signature in IPlayerActions and IParentalGateActions. A class that
// derives from more than one of them and overrides it once hears the actions of all those maps in
// that one function.
class IPaintingActions {
public:
    virtual ~IPaintingActions() = default;

    virtual void OnDraw(const InputContext&) {}
    virtual void OnCursorPosition(const InputContext&) {}
    virtual void OnAlterBrushSize(const InputContext&) {}
    virtual void OnPenPressure(const InputContext&) {}
    virtual void OnCursorDelta(const InputContext&) {}
    virtual void OnToggleSlowMode(const InputContext&) {}
};

// CursorPosition here is the action of this map alone: the lookup goes through the map given to
// the constructor, so the equal names in the player and parental gate maps do not clash.
struct PaintingActions : MapActions<IPaintingActions> {
    using MapActions::MapActions;

    InputAction& Draw = Bind("Draw", &IPaintingActions::OnDraw);
    InputAction& CursorPosition = Bind("CursorPosition", &IPaintingActions::OnCursorPosition);
    InputAction& AlterBrushSize = Bind("AlterBrushSize", &IPaintingActions::OnAlterBrushSize);
    InputAction& PenPressure = Bind("PenPressure", &IPaintingActions::OnPenPressure);
    InputAction& CursorDelta = Bind("CursorDelta", &IPaintingActions::OnCursorDelta);
    InputAction& ToggleSlowMode = Bind("ToggleSlowMode", &IPaintingActions::OnToggleSlowMode);
};

// OnSubmit and OnCancel share their signatures with IUIActions, so one override in a class that
// derives from both serves both maps.
class IHotkeysActions {
public:
    virtual ~IHotkeysActions() = default;

    virtual void OnAcceptBid(const InputContext&) {}
    virtual void OnSubmit(const InputContext&) {}
    virtual void OnCancel(const InputContext&) {}
    virtual void OnDeclineBid(const InputContext&) {}
    virtual void OnOpenCanvasSwapper(const InputContext&) {}
    virtual void OnSwapTool(const InputContext&) {}
    virtual void OnSwapPalette(const InputContext&) {}
    virtual void OnLeftShoulder(const InputContext&) {}
    virtual void OnRightShoulder(const InputContext&) {}
    virtual void OnPlusButton(const InputContext&) {}
    virtual void OnJoystickScroll(const InputContext&) {}
    virtual void OnDPadColorSelection(const InputContext&) {}
    virtual void OnRightStickPress(const InputContext&) {}
    virtual void OnMinusButton(const InputContext&) {}
    virtual void OnSizeSlider(const InputContext&) {}
};

struct HotkeysActions : MapActions<IHotkeysActions> {
    using MapActions::MapActions;

    InputAction& AcceptBid = Bind("AcceptBid", &IHotkeysActions::OnAcceptBid);
    InputAction& Submit = Bind("Submit", &IHotkeysActions::OnSubmit);
    InputAction& Cancel = Bind("Cancel", &IHotkeysActions::OnCancel);
    InputAction& DeclineBid = Bind("DeclineBid", &IHotkeysActions::OnDeclineBid);
    InputAction& OpenCanvasSwapper = Bind("OpenCanvasSwapper", &IHotkeysActions::OnOpenCanvasSwapper);
    InputAction& SwapTool = Bind("SwapTool", &IHotkeysActions::OnSwapTool);
    InputAction& SwapPalette = Bind("SwapPalette", &IHotkeysActions::OnSwapPalette);
    InputAction& LeftShoulder = Bind("LeftShoulder", &IHotkeysActions::OnLeftShoulder);
    InputAction& RightShoulder = Bind("RightShoulder", &IHotkeysActions::OnRightShoulder);
    InputAction& PlusButton = Bind("PlusButton", &IHotkeysActions::OnPlusButton);
    // The string is what the map is searched for, while the member's name is free. This and the
    // next two have spaces in the one that the other cannot have.
    InputAction& JoystickScroll = Bind("Joystick Scroll", &IHotkeysActions::OnJoystickScroll);
    InputAction& DPadColorSelection = Bind("DPad Color Selection", &IHotkeysActions::OnDPadColorSelection);
    InputAction& RightStickPress = Bind("Right Stick Press", &IHotkeysActions::OnRightStickPress);
    InputAction& MinusButton = Bind("MinusButton", &IHotkeysActions::OnMinusButton);
    InputAction& SizeSlider = Bind("SizeSlider", &IHotkeysActions::OnSizeSlider);
};

class IParentalGateActions {
public:
    virtual ~IParentalGateActions() = default;

    virtual void OnCursorPosition(const InputContext&) {}
    virtual void OnTouchPosition(const InputContext&) {}
};

// A further action needs both a handler in the interface and a Bind member here; the handler must
// return void and take a const InputContext&, as Bind accepts no other.
struct ParentalGateActions : MapActions<IParentalGateActions> {
    using MapActions::MapActions;

    InputAction& CursorPosition = Bind("CursorPosition", &IParentalGateActions::OnCursorPosition);
    InputAction& TouchPosition = Bind("TouchPosition", &IParentalGateActions::OnTouchPosition);
};

} // namespace Marovane::InputManagement
