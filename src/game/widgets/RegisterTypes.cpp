/*
 * Adds the widget types of the user interface to a TypeRegistry, with one Add call for each type
 * and no state kept here. RegisterWidgetTypes is the way in from outside; the helpers are in an
 * unnamed namespace and run only because it calls them. So a new widget needs its header included
 * above and an Add line, and a new helper needs a call in RegisterWidgetTypes. The grouping is
 * loose: a widget and its binding can stand in different helpers.
 */
#include "game/widgets/RegisterTypes.h"

#include "game/widgets/avatars/VRoidButton.h"
#include "game/widgets/avatars/VRoidModelFlowComponent.h"
#include "game/widgets/bindings/AnimatorBindings.h"
#include "game/widgets/bindings/ButtonBindings.h"
#include "game/widgets/bindings/ColorBindings.h"
#include "game/widgets/bindings/ControlBindings.h"
#include "game/widgets/bindings/CountingBindings.h"
#include "game/widgets/bindings/InertBindings.h"
#include "game/widgets/bindings/InteractableBindings.h"
#include "game/widgets/bindings/PictureBindings.h"
#include "game/widgets/bindings/PointerBindings.h"
#include "game/widgets/bindings/ProgressBarFlowComponent.h"
#include "game/widgets/bindings/SaveSlotFlowComponent.h"
#include "game/widgets/bindings/SplashScreenFlowComponent.h"
#include "game/widgets/bindings/TextBindings.h"
#include "game/widgets/bindings/ViewSelectFlowComponent.h"
#include "game/widgets/bindings/VisibilityBindings.h"
#include "game/widgets/controls/Button3D.h"
#include "game/widgets/controls/CustomNoEmojiValidator.h"
#include "game/widgets/controls/HorizontalSwapper.h"
#include "game/widgets/controls/KeyBinding.h"
#include "game/widgets/controls/ScreenParts.h"
#include "game/widgets/controls/ToggleButton.h"
#include "game/widgets/dialogue/DialogueOptionFlowComponent.h"
#include "game/widgets/dialogue/DialogueWindowBindings.h"
#include "game/widgets/dialogue/SpeechTextFlowComponent.h"
#include "game/widgets/displays/AutoScroll.h"
#include "game/widgets/displays/FakeScreenRotation.h"
#include "game/widgets/displays/GridSizeFitter.h"
#include "game/widgets/displays/LocalizedLogos.h"
#include "game/widgets/displays/NumberWheelParser.h"
#include "game/widgets/displays/SetInteractableWhenInventoryFull.h"
#include "game/widgets/displays/SmoothSliderMovement.h"
#include "game/widgets/displays/UIPaperRotationVariation.h"
#include "game/widgets/displays/ValueCountingDisplay.h"
#include "game/widgets/feed/GalleryFeeds.h"
#include "game/widgets/feedback/LookFeedback.h"
#include "game/widgets/feedback/MotionFeedback.h"
#include "game/widgets/feedback/PointerFx.h"
#include "game/widgets/feedback/UISound.h"
#include "game/widgets/feedback/UISpotlight.h"
#include "game/widgets/hotkeys/ButtonHotkeys.h"
#include "game/widgets/hotkeys/GridHotkeys.h"
#include "game/widgets/hotkeys/StickHotkeys.h"
#include "game/widgets/items/CanvasPicture.h"
#include "game/widgets/items/ItemBindings.h"
#include "game/widgets/items/ItemGridFlowComponent.h"
#include "game/widgets/items/ItemPicture.h"
#include "game/widgets/items/ItemTiles.h"
#include "game/widgets/items/ToolButtons.h"
#include "game/widgets/labels/PreviewText.h"
#include "game/widgets/labels/SliderLabels.h"
#include "game/widgets/navigation/AutoSelect.h"
#include "game/widgets/navigation/EnforceBottomInHierarchy.h"
#include "game/widgets/navigation/LeadsDownInto.h"
#include "game/widgets/navigation/NavigationModes.h"
#include "game/widgets/navigation/PageTabs.h"
#include "game/widgets/navigation/ScrollviewSelectionAutoScroll.h"
#include "game/widgets/navigation/SelectNewOnDisable.h"
#include "game/widgets/settings/SettingsInputField.h"
#include "game/widgets/settings/SettingsRows.h"
#include "game/widgets/settings/SettingsSlider.h"
#include "game/widgets/settings/SettingsToggle.h"
#include "game/widgets/space/DisableChildShadowcasting.h"
#include "game/widgets/space/FastGraphicsRaycaster.h"
#include "game/widgets/space/FittedMeshes.h"
#include "game/widgets/space/Graphics3D.h"
#include "game/widgets/space/MonoWorldCanvasStore.h"
#include "game/widgets/space/UICameras.h"
#include "game/widgets/space/UIOmniCanvasRotater.h"
#include "game/widgets/space/UI_ScrollSlider.h"
#include "game/widgets/space/ViewportFollowers.h"

