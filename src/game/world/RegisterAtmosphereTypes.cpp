/*
 * Adds the music, ambience, weather and region-effect types to a TypeRegistry, one Add for each
 * type. RegisterTypes calls the single function here before it adds its own types, so code that
 * calls RegisterTypes has no need to call this as well. Nothing is kept between calls; the only
 * thing changed is the registry that is passed in.
 */
#include "game/world/RegisterAtmosphereTypes.h"

#include "engine/scene/data/TypeRegistry.h"
#include "game/world/effects/GenericRegionHighlightTable.h"
#include "game/world/effects/RegionBirdController.h"
#include "game/world/effects/RegionMoods.h"
#include "game/world/music/AmbienceGenerator.h"
#include "game/world/music/MonoJukebox.h"
#include "game/world/music/MusicCues.h"
#include "game/world/music/MusicManagers.h"
#include "game/world/music/QuestSounds.h"
#include "game/world/weather/ViewEffects.h"
#include "game/world/weather/WeatherSwitcher.h"

namespace Marovane::World {

void RegisterAtmosphereTypes(TypeRegistry& registry) {
    // The type is a template argument, so its header has to be included above; a new type needs
    // both the include and a line here.
    registry.Add<AmbienceGenerator>();
    registry.Add<AmbientMusicManager>();
    registry.Add<GenericQuestJukeboxState>();
    registry.Add<GenericQuestSoundTrigger>();
    registry.Add<GenericQuestStateSFX>();
    registry.Add<GenericQuestToggleJukeboxState>();
    registry.Add<JukeboxCharacterMovementModifier>();
    registry.Add<JukeboxConfig>();
    registry.Add<JukeboxConversationEmotionModifier>();
    registry.Add<JukeboxConversationStateSetter>();
    registry.Add<JukeboxDayNightTriggerer>();
    registry.Add<JukeboxMusicManager>();
    registry.Add<JukeboxTrack>();
    registry.Add<MonoJukebox>();
    registry.Add<SpecialQuestTriggerEndMusicJukeboxState>();

    registry.Add<DofOnActorPostprocessing>();
    registry.Add<WaterCameraFollow>();
    registry.Add<WeatherSettings>();
    registry.Add<WeatherSwitcher>();

    // GenericRegionJukeboxModifier and GenericRegionJukeboxState are not among the jukebox types
    // above, because RegisterTypes adds them itself.
    registry.Add<GenericRegionAmbience>();
    registry.Add<GenericRegionHighlightTable>();
    registry.Add<IntroHouseRegionKnockingEvent>();
    registry.Add<RegionBirdController>();
    registry.Add<RegionPostProcessingTrigger>();
    registry.Add<RegionSunDimmerTrigger>();
}

} // namespace Marovane::World
