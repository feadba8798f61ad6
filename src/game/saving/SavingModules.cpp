/*
 * Builds the marshaller service and the save-file service from the settings in the modules.
 * SaveFileModule::BuildServices is the one path for save files: it asks the derived class for a
 * provider through CreateProvider, hands that to a new SaveFileService and delays quitting while a
 * save runs. The derived modules add only their provider and their own fields.
 */
#include "game/saving/SavingModules.h"

#include "engine/os/Application.h"
#include "engine/scene/data/TypeBuilder.h"
#include "framework/core/io/PathUtil.h"
#include "game/saving/SaveFile.h"
#include "game/saving/files/DiskSaveFileProvider.h"
#include "game/saving/files/FauxSaveFileProvider.h"
#include "game/saving/files/MemorySaveFileProvider.h"
#include "game/saving/marshalling/MarshallerService.h"

namespace Marovane::Saving {

void MarshallerServiceModule::Describe(TypeBuilder<MarshallerServiceModule>& type) {
    type.Field("mode", &MarshallerServiceModule::mode);
}

void MarshallerServiceModule::BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const {
    // The serializer is picked once, from the mode at this moment, so a later change of the field
    // does not affect a service already built.
    builder.Build<MarshallerService>(std::make_unique<MarshallerService>(monitor, CreateSerializer(mode)));
}

void SaveFileModule::Describe(TypeBuilder<SaveFileModule>& type) {
    type.Field("slotParserRef", &SaveFileModule::slotParserRef);
}

void SaveFileModule::BuildServices(IServiceBuilder& builder, IServiceMonitor& monitor) const {
    builder.Build<SaveFileService>(
        std::make_unique<SaveFileService>(monitor, CreateProvider(), slotParserRef));
    // Without this, quitting could cut off a save that is still running. The lambda asks the
    // facade each time and captures no pointer to the service, so it has none that could dangle.
    Application::DelayQuitWhile([] { return SaveFile::IsSaving(); });
}

void DiskSaveFileModule::Describe(TypeBuilder<DiskSaveFileModule>& type) {
    // Brings in the base's slotParserRef, which would otherwise not be described for this type.
    type.Base<SaveFileModule>();
    type.Field("path", &DiskSaveFileModule::path);
    type.Field("numSlots", &DiskSaveFileModule::numSlots);
}

std::shared_ptr<ISaveFileProvider> DiskSaveFileModule::CreateProvider() const {
    return std::make_shared<DiskSaveFileProvider>(path.Resolve(), numSlots);
}

void SteamDiskSavingModule::Describe(TypeBuilder<SteamDiskSavingModule>& type) {
    type.Base<SaveFileModule>();
    type.Field("folder", &SteamDiskSavingModule::folder);
    type.Field("numSlots", &SteamDiskSavingModule::numSlots);
}

// Uses the same provider as DiskSaveFileModule and differs only in how the place is found: a plain
// string made absolute by PathUtil instead of a ResolvablePath.
std::shared_ptr<ISaveFileProvider> SteamDiskSavingModule::CreateProvider() const {
    return std::make_shared<DiskSaveFileProvider>(PathUtil::GetAbsolutePath(folder), numSlots);
}

void InMemorySaveFileModule::Describe(TypeBuilder<InMemorySaveFileModule>& type) {
    type.Base<SaveFileModule>();
    type.Field("numSlots", &InMemorySaveFileModule::numSlots);
}

std::shared_ptr<ISaveFileProvider> InMemorySaveFileModule::CreateProvider() const {
    return std::make_shared<MemorySaveFileProvider>(numSlots);
}

// Takes no settings, so this module has no slot count or path to describe.
std::shared_ptr<ISaveFileProvider> FauxSaveFileModule::CreateProvider() const {
    return std::make_shared<FauxSaveFileProvider>();
}

} // namespace Marovane::Saving
