/*
 * Runs the input step: the maps are prepared, the devices begin and apply their updates, removed
 * devices are destroyed, and typed text is handed over last. Maps write their callbacks into one
 * shared list, which is raised once the loop over them is done. Maps and the current gamepad are
 * held by handles, which are tested before use.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/actions/InputActionMap.h"
#include "engine/input/sdl/SdlInput.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

InputSystem::InputSystem() {
    touchscreen = &AddDevice<Touchscreen>();
    keyboard = &AddDevice<Keyboard>();
    mouse = &AddDevice<Mouse>();
    sdl = std::make_unique<SdlInput>(*this);
}

// Defined here because the unique_ptr to SdlInput needs the complete type to delete it.
InputSystem::~InputSystem() = default;

void InputSystem::Update() {
    PrepareMaps();

    // By index: a listener may add a device.
    for (std::size_t index = 0; index < devices.size(); ++index)
        devices[index]->BeginUpdate();
    for (std::size_t index = 0; index < devices.size(); ++index)
        devices[index]->Update();

    DestroyRemovedDevices();
    DeliverText();
}

InputDevice& InputSystem::Add(std::unique_ptr<InputDevice> device) {
    InputDevice& added = *devices.emplace_back(std::move(device));
    added.system = this;
    if (auto* gamepad = dynamic_cast<Gamepad*>(&added))
        currentGamepad = gamepad;

    InvalidateBindings();
    onDeviceChange.RaiseGuarded(added, DeviceChange::Added);
    return added;
}

void InputSystem::RemoveDevice(InputDevice& device) {
    if (&device == touchscreen || &device == keyboard || &device == mouse)
        throw std::logic_error("The window's own devices cannot be removed");

    device.SetEnabled(true);
    device.QueueReset();
    device.SetEnabled(false);
    // A second removal before the next update adds no second entry. The device stays owned by the
    // system until DestroyRemovedDevices.
    if (std::ranges::find(removedDevices, &device) == removedDevices.end())
        removedDevices.push_back(&device);
}

void InputSystem::DestroyRemovedDevices() {
    // Takes the front anew each time, since a listener may remove further devices while this runs.
    while (!removedDevices.empty()) {
        InputDevice* device = removedDevices.front();
        device->Update(); // Its reset is still queued if a listener of this very update removed it.
        onDeviceChange.RaiseGuarded(*device, DeviceChange::Removed);

        // Leaves the list only after the listeners have run, so one that removes the same device
        // again adds nothing.
        std::erase(removedDevices, device);
        std::erase_if(devices, [&](const auto& owned) { return owned.get() == device; });
        InvalidateBindings();
        PrepareMaps();

        if (!currentGamepad)
            currentGamepad = FindDevice<Gamepad>();
    }
}

void InputSystem::Attach(InputActionMap& map) {
    if (std::find(maps.begin(), maps.end(), &map) == maps.end()) {
        maps.emplace_back(&map);
        map.InvalidateBindings();
    }
}

void InputSystem::InvalidateBindings() {
    for (const auto& map : maps) {
        if (map)
            map->InvalidateBindings();
    }
}

void InputSystem::PrepareMaps() {
    std::erase_if(maps, [](const auto& map) { return !map; });
    for (const auto& map : maps)
        map->Prepare(*this, callbacks);
    RaiseCallbacks();
}

void InputSystem::NotifyActions(InputDevice& device, bool isReset) {
    // A reset leaves the current gamepad as it is, so a pad does not become current by being let
    // go.
    if (auto* gamepad = dynamic_cast<Gamepad*>(&device); gamepad && !isReset)
        currentGamepad = gamepad;

    for (const auto& map : maps) {
        if (map)
            map->OnControlsChanged(isReset, callbacks);
    }
    RaiseCallbacks();
}

// Listeners run only once every action has been worked out, so they are free to enable or destroy maps.
void InputSystem::RaiseCallbacks() {
    for (const InputContext& context : callbacks) {
        // A listener earlier in this loop may have destroyed the action.
        if (context.action)
            context.action->Raise(context);
    }
    callbacks.clear();
}

void InputSystem::DeliverText() {
    textReceiver = textFocus;
    // The swap lets both vectors keep their storage; the previous update's events land in the
    // queue and are cleared there.
    textEvents.swap(queuedTextEvents);
    queuedTextEvents.clear();
}

} // namespace Engine
