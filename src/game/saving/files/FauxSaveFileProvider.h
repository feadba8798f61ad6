/*
 * Answers each request with success and an empty or default value, so that callers go through
 * their usual steps without touching a disk.
 */
#pragma once

#include "game/saving/files/ISaveFileProvider.h"

namespace Marovane::Saving {

/// Accepts everything and keeps nothing, for a build in which every start is a first one.
class FauxSaveFileProvider final : public ISaveFileProvider {
public:
    bool IsServiceEnabled() const override { return true; }
    bool CanPerformRequests() const override { return true; }
    // Any handle is accepted, even a negative one, though ListSlots names only slot 0.
    bool HasSlot(SaveFileHandle) const override { return true; }

    OperationResult<SaveBytesPtr> Read(SaveFileHandle) const override {
        // Empty bytes, not a null pointer or FileNotFound, so a load succeeds with nothing in it.
        return std::make_shared<SaveBytes>();
    }

    OperationResult<std::shared_ptr<IAtomicStream>> BeginWrite(SaveFileHandle) override {
        return {std::make_shared<AtomicMemoryStream>()};
    }

    OperationResult<> Delete(SaveFileHandle) override { return {}; }
    OperationResult<std::vector<SaveFileHandle>> ListSlots() override { return FirstSlots(1); }
    OperationResult<SaveFileMetaData> GetFileMetaData(SaveFileHandle) override { return SaveFileMetaData(); }

    // Defaults on each call, whatever was stored before, so `didMigration` stays false here.
    OperationResult<SaveFileGlobalData> GetGlobalData(bool) override { return SaveFileGlobalData(); }
    OperationResult<> StoreGlobalData(const SaveFileGlobalData&) override { return {}; }

private:
    // Needs no BeginWrite first, and reports success for bytes that it drops, so a save to it
    // finishes normally.
    class AtomicMemoryStream final : public IAtomicStream {
    public:
        OperationResult<> BeginWrite() override { return {}; }
        void Write(std::span<const std::uint8_t>) override {}
        void Commit() override {}
    };
};

} // namespace Marovane::Saving
