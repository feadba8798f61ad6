#pragma once

#include "framework/flow/event_systems/TolvexPointerInputModule.h"

namespace Tolvex::EventSystems {

/// Drives the UI by the mouse, which the primary touch stands for, and by named axes and buttons.
class TolvexStandaloneInputModule final : public TolvexPointerInputModule {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    float inputActionsPerSecond = 10.0f; ///< How often a held direction moves the selection.
    bool allowActivationOnMobileDevice = false;

    void UpdateModule() override;
    bool IsModuleSupported() const override;
    bool ShouldActivateModule() const override;
    void ActivateModule() override;
    void Process() override;

    static void Describe(TypeBuilder<TolvexStandaloneInputModule>& type);

private:
    Vec2 RawMove() const { return {Input().GetAxisRaw(horizontalAxis), Input().GetAxisRaw(verticalAxis)}; }

    // Each answers whether its event was used.
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();

    void SendSubmitEventToSelectedObject();
    void ProcessMouseEvent();
    void ProcessWheel();

    /// How long, in real time, a first press waits for the screen to offer a control it can select.
    static constexpr float firstPressPatience = 1.0f;

    float nextAction = 0.0f;                ///< The real time before which a held axis sends no move.
    float firstPressWaitsUntil = -infinity; ///< The real time until which a first press still selects.
    Vec2 lastMousePosition{0.0f};
    Vec2 mousePosition{0.0f};
};

} // namespace Tolvex::EventSystems
