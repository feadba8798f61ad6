#pragma once

#include "game/saving/files/ISaveFileProvider.h"

namespace Marovane::Saving {

/// Slots that last as long as the process.
class MemorySaveFileProvider final : public ISaveFileProvider {
public:
    explicit MemorySaveFileProvider(int slotCount);

    bool IsServiceEnabled() const override { return true; }
    bool CanPerformRequests() const override { return true; }
    bool HasSlot(SaveFileHandle file) const override { return file.path >= 0 && file.path < slotCount; }

    OperationResult<SaveBytesPtr> Read(SaveFileHandle file) const override;
    OperationResult<std::shared_ptr<IAtomicStream>> BeginWrite(SaveFileHandle file) override;
    OperationResult<> Delete(SaveFileHandle file) override;
    OperationResult<std::vector<SaveFileHandle>> ListSlots() override { return FirstSlots(slotCount); }
    OperationResult<SaveFileMetaData> GetFileMetaData(SaveFileHandle file) override;

    /// A caller's changes to the record, its blackboard too, reach the stored one only through StoreGlobalData.
    OperationResult<SaveFileGlobalData> GetGlobalData(bool) override;
    OperationResult<> StoreGlobalData(const SaveFileGlobalData& record) override;

private:
    class Slots;
    class MemorySlotAtomicStream;

    int slotCount;
    std::shared_ptr<Slots> saveSlots;
    SaveFileGlobalData globalData;
};

} // namespace Marovane::Saving
