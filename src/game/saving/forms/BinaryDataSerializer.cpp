/*
 * Frames the object trees with a version and a checksum area, and computes, stores and checks the
 * CRC-32 kept in that area. WriteTrees leaves the area zeroed, and WriteChecksum must run once the
 * bytes are complete, since a later change behind the header would make the noted value stale.
 * Generating, writing and verifying share ComputeChecksum, so they agree on which bytes count.
 */
#include "game/saving/forms/BinaryDataSerializer.h"

#include "engine/base/Crypto.h"
#include "game/saving/WorkerRequest.h"
#include "game/saving/forms/BinaryDataObjectSerializer.h"

#include <algorithm>

namespace Marovane::Saving {
namespace {

constexpr std::size_t ChecksumOffset = sizeof(IDataSerializer::Version);
constexpr std::size_t ChecksumEnd = ChecksumOffset + sizeof(Checksum);
constexpr std::size_t ChecksumAreaSize = 32;

/// The one number in the file that is stored most significant byte first.
Checksum ComputeChecksum(std::span<const std::uint8_t> save) {
    // The sum starts at byte 34, after 2 bytes of version and 32 of checksum area, so storing it
    // does not change it. A shorter save gives the CRC of no bytes.
    const std::size_t headerSize = std::min(save.size(), ChecksumOffset + ChecksumAreaSize);
    const std::uint32_t crc = Crc32(save.subspan(headerSize));

    const auto byteAt = [&](int shift) { return static_cast<std::uint8_t>(crc >> shift); };
    return {byteAt(24), byteAt(16), byteAt(8), byteAt(0)};
}

Checksum NotedChecksum(std::span<const std::uint8_t> save) {
    ByteReader reader(save);
    reader.Skip(ChecksumOffset);

    Checksum noted;
    std::ranges::copy(reader.ReadBytes(noted.size()), noted.begin());
    return noted;
}

} // namespace

AsyncRequestPtr<Checksum> BinaryDataSerializer::GenerateChecksum(SaveBytesPtr save) const {
    return RunOnWorker([save] { return ComputeChecksum(*save); });
}

AsyncRequestPtr<bool> BinaryDataSerializer::VerifyChecksum(SaveBytesPtr save) const {
    return RunOnWorker([save] { return ChecksumEquals(ComputeChecksum(*save), NotedChecksum(*save), true); });
}

AsyncRequestPtr<> BinaryDataSerializer::WriteChecksum(SaveBytesPtr save) const {
    return RunOnWorker([save] {
        // With fewer than 6 bytes the copy would run past the end, so a short save grows to that
        // size first.
        save->resize(std::max(save->size(), ChecksumEnd));
        std::ranges::copy(ComputeChecksum(*save), save->begin() + ChecksumOffset);
    });
}

bool BinaryDataSerializer::ChecksumEquals(const Checksum& computed, const Checksum& noted, bool allowEmpty) {
    std::size_t first = 0;
    // A noted {0, 0, 7, 9} is compared from index 2 on; four zeros leave two empty ranges, which
    // are equal.
    while (allowEmpty && first < noted.size() && noted[first] == 0)
        ++first;

    return std::ranges::equal(std::span(computed).subspan(first), std::span(noted).subspan(first));
}

MarshallerCollection BinaryDataSerializer::ReadTrees(ByteReader& reader) const {
    MarshallerCollection collection;
    collection.version = reader.Read<std::uint16_t>();
    // The whole area is skipped, not just the 4 bytes in use, to match WriteZeros in WriteTrees.
    reader.Skip(ChecksumAreaSize);

    for (std::size_t left = reader.ReadCount(BinaryDataObjectSerializer::SmallestRecord); left > 0; --left)
        collection.objects.push_back(BinaryDataObjectSerializer::Deserialize(reader));
    return collection;
}

void BinaryDataSerializer::WriteTrees(ByteWriter& writer, std::span<const DataObject> trees) const {
    writer.Write<std::uint16_t>(Version);
    writer.WriteZeros(ChecksumAreaSize);

    writer.WriteCount(trees.size());
    for (const DataObject& tree : trees)
        BinaryDataObjectSerializer::Serialize(tree, writer);
}

} // namespace Marovane::Saving
