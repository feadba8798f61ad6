/*
 * Builds a save from a list of objects and takes one apart again, leaving the form of the trees to
 * the derived class. A save is the trees followed by a raw section that runs to the end, so
 * ReadTrees must stop exactly where WriteTrees did. Standard exceptions thrown on the way are
 * logged and become failed results.
 */
#include "game/saving/forms/IDataSerializer.h"

#include "engine/base/Log.h"
#include "game/saving/forms/BinaryDataSerializer.h"
#include "game/saving/forms/JsonDataSerializer.h"
#include "game/saving/forms/RawDataSerializer.h"

namespace Marovane::Saving {

OperationResult<MarshallerCollection> IDataSerializer::Load(std::span<const std::uint8_t> save) const {
    if (save.empty())
        return MarshallerCollection();

    try {
        ByteReader reader(save);
        MarshallerCollection collection = ReadTrees(reader);
        collection.rawData = reader.ReadBytes(reader.Remaining());

        // A file whose start was wiped to zeros passes for one with no checksum and no objects.
        // Loading it as an empty game would let the next save destroy what is left of it.
        if (collection.objects.empty() && !collection.rawData.empty())
            throw MalformedData("The save lists no objects but holds their data");

        return collection;
    } catch (const std::exception&) {
        Log::Exception();
        return OperationResult<MarshallerCollection>::Fail();
    }
}

OperationResult<> IDataSerializer::Save(SaveBytes& save, std::span<const MarshalObject> objects) const {
    // Declared outside the try so that the handler can name the object that was being captured or
    // was writing its raw record.
    ObjectDescriptor current;
    try {
        std::vector<DataObject> trees;
        trees.reserve(objects.size());
        for (const MarshalObject& object : objects) {
            current = object.info;
            trees.push_back(DataObjectWriter::Capture(object));
        }

        // Clearing waits until every capture has succeeded, so an object that throws there leaves
        // the old bytes in place.
        save.clear();
        ByteWriter writer(save);
        WriteTrees(writer, trees);

        for (const MarshalObject& object : objects) {
            current = object.info;
            RawDataSerializer::WriteRecord(writer, *object.obj);
        }
        return {};
    } catch (const std::exception&) {
        Log::Error("Marshalling error for {}", current.ToString());
        Log::Exception();
        return ServiceResultCode::Failure;
    }
}

std::unique_ptr<IDataSerializer> CreateSerializer(SerializationMode mode) {
    // The flag is true for Json and false for JsonVerbose; any other mode gets the binary form.
    if (mode == SerializationMode::Json || mode == SerializationMode::JsonVerbose)
        return std::make_unique<JsonDataSerializer>(mode == SerializationMode::Json);

    return std::make_unique<BinaryDataSerializer>();
}

} // namespace Marovane::Saving
