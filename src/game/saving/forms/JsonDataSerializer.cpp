/*
 * Writes and reads the trees of a save as a JSON document, with a 64-bit number before it that
 * tells where the raw section starts. WriteTrees and ReadTrees mirror each other; the checksum
 * methods finish at once without looking at the bytes.
 */
#include "game/saving/forms/JsonDataSerializer.h"

#include "engine/base/Text.h"
#include "game/saving/forms/DataJson.h"

namespace Marovane::Saving {

AsyncRequestPtr<Checksum> JsonDataSerializer::GenerateChecksum(SaveBytesPtr) const {
    return AsyncRequest<Checksum>::CreateFailResult("The JSON form has no checksum",
                                                    ServiceResultCode::Failure);
}

AsyncRequestPtr<bool> JsonDataSerializer::VerifyChecksum(SaveBytesPtr) const {
    return AsyncRequest<bool>::CreateFinished(true);
}

AsyncRequestPtr<> JsonDataSerializer::WriteChecksum(SaveBytesPtr) const {
    return AsyncRequest<>::CreateFinished();
}

MarshallerCollection JsonDataSerializer::ReadTrees(ByteReader& reader) const {
    const auto rawPosition = reader.Read<std::uint64_t>();
    // The subtraction below is unsigned and would wrap round to a huge length.
    if (rawPosition < reader.Position())
        throw MalformedData("The raw section starts before the JSON document");

    return DataJson::Read(reader.ReadBytes(rawPosition - reader.Position()));
}

void JsonDataSerializer::WriteTrees(ByteWriter& writer, std::span<const DataObject> trees) const {
    const std::string document = DataJson::Write(trees, Version, compact);

    // The position counts from the first byte of this number: a document of 100 bytes gives 108,
    // and ReadTrees takes 108 - 8 = 100 bytes.
    writer.Write<std::uint64_t>(sizeof(std::uint64_t) + document.size());
    writer.WriteBytes(AsBytes(document));
}

} // namespace Marovane::Saving
