#pragma once

#include "framework/services/results/AsyncRequest.h"
#include "framework/services/results/OperationResult.h"
#include "game/saving/SaveBytes.h"
#include "game/saving/forms/MarshallerCollection.h"

#include <array>

namespace Marovane::Saving {

using Checksum = std::array<std::uint8_t, 4>;

/// A save form: how a list of objects becomes the bytes of a slot, and back. See docs/formats.md.
class IDataSerializer {
public:
    static constexpr std::uint16_t Version = 3;

    virtual ~IDataSerializer() = default;

    /// No bytes at all are a save of version 0 without objects. Malformed ones are logged and answer Failure.
    /// The checksum is not looked at.
    OperationResult<MarshallerCollection> Load(std::span<const std::uint8_t> save) const;

    /// Replaces `save`. Every object is marshalled, and then every object writes its raw record.
    /// After a Failure, which is logged, the bytes are of no use.
    OperationResult<> Save(SaveBytes& save, std::span<const MarshalObject> objects) const;

    /// Neither form judges bare bytes: VerifyChecksum is the check.
    OperationResult<bool> VerifyIntegrity(std::span<const std::uint8_t>) const { return true; }

    /// These work on another thread. Nobody may change the bytes until the request is done.
    virtual AsyncRequestPtr<Checksum> GenerateChecksum(SaveBytesPtr save) const = 0;
    virtual AsyncRequestPtr<bool> VerifyChecksum(SaveBytesPtr save) const = 0;
    virtual AsyncRequestPtr<> WriteChecksum(SaveBytesPtr save) const = 0;

private:
    /// Everything that comes before the raw section. Both may throw.
    virtual MarshallerCollection ReadTrees(ByteReader& reader) const = 0;
    virtual void WriteTrees(ByteWriter& writer, std::span<const DataObject> trees) const = 0;
};

enum class SerializationMode { Json, JsonVerbose, Binary };

std::unique_ptr<IDataSerializer> CreateSerializer(SerializationMode mode);

} // namespace Marovane::Saving
