/*
 * Adds the venue's types to the registry that the caller passes in, from curtains and intros to
 * menu pages, streaming rules and debugging displays. It keeps no state of its own, so whatever it
 * achieves is held by that registry.
 */
#include "game/venue/RegisterTypes.h"

#include "engine/scene/data/TypeRegistry.h"
#include "game/venue/VenueServiceModule.h"
#include "game/venue/curtains/VenueCurtains.h"
#include "game/venue/debug/DebugComponents.h"
#include "game/venue/intros/GameLoadActivatedCamera.h"
#include "game/venue/intros/MonoFixedSceneIntro.h"
#include "game/venue/intros/MonoGameSceneIntro.h"
#include "game/venue/menu/MainMenuController.h"
#include "game/venue/saving/MonoAutoSaver.h"
#include "game/venue/streaming/LODSceneStreamable.h"
#include "game/venue/streaming/MonoEnvironmentStreamer.h"

namespace Marovane::VenueFlow {

// Types are named as template arguments, so a new one needs its declaration to arrive through the
// includes above as well as a line here.
void RegisterTypes(TypeRegistry& registry) {
    registry.Add<AssetsToPreloadForScene>();
    registry.Add<VenuePostprocessActions>();
    registry.Add<VenueServiceModule>();
    registry.Add<MonoAutoSaver>();

    // Curtains and intros
    registry.Add<FirstIntroSequence>();
    // From this group on, entries stand in alphabetical order within their group, which makes a
    // missing or doubled one easy to spot.
    registry.Add<GameLoadActivatedCamera>();
    registry.Add<MonoFixedSceneIntro>();
    registry.Add<MonoGameSceneIntro>();
    registry.Add<OutroSequence>();
    registry.Add<SaveGameIntroSequence>();
    registry.Add<UILoadingText>();
    registry.Add<VenueCurtains>();

    // The main menu and the settings
    registry.Add<AudioSettingsPageConfig>();
    registry.Add<GameplaySettingsPageConfig>();
    registry.Add<MainMenuController>();
    registry.Add<SaveSlotDisplayConfig>();
    registry.Add<SettingsDisplayConfig>();
    registry.Add<VideoSettingsPageConfig>();

    // Streaming
    registry.Add<ActorInRegionEnvironmentRule>();
    registry.Add<AlwaysEnvironmentRule>();
    registry.Add<AnyEnvironmentRule>();
    // The one type that is also passed to AllowMissing; the others get Add alone.
    registry.Add<EnvironmentStreamingConfig>();
    // A streamer goes on with its other environments.
    registry.AllowMissing<EnvironmentStreamingConfig>();
    registry.Add<LODSceneStreamAction>();
    registry.Add<MonoEnvironmentStreamer>();
    registry.Add<OrEnvironmentRule>();
    registry.Add<QuestStateAchievedEnvironmentRule>();

    // Debugging
    registry.Add<FPSCounting>();
    // No condition surrounds the debugging types, so they are registered along with the rest.
    registry.Add<QuestDisplay>();
    registry.Add<TmpSaveLoad>();
}

} // namespace Marovane::VenueFlow
