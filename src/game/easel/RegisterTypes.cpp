#include "game/easel/RegisterTypes.h"

#include "engine/scene/data/TypeRegistry.h"
#include "game/easel/bindings/BrushPreviewFlowComponent.h"
#include "game/easel/bindings/ChoiceBindings.h"
#include "game/easel/bindings/PaintingScreenBindings.h"
#include "game/easel/loading/PaintingPocketWatchers.h"
#include "game/easel/loading/PaintingPreloading.h"
#include "game/easel/popup/AnimatorBroadcaster.h"
#include "game/easel/popup/PaintingGadetPlacement.h"
#include "game/easel/popup/PaintingGadgetAnimationController.h"
#include "game/easel/popup/PopupFurniture.h"
#include "game/easel/popup/PopupResolvers.h"
#include "game/easel/poses/GetPresentingItemHandleResolver.h"
#include "game/easel/poses/PaintingIKHandController.h"
#include "game/easel/poses/PaintingPosesController.h"
#include "game/easel/rendering/DrawPaintCursorPassFeature.h"
#include "game/easel/rendering/FancyFogRenderer.h"
#include "game/easel/rendering/RenderBlurredBackground.h"
#include "game/easel/runner/EaselRunnerConfigs.h"
#include "game/easel/runner/MonoEaselPaintingRunner.h"
#include "game/easel/runner/WorldPaintingRunnerConfig.h"
#include "game/easel/screens/OmniDirRotationMobile.h"
#include "game/easel/screens/PaintingInterfaceMobileUI.h"
#include "game/easel/screens/PaintingInterfaceUI.h"
#include "game/easel/screens/PaintingPanelMobileSpawner.h"
#include "game/easel/screens/PaintingPanelSpawner.h"
#include "game/easel/states/PaintingMusicState.h"

namespace Marovane::Easel {

void RegisterTypes(TypeRegistry& registry) {
    // Sittings
    registry.Add<IntroIslandPaintingRunnerConfig>();
    registry.Add<MonoClearPaintings>();
    registry.Add<MonoEaselPaintingRunner>();
    registry.Add<MonoKeepPaintingsLoaded>();
    registry.Add<PaintingMode>();
    registry.Add<PaintingMusicStateConfig>();
    registry.Add<PaintingPreloading>();
    registry.Add<ScreenSpacePaintingRunnerConfig>();
    registry.Add<TutorialPaintingRunnerConfig>();
    registry.Add<WorldPaintingRunnerConfig>();

    // Screens
    registry.Add<PaintingInterfaceCanvas>();
    registry.Add<PaintingInterfaceMobileCanvas>();
    registry.Add<PaintingPanelMobileSpawner>();
    registry.Add<OmniDirRotationMobile>();
    registry.Add<PaintingPanelRotaterInfo>();
    registry.Add<PaintingPanelSizeSetter>();
    registry.Add<PaintingPanelSpawner>();

    // Bindings
    registry.Add<BrushPreviewFlowComponent>();
    registry.Add<BrushPreviewStreams>();
    registry.Add<BrushToolToggleFlowComponent>();
    registry.Add<ColorToggleFlowComponent>();
    registry.Add<PressOnControlFlowComponent>();
    registry.Add<PreviewStamperConfig>();
    registry.Add<RotatePaintingPanelFlowComponent>();
    registry.Add<SelectedToolSpriteFlowComponent>();
    registry.Add<SelectedToolTextFlowComponent>();
    registry.Add<SetColorSwappingActiveFlowComponent>();
    registry.Add<ShowPinchTutorialFlowComponent>();

    // Rendering
    registry.Add<Cursor3DConfig>();
    registry.Add<DrawFullscreenFeature>();
    registry.Add<DrawPaintCursorPassFeature>();
    registry.Add<FancyFogRenderer>();
    registry.Add<FancyFogVolume>();
    registry.Add<RenderBlurredBackgroundFeature>();

    // Popup objects
    registry.Add<AnimatorBroadcaster>();
    registry.Add<AnimatorBroadcasterInvoke>();
    registry.Add<PaintingGadetPlacement>();
    registry.Add<PaintingGadgetAnimationController>();
    registry.Add<PickupItemResolverBehaviour>();
    registry.Add<PlaceItemResolverBehaviour>();
    registry.Add<PopupCamera>();
    registry.Add<PopupEaselPlacement>();
    registry.Add<PopupExpoSlotPlacement>();
    registry.Add<PopupPlacer>();
    registry.Add<PopupRegionPlacement>();

    // Poses
    registry.Add<BrushPoseConfig>();
    registry.Add<GetPresentingItemHandleResolver>();
    registry.Add<PaintingIKHandController>();
    registry.Add<PaintingPosesController>();
}

} // namespace Marovane::Easel
