#pragma once

#include "engine/base/Curve.h"
#include "engine/ui/events/EventData.h"
#include "framework/flow/FlowComponent.h"
#include "game/contracts/input/IPaintingInput.h"
#include "game/core/audio/PlayableAudio.h"
#include "game/core/injection/Inject.h"

namespace Marovane::Easel {

class PaintingPanelRotaterInfo;

/// Writes whether the present press began on anything of a screen. It stays so until the press has ended,
/// wherever that goes, and a press that began elsewhere never becomes one.
class PressOnControlFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<PressOnControlFlowComponent>& type);

private:
    void OnInit() override;
    void OnFlowUpdate() override;
    std::optional<Vec2> PressPoint() const;

    SerializedFlowField isInteracting;
    InjectReference<IPaintingInput> paintingInput;
    bool isPressed = false;
};

/// Sets "isShowing" on its object's animator once the flag has been on for a while.
class ShowPinchTutorialFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<ShowPinchTutorialFlowComponent>& type);

private:
    void OnFlowUpdate() override;

    SerializedFlowField showPinchGuide;
    float showDelay = 3.0f;
    float timer = 0.0f;
};

/// Switches the d-pad's hold on the swatches of its object.
class SetColorSwappingActiveFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<SetColorSwappingActiveFlowComponent>& type);

private:
    void OnChanged() override;

    SerializedFlowField boolean;
    bool inverted = false;
};

/// Beside a PaintingPanelSpawner: turns its panel to the rotation index, and walks the controls round with it.
class RotatePaintingPanelFlowComponent final : public FlowComponent {
public:
    static void Describe(TypeBuilder<RotatePaintingPanelFlowComponent>& type);

private:
    void OnChanged() override {}
    void OnFlowUpdate() override;
    Routine Rotate(int index);

    SerializedFlowField rotIndex;
    float rotateTime = 0.3f;
    Curve rotateCurve = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Ref<PlayableAudio> rotateAudio;

    Handle<PaintingPanelRotaterInfo> panel;
    int shownIndex = 0;
    RoutineHandle rotation;
};

} // namespace Marovane::Easel
