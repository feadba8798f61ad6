#pragma once

#include "engine/base/FileSystem.h"
#include "game/saving/files/ISaveFileProvider.h"
#include "game/saving/files/MetaDataObject.h"

namespace Marovane::Saving {

/// Slots, their backups and "meta.json" as the files of one folder (docs/formats.md).
class DiskSaveFileProvider final : public ISaveFileProvider {
public:
    /// Creates the folder. What a save that was cut short left in it goes at the next start, with the data
    /// folder's other leftovers (FileSystem::RemoveLeftoverTemporaries), so the folder lies in that one.
    DiskSaveFileProvider(const Path& path, int maxSlots);

    bool IsServiceEnabled() const override { return true; }
    /// Makes the folder again where it has gone, as when it was removed while the game ran, so that the career in
    /// play can still be saved; refuses where it cannot be made.
    bool CanPerformRequests() const override;
    bool HasSlot(SaveFileHandle file) const override { return file.path >= 0 && file.path < maxSlots; }

    OperationResult<SaveBytesPtr> Read(SaveFileHandle file) const override;
    OperationResult<std::shared_ptr<IAtomicStream>> BeginWrite(SaveFileHandle file) override;

    /// Leaves the backups alone.
    OperationResult<> Delete(SaveFileHandle file) override;

    /// Also reads "meta.json" again.
    OperationResult<std::vector<SaveFileHandle>> ListSlots() override;
    OperationResult<SaveFileMetaData> GetFileMetaData(SaveFileHandle file) override;

    /// Both answer Failure while "meta.json" is there but has never been readable, so that defaults are not
    /// stored over it.
    OperationResult<SaveFileGlobalData> GetGlobalData(bool forceReload) override;
    OperationResult<> StoreGlobalData(const SaveFileGlobalData& globalData) override;

private:
    Path SlotPath(SaveFileHandle file) const;

    enum class WhenMissing { KeepValues, UseDefaults };
    void LoadMetadata(WhenMissing whenMissing = WhenMissing::KeepValues);

    Path absolutePath;
    Path metadataPath;
    int maxSlots;
    std::optional<MetaDataObject> metadata;
};

} // namespace Marovane::Saving
