#pragma once

#include "engine/base/Event.h"
#include "engine/base/Global.h"
#include "engine/base/Handle.h"
#include "engine/input/TextFocus.h"
#include "engine/input/actions/BindingRegistry.h"
#include "engine/input/actions/InputAction.h"
#include "engine/input/devices/Gamepad.h"
#include "engine/input/devices/Keyboard.h"
#include "engine/input/devices/Mouse.h"
#include "engine/input/devices/Touchscreen.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine {

class InputActionMap;
class SdlInput;

enum class DeviceChange { Added, Removed };

/// Owns the devices and drives the enabled action maps. The window's events are only queued as they arrive:
/// nothing changes, and no listener runs, outside Update. Main thread only.
class InputSystem : public virtual Trackable {
public:
    static constexpr GlobalLifetime lifetime = GlobalLifetime::Device;

    /// It hears the window's events from the first call on.
    static InputSystem& Get() { return Global<InputSystem>(); }

    InputSystem();
    ~InputSystem();

    /// One step: applies the queued reports and runs the callbacks of the enabled actions.
    void Update();

    Touchscreen& GetTouchscreen() const { return *touchscreen; }
    Keyboard& GetKeyboard() const { return *keyboard; }
    Mouse& GetMouse() const { return *mouse; }

    /// The one that was last touched or plugged in, or null.
    Gamepad* CurrentGamepad() const { return currentGamepad.Get(); }

    /// Bindings to the device's layout come alive with the next update.
    template<class T>
    T& AddDevice() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }

    /// The next update lets go of whatever the device holds and then destroys it.
    void RemoveDevice(InputDevice& device);

    /// The first device of that class, or null.
    template<class T>
    T* FindDevice() const {
        for (const auto& device : devices) {
            if (auto* found = dynamic_cast<T*>(device.get()))
                return found;
        }
        return nullptr;
    }

    std::span<const std::unique_ptr<InputDevice>> Devices() const { return devices; }

    /// The composites, processors and interactions that bindings may name.
    BindingRegistry& Registry() { return registry; }

    Event<InputDevice&, DeviceChange> onDeviceChange;

private:
    friend class InputActionMap;
    friend class InputDevice;
    friend class SdlInput;
    friend class TextFocus;

    InputDevice& Add(std::unique_ptr<InputDevice> device);
    void DestroyRemovedDevices();

    void Attach(InputActionMap& map);
    void InvalidateBindings();
    void NotifyActions(InputDevice& device, bool isReset);
    void PrepareMaps();
    void RaiseCallbacks();

    void DeliverText();

    std::vector<std::unique_ptr<InputDevice>> devices;
    std::vector<InputDevice*> removedDevices;
    Touchscreen* touchscreen = nullptr;
    Keyboard* keyboard = nullptr;
    Mouse* mouse = nullptr;
    Handle<Gamepad> currentGamepad;

    BindingRegistry registry;
    std::vector<Handle<InputActionMap>> maps; ///< Every map that was ever enabled, in that order.
    ActionCallbacks callbacks;

    Handle<TextFocus> textFocus;
    Handle<TextFocus> textReceiver; ///< Who held the focus at the latest update.
    std::vector<TextEvent> queuedTextEvents;
    std::vector<TextEvent> textEvents;

    std::unique_ptr<SdlInput> sdl;
};

} // namespace Engine
