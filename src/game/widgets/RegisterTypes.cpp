#include "game/widgets/RegisterTypes.h"

#include "game/widgets/bindings/AnimatorBindings.h"
#include "game/widgets/bindings/ColorBindings.h"
#include "game/widgets/bindings/ControlBindings.h"
#include "game/widgets/bindings/InertBindings.h"
#include "game/widgets/bindings/InteractableBindings.h"
#include "game/widgets/bindings/PictureBindings.h"
#include "game/widgets/bindings/PointerBindings.h"
#include "game/widgets/bindings/ProgressBarFlowComponent.h"
#include "game/widgets/bindings/TextBindings.h"
#include "game/widgets/bindings/ViewSelectFlowComponent.h"
#include "game/widgets/bindings/VisibilityBindings.h"
#include "game/widgets/controls/HorizontalSwapper.h"
#include "game/widgets/displays/AutoScroll.h"
#include "game/widgets/displays/FakeScreenRotation.h"
#include "game/widgets/displays/GridSizeFitter.h"
#include "game/widgets/displays/LocalizedLogos.h"
#include "game/widgets/displays/NumberWheelParser.h"
#include "game/widgets/displays/SetInteractableWhenInventoryFull.h"
#include "game/widgets/displays/SmoothSliderMovement.h"
#include "game/widgets/displays/UIPaperRotationVariation.h"
#include "game/widgets/displays/ValueCountingDisplay.h"
#include "game/widgets/labels/PreviewText.h"
#include "game/widgets/labels/SliderLabels.h"
#include "game/widgets/settings/SettingsInputField.h"
#include "game/widgets/settings/SettingsSlider.h"
#include "game/widgets/settings/SettingsToggle.h"

namespace Marovane::UI {
namespace {

void RegisterBindings(TypeRegistry& registry) {
    registry.Add<AdvancedToggleGroupFlowComponent>();
    registry.Add<AnimatorBoolFlowComponent>();
    registry.Add<AnimatorFloatFlowComponent>();
    registry.Add<AnimatorTriggerFlowComponent>();
    registry.Add<AsyncRawImageFlowComponent>();
    registry.Add<AsyncTextFlowComponent>();
    registry.Add<BoolColorFlowComponent>();
    registry.Add<CanvasGroupAlphaFlowComponent>();
    registry.Add<CanvasGroupFlowComponent>();
    registry.Add<ClickAreaFlowComponent>();
    registry.Add<GroupToggleFlowComponent>();
    registry.Add<HideChildMeshRenderersFlowComponent>();
    registry.Add<HorizontalSwapperFlowComponent>();
    registry.Add<InputFieldFlowComponent>();
    registry.Add<InstantiateChildFlowComponent>();
    registry.Add<IsHeldFlowComponent>();
    registry.Add<PopupViewFlowComponent>();
    registry.Add<ProgressBarFlowComponent>();
    registry.Add<RadioToggleFlowComponent>();
    registry.Add<RawImageFlowComponent>();
    registry.Add<RendererPropertyBlockTextureFlowComponent>();
    registry.Add<SetActiveFlowComponent>();
    registry.Add<SetInteractableAsyncFlowComponent>();
    registry.Add<SetInteractableFlowComponent>();
    registry.Add<SimpleAnimationEventFlowComponent>();
    registry.Add<SliderFlowComponent>();
    registry.Add<TextColorOnMaxFlowComponent>();
    registry.Add<TextFlowComponent>();
    registry.Add<ToggleFlowComponent>();
    registry.Add<TriggerTestFlowComponent>();
    registry.Add<ViewSelectFlowComponent>();
}

void RegisterControls(TypeRegistry& registry) {
    registry.Add<HorizontalSwapper>();
}

void RegisterDisplays(TypeRegistry& registry) {
    registry.Add<AutoScroll>();
    registry.Add<GridSizeFitter>();
    registry.Add<NumberWheelParser>();
    registry.Add<RotateOffsetOnMobilePortraitMode>();
    registry.Add<SetInteractableWhenInventoryFull>();
    registry.Add<SetMainMenuLocalizedLogo>();
    registry.Add<SetSplashScreenLocalizedLogo>();
    registry.Add<SmoothSliderMovement>();
    registry.Add<UIPaperRotationVariation>();
    registry.Add<ValueCountingDisplay>();
}

void RegisterLabels(TypeRegistry& registry) {
    registry.Add<PreviewText>();
    registry.Add<SliderWithText>();
    registry.Add<TempUpdateSliderText>();
}

void RegisterSettingsWidgets(TypeRegistry& registry) {
    registry.Add<SettingsInputField>();
    registry.Add<SettingsSlider>();
    registry.Add<SettingsToggle>();
}

} // namespace

void RegisterWidgetTypes(TypeRegistry& registry) {
    RegisterBindings(registry);
    RegisterControls(registry);
    RegisterDisplays(registry);
    RegisterLabels(registry);
    RegisterSettingsWidgets(registry);
}

} // namespace Marovane::UI
