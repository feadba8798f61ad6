/*
 * Keeps the slots' bytes in a map that the provider shares with the streams it hands out, so a
 * stream can still commit on a worker after the provider has gone. A stream gathers its bytes in a
 * buffer of its own, and only Commit takes the lock and puts them into the map. Unused and deleted
 * slots both read as empty bytes, not as a failure. The shared record lies outside that lock, and
 * is copied together with its blackboard on the way in and on the way out.
 */
#include "game/saving/files/MemorySaveFileProvider.h"

#include <map>
#include <mutex>
#include <optional>

namespace Marovane::Saving {

/// Locked, because workers read and commit while the main thread deletes.
class MemorySaveFileProvider::Slots {
public:
    // Answers a copy, so nobody holds a reference into the map once the lock is released. Looking
    // up an unknown slot adds an empty entry, so even this reading changes the map and needs the
    // lock.
    SaveBytes Get(SaveFileHandle file) {
        const std::scoped_lock lock(mutex);
        return contents[file];
    }

    bool HasContents(SaveFileHandle file) {
        const std::scoped_lock lock(mutex);
        return !contents[file].empty();
    }

    void Set(SaveFileHandle file, SaveBytes bytes) {
        const std::scoped_lock lock(mutex);
        contents[file] = std::move(bytes);
    }

private:
    std::mutex mutex;
    std::map<SaveFileHandle, SaveBytes> contents;
};

class MemorySaveFileProvider::MemorySlotAtomicStream final : public IAtomicStream {
public:
    MemorySlotAtomicStream(std::shared_ptr<Slots> saveSlots, SaveFileHandle slot)
        : saveSlots(std::move(saveSlots)), slot(slot) {}

    OperationResult<> BeginWrite() override {
        // `written` is none until the stream has begun, and empty right after. A second call is
        // refused and keeps what was gathered so far.
        if (written)
            return ServiceResultCode::Failure;

        written.emplace();
        return {};
    }

    void Write(std::span<const std::uint8_t> bytes) override {
        // Throws std::bad_optional_access when the stream was not begun, which RunOnWorker turns
        // into a failed request.
        SaveBytes& target = written.value();
        target.insert(target.end(), bytes.begin(), bytes.end());
    }

    void Commit() override {
        // A stream that was not begun leaves the slot alone, while one that was begun but given no
        // bytes empties it.
        if (written)
            saveSlots->Set(slot, *written);
    }

private:
    std::shared_ptr<Slots> saveSlots;
    SaveFileHandle slot;
    std::optional<SaveBytes> written;
};

MemorySaveFileProvider::MemorySaveFileProvider(int slotCount)
    : slotCount(slotCount), saveSlots(std::make_shared<Slots>()) {
    // A default record has this false, so a fresh one here differs from the one that
    // FauxSaveFileProvider answers.
    globalData.didMigration = true;
}

OperationResult<SaveBytesPtr> MemorySaveFileProvider::Read(SaveFileHandle file) const {
    if (!HasSlot(file))
        return OperationResult<SaveBytesPtr>::Fail();

    return std::make_shared<SaveBytes>(saveSlots->Get(file));
}

OperationResult<std::shared_ptr<IAtomicStream>> MemorySaveFileProvider::BeginWrite(SaveFileHandle file) {
    if (!HasSlot(file))
        return OperationResult<std::shared_ptr<IAtomicStream>>::Fail();

    return {std::make_shared<MemorySlotAtomicStream>(saveSlots, file)};
}

OperationResult<> MemorySaveFileProvider::Delete(SaveFileHandle file) {
    if (!HasSlot(file))
        return ServiceResultCode::Failure;

    // The entry stays with no bytes in it, so HasContents turns false and Read gives an empty
    // save, not FileNotFound.
    saveSlots->Set(file, {});
    return {};
}

OperationResult<SaveFileMetaData> MemorySaveFileProvider::GetFileMetaData(SaveFileHandle file) {
    if (!HasSlot(file))
        return OperationResult<SaveFileMetaData>::Fail();

    return SaveFileMetaData{saveSlots->HasContents(file)};
}

namespace {

/// Copies of the record share its blackboard, so this one gets a blackboard of its own.
SaveFileGlobalData Detached(const SaveFileGlobalData& record) {
    // Still points at the caller's blackboard until the next statement replaces it. The record's
    // pointer must not be null.
    SaveFileGlobalData copy = record;
    copy.avatarSelectionMetadata =
        std::make_shared<MetadataBlackboard>(record.avatarSelectionMetadata->Entries());
    return copy;
}

} // namespace

OperationResult<SaveFileGlobalData> MemorySaveFileProvider::GetGlobalData(bool) {
    return Detached(globalData);
}

OperationResult<> MemorySaveFileProvider::StoreGlobalData(const SaveFileGlobalData& record) {
    globalData = Detached(record);
    return {};
}

} // namespace Marovane::Saving
