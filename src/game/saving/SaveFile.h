#pragma once

#include "framework/services/StaticServiceAccessor.h"
#include "game/saving/files/SaveFileService.h"

namespace Marovane::Saving {

/// The facade of SaveFileService, which keeps the slots.
///
/// To save, give what Marshaller::Save answers to Save. To load, take the bytes from Load, have
/// Marshaller::VerifyIntegrity check them unless there are none, and give them to Marshaller::Load.
struct SaveFile : StaticServiceAccessor<SaveFileService> {
    static AsyncOperationPtr<> Initialize() { return Forward(&SaveFileService::Initialize); }

    static AsyncOperationPtr<SaveBytesPtr> Load(SaveFileHandle file) {
        return Forward(&SaveFileService::Load, file);
    }

    static AsyncOperationPtr<> Save(SaveFileHandle file, SaveBytesPtr save) {
        return Forward(&SaveFileService::Save, file, std::move(save));
    }

    static bool IsSaving() { return Forward(&SaveFileService::IsSaving); }

    static OperationResult<> DeleteSave(SaveFileHandle file) {
        return Forward(&SaveFileService::DeleteSave, file);
    }

    static OperationResult<std::vector<SaveFileHandle>> ListSlots() {
        return Forward(&SaveFileService::ListSlots);
    }

    static OperationResult<SaveFileMetaData> GetFileMetaData(SaveFileHandle file) {
        return Forward(&SaveFileService::GetFileMetaData, file);
    }

    static DataFetchRequest<SlotData> LoadSlotData(SaveFileHandle slot) {
        return Forward(&SaveFileService::LoadSlotData, slot);
    }

    static OperationResult<> ClearLoadedSlotCache() {
        return Forward(&SaveFileService::ClearLoadedSlotCache);
    }

    static OperationResult<SaveFileGlobalData> GetGlobalData(bool forceReload = false) {
        return Forward(&SaveFileService::GetGlobalData, forceReload);
    }

    static OperationResult<> StoreGlobalData(const SaveFileGlobalData& globalData) {
        return Forward(&SaveFileService::StoreGlobalData, globalData);
    }
};

} // namespace Marovane::Saving
