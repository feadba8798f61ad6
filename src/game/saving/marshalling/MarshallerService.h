#pragma once

#include "framework/services/ServiceBase.h"
#include "game/saving/forms/IDataSerializer.h"

#include <unordered_map>

namespace Marovane::Saving {

/// Knows every object that is part of a saved game just now, and saves and loads them all at once.
class MarshallerService final : public ServiceBase {
public:
    MarshallerService(IServiceMonitor& monitor, std::unique_ptr<IDataSerializer> dataSerializer);

    /// The object must be deregistered before it dies. Throws std::logic_error when the descriptor is taken.
    OperationResult<> Register(ObjectDescriptor descriptor, IMarshalable& marshalable);
    OperationResult<> Deregister(ObjectDescriptor descriptor);

    /// The bytes still lack their checksum, which SaveFile::Save adds.
    OperationResult<SaveBytesPtr> Save();

    /// Objects of the save that are not registered are skipped; registered ones that it lacks are marshalled
    /// with no data. No bytes at all therefore start a new game.
    ///
    /// Failure means that nothing was touched; UnexpectedError, that the game is now half loaded.
    /// The checksum is not looked at: ask VerifyIntegrity first.
    OperationResult<> Load(std::span<const std::uint8_t> save);

    /// Always true: only the overload below reads the checksum.
    OperationResult<bool> VerifyIntegrity(std::span<const std::uint8_t> save) const;

    /// Nobody may change the bytes until these have ended.
    AsyncOperationPtr<bool> VerifyIntegrity(SaveBytesPtr save);
    AsyncOperationPtr<> WriteChecksum(SaveBytesPtr save);

    /// True from a successful Load until ClearLoadedState.
    bool IsLoaded() const { return isLoaded; }
    void ClearLoadedState() { isLoaded = false; }

private:
    class GuardedObject;

    IMarshalable* Find(ObjectDescriptor descriptor) const;

    /// Nothing when an object went away while it was being saved.
    std::optional<OperationResult<>> SaveRegisteredObjects(SaveBytes& save) const;

    void LoadObjects(const MarshallerCollection& collection, ObjectDescriptor& current) const;

    Routine RunVerifyChecksum(ServiceOperationPtr<bool> operation, SaveBytesPtr save);
    Routine RunWriteChecksum(ServiceOperationPtr<> operation, SaveBytesPtr save);

    std::unique_ptr<IDataSerializer> dataSerializer;
    std::unordered_map<ObjectDescriptor, IMarshalable*> marshalablesDict;
    std::vector<MarshalObject> marshalablesList; ///< In the order of saving.
    std::size_t largestSaveSize = 0;
    bool isLoaded = false;
};

} // namespace Marovane::Saving
