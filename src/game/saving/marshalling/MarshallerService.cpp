/*
 * Keeps the registered objects in a map for lookup and in a list for the order of saving, and
 * changes both together. A save hands the serializer guards in place of the objects, and starts
 * over when a guard finds its object gone. A load takes the bytes apart first, then gives the
 * registered objects their trees and raw records, and last runs the read path of those that the
 * save lacks. Checksum work runs separately, as operations that await the serializer.
 */
#include "game/saving/marshalling/MarshallerService.h"

#include "game/saving/forms/RawDataSerializer.h"

#include <algorithm>
#include <unordered_set>

namespace Marovane::Saving {
namespace {

/// Room for a career to grow between two saves without the buffer having to move.
constexpr std::size_t MemstreamSize = 8 << 20;

// Without a limit, an object that goes away during each attempt would keep Save looping.
constexpr int MostSaveAttempts = 4;

} // namespace

/// Stands for a registered object during a save, since marshalling one object may destroy another.
class MarshallerService::GuardedObject final : public IMarshalable {
public:
    GuardedObject(const MarshallerService& service, MarshalObject object)
        : service(service), object(object) {}

    bool WasLost() const { return wasLost; }

    void Marshal(IDataObjectMarshaller& marshal) override {
        if (CheckAlive())
            object.obj->Marshal(marshal);
    }

    using IMarshalable::MarshalRaw;
    void MarshalRaw(ByteWriter& writer) override {
        if (CheckAlive())
            object.obj->MarshalRaw(writer);
    }

private:
    bool CheckAlive() {
        // Once lost stays lost, even if the object is registered again. Pointers are compared, so
        // another object under the same descriptor counts as a loss too.
        wasLost = wasLost || service.Find(object.info) != object.obj;
        return !wasLost;
    }

