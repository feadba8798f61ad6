/*
 * Adds the concrete types of saving and of the settings to the registry it is given. Abstract
 * bases such as SaveFileModule and MarshallableBehaviour are not listed, as they exist only
 * through the classes derived from them. A new type needs its own Add line here.
 */
#include "game/saving/RegisterTypes.h"

#include "engine/scene/data/TypeRegistry.h"
#include "game/saving/CameraPositionSaver.h"
#include "game/saving/SavingModules.h"
#include "game/saving/options/ApplyActions.h"
#include "game/saving/options/SettingsLayout.h"
#include "game/saving/options/SwitchSettingsModule.h"
#include "game/saving/previews/MarovaneSlotParserConfig.h"
#include "game/saving/previews/SnapshotMarshaller.h"

namespace Marovane::Saving {

void RegisterTypes(TypeRegistry& registry) {
    registry.Add<MarshallerServiceModule>();
    // The kinds of save-file module are added side by side, and none is chosen here. Their common
    // field, slotParserRef, is described by SaveFileModule::Describe.
    registry.Add<DiskSaveFileModule>();
    registry.Add<InMemorySaveFileModule>();
    registry.Add<SteamDiskSavingModule>();
    registry.Add<FauxSaveFileModule>();
    registry.Add<MarovaneSlotParserConfig>();
    registry.Add<MilestoneNames>();
    registry.Add<SnapshotMarshaller>();
    registry.Add<CameraPositionSaver>();

    registry.Add<SettingsModule>();
    registry.Add<SettingsPostprocessActions>();
    registry.Add<SwitchSettingsModule>();
    registry.Add<NintendoLanguageSettingsLoader>();
    registry.Add<BusVolumeApplyAction>();
    registry.Add<LanguageApplyAction>();
    registry.Add<QualitySettingsApplyAction>();
    registry.Add<AmbientOcclusionApplyAction>();
    registry.Add<ResolutionApplyAction>();
    registry.Add<SettingsKeyEntry>();
    registry.Add<SettingsCategory>();
}

} // namespace Marovane::Saving
