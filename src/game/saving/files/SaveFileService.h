#pragma once

#include "framework/services/ServiceBase.h"
#include "game/saving/files/ISaveFileProvider.h"
#include "game/saving/files/ISaveFileSlotDataParser.h"

#include <map>

namespace Marovane::Saving {

/// Stores and fetches the bytes of the save slots, without knowing what they mean.
///
/// Reading and writing happen on workers, and in call order: each waits for the saves asked for before it.
/// Nothing here throws to its caller.
class SaveFileService final : public ServiceBase {
public:
    SaveFileService(IServiceMonitor& monitor, std::shared_ptr<ISaveFileProvider> fileProvider,
                    Ref<SlotParserConfig> slotDataParserRef);

    /// Creates the slot parser. Until then LoadSlotData answers Disabled.
    AsyncOperationPtr<> Initialize();

    /// The slot's bytes, unchecked. FileNotFound means that there is no career here. After any other failure,
    /// IOFailure for a file that cannot be read, there may well be one, which the caller must not start afresh
    /// and save over.
    AsyncOperationPtr<SaveBytesPtr> Load(SaveFileHandle file);

    /// Writes the checksum into `save`, which nobody may touch meanwhile, and replaces the slot. After
    /// Success the career survives a power cut; after a failure the slot holds the old one or the new one,
    /// whole. Saving no bytes empties the slot and keeps what it held as a backup. Where the file system refused
    /// the writing, the failure says why, as WhyNotWritten tells it: DiskFull, AccessDenied or Blocked.
    AsyncOperationPtr<> Save(SaveFileHandle file, SaveBytesPtr save);

    /// Empties the slot, leaving the backups alone. Success means for good. After a failure the slot may still
    /// hold the career, or have lost it only until the power fails: read it again to know which.
    OperationResult<> DeleteSave(SaveFileHandle file);
    OperationResult<std::vector<SaveFileHandle>> ListSlots();
    OperationResult<SaveFileMetaData> GetFileMetaData(SaveFileHandle file);

    /// The last preview of the slot, or a Pending one, at once; and a fresh one when the slot has been read.
    /// A slot whose file cannot be read is Unreadable, and one whose folder cannot be used Unreachable: both
    /// are final for that reading, and say nothing about the career in it. The refresh fails only for a slot
    /// that does not exist.
    DataFetchRequest<SlotData> LoadSlotData(SaveFileHandle slot);
    OperationResult<> ClearLoadedSlotCache();

    OperationResult<SaveFileGlobalData> GetGlobalData(bool forceReload);
    OperationResult<> StoreGlobalData(const SaveFileGlobalData& globalData);

    /// Whether any Save has yet to end. The game does not quit while one has.
    bool IsSaving() const { return latestSave && latestSave->KeepWaiting(); }

private:
    using SlotRead = OperationResult<SaveBytesPtr>;

    Routine RunInitialize(ServiceOperationPtr<> operation);
    Routine RunLoad(ServiceOperationPtr<SaveBytesPtr> operation, SaveFileHandle file);
    Routine RunSave(ServiceOperationPtr<> operation, SaveFileHandle file, SaveBytesPtr save);
    Routine WriteSlot(ServiceOperationPtr<> operation, SaveFileHandle file, SaveBytesPtr save);
    Routine RefreshSlotData(RequestResultPtr<SlotData> result, SaveFileHandle slot, SlotData preview);

    AsyncRequestPtr<SlotRead> StartReading(SaveFileHandle file) const;
    OperationResult<std::shared_ptr<IAtomicStream>> OpenSlot(SaveFileHandle file);
    void FillPreview(SlotData& preview, SaveFileHandle slot, const SaveBytes& save, bool isIntact) const;
    void FinishUnread(RequestResult<SlotData>& result, SaveFileHandle slot, SlotState state);
    void FailPreview(IFailable& result, std::string message, ServiceResultCode code) const;
    void ForgetPreview(SaveFileHandle slot);

    std::shared_ptr<ISaveFileProvider> fileProvider; ///< Shared with the workers.
    Ref<SlotParserConfig> slotDataParserRef;
    std::unique_ptr<ISaveFileSlotDataParser> slotDataParser;
    std::map<SaveFileHandle, SlotData> cachedSlotData;
    int slotChanges = 0; ///< Tells a preview that it went out of date while it was being made.
    AsyncOperationPtr<> latestSave;
};

} // namespace Marovane::Saving