    const MarshallerService& service;
    MarshalObject object;
    bool wasLost = false;
};

MarshallerService::MarshallerService(IServiceMonitor& monitor,
                                     std::unique_ptr<IDataSerializer> dataSerializer)
    : ServiceBase(monitor, "MarshallerService"), dataSerializer(std::move(dataSerializer)) {}

OperationResult<> MarshallerService::Register(ObjectDescriptor descriptor, IMarshalable& marshalable) {
    // A taken descriptor keeps its entry, and the throw comes before the list is changed, so map
    // and list still agree.
    if (!marshalablesDict.emplace(descriptor, &marshalable).second)
        throw std::logic_error(fmt::format("Two objects want to be saved as {}", descriptor.ToString()));

    // The order wraps around, so it is not one that a binary search could rely on.
    const MarshalObject added{descriptor, &marshalable};
    const auto isLater = [&](const MarshalObject& other) { return other.CompareTo(added) > 0; };
    // Goes before the first later object, hence behind those of equal order that were registered
    // earlier.
    marshalablesList.insert(std::ranges::find_if(marshalablesList, isLater), added);
    return {};
}

OperationResult<> MarshallerService::Deregister(ObjectDescriptor descriptor) {
    // Equality looks at the descriptor only, so the null object pointer here does not matter. An
    // unknown descriptor changes nothing and still succeeds.
    if (marshalablesDict.erase(descriptor) > 0)
        std::erase(marshalablesList, MarshalObject{descriptor});
    return {};
}

OperationResult<SaveBytesPtr> MarshallerService::Save() {
    auto save = std::make_shared<SaveBytes>();
    // The largest size so far plus 8 MiB: after a save of 3 MiB the next one reserves 11 MiB.
    save->reserve(largestSaveSize + MemstreamSize);

    // The half-written record of an object that went away might not load, so such a save is made again.
    std::optional<OperationResult<>> result;
    // Only a lost object leaves the result empty and leads to another attempt; an error from the
    // serializer ends the loop at once.
    for (int attempt = 0; attempt < MostSaveAttempts && !result; ++attempt)
        result = SaveRegisteredObjects(*save);

    if (!result || !result->IsValid()) {
        LogError("Failed to save to stream - unable to serialize");
        return OperationResult<SaveBytesPtr>::Fail();
    }

    largestSaveSize = std::max(largestSaveSize, save->size());
    LogInfo("Successfully saved to stream");
    return save;
}

std::optional<OperationResult<>> MarshallerService::SaveRegisteredObjects(SaveBytes& save) const {
    // A copy, since marshalling may change the registered list while the serializer still works
    // with this one.
    std::vector<MarshalObject> objects = marshalablesList;

    std::vector<GuardedObject> guards;
    // The entries of `objects` will point into this vector, so it must not reallocate while it is
    // filled.
    guards.reserve(objects.size());
    for (MarshalObject& object : objects)
        object.obj = &guards.emplace_back(*this, object);

    const OperationResult<> result = dataSerializer->Save(save, objects);
    if (std::ranges::any_of(guards, &GuardedObject::WasLost))
        return std::nullopt;

    return result;
}

OperationResult<> MarshallerService::Load(std::span<const std::uint8_t> save) {
    const OperationResult<MarshallerCollection> collection = dataSerializer->Load(save);
    if (!collection.IsValid()) {
        LogError("Failed to load to stream - unable to serialize");
        return ServiceResultCode::Failure;
    }

    // Lives outside the try block so that the handler can still read what LoadObjects stored in
    // it.
    ObjectDescriptor current;
    try {
        LoadObjects(collection.Data(), current);
    } catch (const std::exception& error) {
        LogError(fmt::format("Failed to load to stream for object (type: {}, id: {}), '{}'", current.type,
                             current.id, error.what()));
        return ServiceResultCode::UnexpectedError;
    }

    // Reached only on success: after an error the flag and the size keep their former values.
    isLoaded = true;
    largestSaveSize = std::max(largestSaveSize, save.size());
    LogInfo("Successfully loaded to stream");
    return {};
}

/// Objects come and go while others load, so each is looked up anew just before every call.
void MarshallerService::LoadObjects(const MarshallerCollection& collection, ObjectDescriptor& current) const {
    std::unordered_set<ObjectDescriptor> entered;
    ByteReader rawSection(collection.rawData);

    for (const DataObject& tree : collection.objects) {
        if (IMarshalable* object = Find(tree.info)) {
            current = tree.info;
            entered.insert(tree.info);

            DataObjectReader reader(tree, collection.version);
            object->Marshal(reader);
        }

        // Records have the same order as the trees, so one is consumed even when its object is not
        // registered; otherwise the next object would get the wrong bytes. An empty raw section
        // skips this step.
        if (!rawSection.IsAtEnd()) {
            ByteReader record = RawDataSerializer::ReadRecord(rawSection);
            if (IMarshalable* object = Find(tree.info))
                object->MarshalRaw(record);
        }
    }

    // Walks a copy because Marshal may register or deregister objects; those registered during
    // this loop are not visited. Objects handled here get no raw record either.
    for (const MarshalObject& listed : std::vector(marshalablesList)) {
        IMarshalable* object = Find(listed.info);
        if (object && !entered.contains(listed.info)) {
            ReadEmptyDataObjectMarshaller emptyMarshaller(listed.info, collection.version);
            object->Marshal(emptyMarshaller);
        }
    }
}

IMarshalable* MarshallerService::Find(ObjectDescriptor descriptor) const {
    const auto found = marshalablesDict.find(descriptor);
    return found == marshalablesDict.end() ? nullptr : found->second;
}

OperationResult<bool> MarshallerService::VerifyIntegrity(std::span<const std::uint8_t> save) const {
    return dataSerializer->VerifyIntegrity(save);
}

AsyncOperationPtr<bool> MarshallerService::VerifyIntegrity(SaveBytesPtr save) {
    return StartConditional()
        .Require(dataSerializer != nullptr)
        .StartOperation(&MarshallerService::RunVerifyChecksum, std::move(save));
}

AsyncOperationPtr<> MarshallerService::WriteChecksum(SaveBytesPtr save) {
    return StartConditional()
        .Require(dataSerializer != nullptr)
        .StartOperation(&MarshallerService::RunWriteChecksum, std::move(save));
}

Routine MarshallerService::RunVerifyChecksum(ServiceOperationPtr<bool> operation, SaveBytesPtr save) {
    const auto request = dataSerializer->VerifyChecksum(std::move(save));
    co_await request;

    if (RequestResultCheck(*request, *operation))
        operation->Finish(request->Result()->Data());
}

Routine MarshallerService::RunWriteChecksum(ServiceOperationPtr<> operation, SaveBytesPtr save) {
    const auto request = dataSerializer->WriteChecksum(std::move(save));
    co_await request;

    if (RequestResultCheck(*request, *operation))
        operation->Finish();
}

} // namespace Marovane::Saving