namespace Marovane::UI {
namespace {

// Types that tie a screen's data and events to what is on their object, such as a flag to an
// animator or a click to an event. Where the other side is a widget of this UI, the two are added
// apart: HorizontalSwapperFlowComponent and AdvancedToggleGroupFlowComponent here,
// HorizontalSwapper and AdvancedToggleGroup in RegisterControls. Renaming or removing one of a
// pair means looking in both places.
void RegisterBindings(TypeRegistry& registry) {
    registry.Add<AdvancedToggleGroupFlowComponent>();
    registry.Add<AnimatorBoolFlowComponent>();
    // Declares no Describe of its own. Its settings are boolean and animationBoolName from
    // AnimatorBoolFlowComponent, so a change to that class changes this one too.
    registry.Add<AnimatorFloatFlowComponent>();
    // Subscribes once, in the first OnInit that finds its trigger bound. An event raised while the
    // component is inactive is dropped and not made up for later.
    registry.Add<AnimatorTriggerFlowComponent>();
    registry.Add<AsyncRawImageFlowComponent>();
    registry.Add<AsyncTextFlowComponent>();
    registry.Add<BoolColorFlowComponent>();
    registry.Add<ButtonFlowComponent>();
    registry.Add<InheritedButtonFlowComponent>();
    // Its Describe names ButtonFlowComponent as base, so it takes onClick and restSeconds besides
    // its own required inputField.
    registry.Add<ButtonInputFieldRandomValueComponent>();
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
    // Its Describe gives the method TriggerFlowEventSimple a text name for clips to call. That
    // text has to stay as it is even if the C++ method is renamed.
    registry.Add<SimpleAnimationEventFlowComponent>();
    registry.Add<SliderFlowComponent>();
    registry.Add<SplashScreenFlowComponent>();
    registry.Add<TextColorOnMaxFlowComponent>();
    registry.Add<TextFlowComponent>();
    registry.Add<ToggleFlowComponent>();
    registry.Add<TriggerTestFlowComponent>();
    // The number wheel and the counting display are split as well: their bindings are in this
    // list, while NumberWheelParser and ValueCountingDisplay are in RegisterDisplays.
    registry.Add<NumberWheelDisplayFlowComponent>();
    registry.Add<SaveSlotFlowComponent>();
    registry.Add<ValueCountingDisplayFlowComponent>();
    registry.Add<ValueCountingDisplayPaintingFlowComponent>();
    registry.Add<ViewSelectFlowComponent>();
}

void RegisterControls(TypeRegistry& registry) {
    registry.Add<AdvancedToggleGroup>();
    // VRoidButton requires this component on its own object when it is created, although that
    // button is added in RegisterFeedback.
    registry.Add<Button3D>();
    registry.Add<CustomNoEmojiValidator>();
    registry.Add<DeselectTextfieldOnEnter>();
    registry.Add<DestroyChildOnAwake>();
    registry.Add<HorizontalSwapper>();
    registry.Add<InputFieldMobileKeyboardValidator>();
    registry.Add<KeyBinding>();
    registry.Add<QuitButton>();
    registry.Add<ToggleButton>();
}

// Plain display components, without the bindings that feed them. SetInteractableWhenInventoryFull
// is here and not among the item widgets.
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

// Bindings and plain parts stand together in this list, as Poof and PoofFlowComponent do. The
// binding of an item widget is therefore found here and not in RegisterBindings.
void RegisterItemWidgets(TypeRegistry& registry) {
    registry.Add<CanvasPicture>();
    registry.Add<DisplaySelectedItemNameFlowComponent>();
    registry.Add<EmptyItemListFlowComponent>();
    registry.Add<ImageOptionButtonFlowComponent>();
    registry.Add<InventoryItemFlowComponent>();
    registry.Add<ItemButtonWithOverlayImageFlowComponent>();
    registry.Add<ItemGridFlowComponent>();
    registry.Add<ItemPicture>();
    registry.Add<PaletteButtonFlowComponent>();
    registry.Add<PaletteSwatches>();
    registry.Add<Poof>();
    registry.Add<PoofFlowComponent>();
    registry.Add<SpawnedItemFlowComponent>();
    registry.Add<StudioDisplayItemFlowComponent>();
    registry.Add<StudioEditItemFlowComponent>();
}

void RegisterLabels(TypeRegistry& registry) {
    registry.Add<PreviewText>();
    registry.Add<SliderWithText>();
    registry.Add<TempUpdateSliderText>();
}

// SettingsPageFlowComponent is not in this list but in RegisterNavigation, beside the other page
// types.
void RegisterSettingsWidgets(TypeRegistry& registry) {
    registry.Add<SettingsButton>();
    registry.Add<SettingsHeader>();
    registry.Add<SettingsInputField>();
    registry.Add<SettingsItemFlowComponent>();
    registry.Add<SettingsSlider>();
    registry.Add<SettingsSwapper>();
    registry.Add<SettingsToggle>();
}

// Two types whose headers are in the same space folder, UI_ScrollSlider and
// DisableChildShadowcasting, are added in RegisterFeedback instead.
void RegisterSpatialWidgets(TypeRegistry& registry) {
    registry.Add<FastGraphicsRaycaster>();
    registry.Add<GraphicFrame>();
    registry.Add<GraphicMesh>();
    registry.Add<GraphicSprite>();
    registry.Add<MainViewportRenderer>();
    registry.Add<MeshToRectTransformAligner>();
    registry.Add<MonoUIEventCamera>();
    registry.Add<MonoWorldCanvasStore>();
    registry.Add<RaycastGraphic>();
    registry.Add<RectTransformFrame3D>();
    registry.Add<ReturnCameraVariables>();
    registry.Add<UI3DFrame>();
    registry.Add<UIEventCanvas>();
    registry.Add<UILightingTranslation>();
    registry.Add<UIOmniCanvasRotater>();
    registry.Add<UniformScaledSprite>();
    registry.Add<ViewportAttached>();
    registry.Add<ViewportCanvas>();
}

// Navigation and hotkeys overlap: ConditionalHotkeyFlowComponent is added here, but
// PageHotkeySwapFlowComponent in RegisterHotkeys. No type is in both lists, so look through the
// two before adding one.
void RegisterNavigation(TypeRegistry& registry) {
    registry.Add<AutoSelectFlowComponent>();
    registry.Add<AutoSelectOnPageChangeFlowComponent>();
    registry.Add<ConditionalHotkeyFlowComponent>();
    registry.Add<ControllerUIInputManager>();
    registry.Add<OrientAnimatorToMobileOrientationFlowComponent>();
    registry.Add<PageToggleFlowComponent>();
    registry.Add<SetNavigationModeActiveFlowComponent>();
    registry.Add<SetSwitchDefaultSelectedInteractableFlowComponent>();
    registry.Add<SettingsPageFlowComponent>();
    registry.Add<SpotlightInputModeUpdater>();
    registry.Add<StringPageToggleFlowComponent>();
    registry.Add<SwitchInputModeSwapAnimator>();
    registry.Add<ToolboxPageToggleFlowComponent>();
}

void RegisterHotkeys(TypeRegistry& registry) {
    registry.Add<DPadColorTooltipController>();
    registry.Add<InvokeButtonInputAction>();
    registry.Add<InvokeButtonOnBack>();
    registry.Add<InvokeButtonSwapToolInputAction>();
    registry.Add<InvokeDPadColorSelectionInputAction>();
    registry.Add<InvokeDPadInventorySelectionInputAction>();
    registry.Add<InvokeJoystickRotaterInputAction>();
    registry.Add<InvokeJoystickScrollingInputAction>();
    registry.Add<InvokeSizeSliderInputAction>();
    registry.Add<PageHotkeySwapFlowComponent>();
    registry.Add<SetDpadColorSelectActiveFlowComponent>();
    registry.Add<ToggleButtonSelectOnNavigation>();
}

// Holds more than feedback. Towards the end come the avatar widgets and several types whose
// headers are in the navigation and space folders.
void RegisterFeedback(TypeRegistry& registry) {
    registry.Add<FakeUISpotlight>();
    registry.Add<MonoUISpotlight>();
    registry.Add<PointerDownFx>();
    registry.Add<PointerEnterFx>();
    registry.Add<UIButtonToggleMaterial>();
    registry.Add<UIDisable>();
    registry.Add<UIHoverScale>();
    registry.Add<UIMaterialSwap>();
    registry.Add<UIOffset>();
    registry.Add<UIRotate>();
    registry.Add<UIScale>();
    registry.Add<UISetActive>();
    registry.Add<UISound>();
    registry.Add<UISoundSlider>();
    registry.Add<UISpotlightFocus>();
    registry.Add<UIStateBroadcaster>();
    registry.Add<UIStateDefinition>();
    registry.Add<UIToggleRotate>();
    registry.Add<VRoidTabButtonSelectionVisuals>();
    // Works only on an object that also has a Button, and the object named as its portrait must
    // carry a RawImage. Both are required in code, and only portrait is marked as required in the
    // described fields.
    registry.Add<VRoidModelFlowComponent>();
    // Describes no fields, so it takes no settings from data. It finds its Button3D on its own
    // object.
    registry.Add<VRoidButton>();
    // EnforceBottomInHierarchy, ScrollviewSelectionAutoScroll, SelectNewOnDisable and
    // LeadsDownInto have their headers in the navigation folder, so someone who starts from
    // RegisterNavigation will not find them there.
    registry.Add<EnforceBottomInHierarchy>();
    registry.Add<UI_ScrollSlider>();
    registry.Add<DisableChildShadowcasting>();
    registry.Add<DisableFakeAOMobile>();
    registry.Add<ScrollviewSelectionAutoScroll>();
    registry.Add<SelectNewOnDisable>();
    registry.Add<LeadsDownInto>();
}

} // namespace

// The helpers only call Add and read nothing back from the registry, so none of them uses what
// another has added. The calls do not follow the order in which the helpers are defined.
void RegisterWidgetTypes(TypeRegistry& registry) {
    RegisterBindings(registry);
    RegisterControls(registry);
    RegisterDisplays(registry);
    RegisterItemWidgets(registry);
    RegisterLabels(registry);
    RegisterSettingsWidgets(registry);
    RegisterFeedback(registry);
    RegisterHotkeys(registry);
    RegisterNavigation(registry);
    RegisterSpatialWidgets(registry);

    // These types have no helper and are added right here, so a search through the helpers alone
    // misses them. The text parsers and the typewriter's types come first.
    registry.Add<AliasParser>();
    registry.Add<CurrencyParser>();
    registry.Add<LanguageTypeSpeeds>();
    registry.Add<PauseParser>();
    registry.Add<RichTextParser>();
    registry.Add<SpeedParser>();
    registry.Add<TypewriterRunnerConfig>();

    // Dialogue and gallery bindings, kept apart from the general ones in RegisterBindings.
    registry.Add<DialogueDisplaceFlowComponent>();
    registry.Add<DialogueOptionFlowComponent>();
    registry.Add<NextDialogueArrowHideFlowComponent>();
    registry.Add<ResponseOptionFlowComponent>();
    registry.Add<SpeechTextFlowComponent>();
    registry.Add<GalleryFeedFlowComponent>();
    registry.Add<MobileGalleryFeedFlowComponent>();
}

} // namespace Marovane::UI
