#pragma once

#include "game/saving/forms/IDataSerializer.h"

namespace Marovane::Saving {

/// The form in which careers are kept: compact, and guarded by a CRC-32.
class BinaryDataSerializer final : public IDataSerializer {
public:
    AsyncRequestPtr<Checksum> GenerateChecksum(SaveBytesPtr save) const override;
    AsyncRequestPtr<bool> VerifyChecksum(SaveBytesPtr save) const override;
    AsyncRequestPtr<> WriteChecksum(SaveBytesPtr save) const override;

    /// With `allowEmpty`, the leading zero bytes of `noted` match anything, so one never written passes.
    static bool ChecksumEquals(const Checksum& computed, const Checksum& noted, bool allowEmpty);

private:
    MarshallerCollection ReadTrees(ByteReader& reader) const override;
    void WriteTrees(ByteWriter& writer, std::span<const DataObject> trees) const override;
};

} // namespace Marovane::Saving
