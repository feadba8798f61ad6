#pragma once

#include "framework/services/IProvider.h"
#include "framework/services/results/OperationResult.h"
#include "game/saving/SaveBytes.h"
#include "game/saving/files/SaveFileGlobalData.h"

#include <span>

namespace Marovane::Saving {

struct SaveFileMetaData {
    bool hasContents = false;
};

/// One attempt to replace a slot. Nothing reaches the slot before Commit, and dropping the stream abandons
/// the attempt. It may be handed to another thread.
class IAtomicStream {
public:
    virtual ~IAtomicStream() = default;

    /// Once, before anything is written.
    virtual OperationResult<> BeginWrite() = 0;

    /// Both throw when they fail. When Commit returns, the bytes will survive a power cut.
    virtual void Write(std::span<const std::uint8_t> bytes) = 0;
    virtual void Commit() = 0;
};

/// Where the bytes of the slots, and the record that they share, are kept.
class ISaveFileProvider : public IProvider {
public:
    /// The whole slot, or a failure: never a part of it. FileNotFound only when it is certain that the slot
    /// has no file, and IOFailure when something is there that cannot be read, whether it failed to open or
    /// part way through. This alone is called on worker threads.
    virtual OperationResult<SaveBytesPtr> Read(SaveFileHandle file) const = 0;

    virtual OperationResult<std::shared_ptr<IAtomicStream>> BeginWrite(SaveFileHandle file) = 0;
    virtual OperationResult<> Delete(SaveFileHandle file) = 0;

    /// Every slot, used or not.
    virtual OperationResult<std::vector<SaveFileHandle>> ListSlots() = 0;
    /// Blocked when the folder of the slots itself cannot be used, as when a file stands in its place, and
    /// IOFailure when the slot's own file cannot be looked at.
    virtual OperationResult<SaveFileMetaData> GetFileMetaData(SaveFileHandle file) = 0;

    virtual OperationResult<SaveFileGlobalData> GetGlobalData(bool forceReload) = 0;
    virtual OperationResult<> StoreGlobalData(const SaveFileGlobalData& globalData) = 0;

    virtual bool HasSlot(SaveFileHandle file) const = 0;
};

/// The handles 0 to `count` - 1.
inline std::vector<SaveFileHandle> FirstSlots(int count) {
    std::vector<SaveFileHandle> handles;
    for (int index = 0; index < count; ++index)
        handles.push_back({index});
    return handles;
}

} // namespace Marovane::Saving
