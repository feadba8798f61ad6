#pragma once

#include "game/saving/forms/IDataSerializer.h"

namespace Marovane::Saving {

/// A form that a person can read. It has no checksum: none is written, and every save passes the check.
class JsonDataSerializer final : public IDataSerializer {
public:
    explicit JsonDataSerializer(bool compact) : compact(compact) {}

    AsyncRequestPtr<Checksum> GenerateChecksum(SaveBytesPtr save) const override;
    AsyncRequestPtr<bool> VerifyChecksum(SaveBytesPtr save) const override;
    AsyncRequestPtr<> WriteChecksum(SaveBytesPtr save) const override;

private:
    MarshallerCollection ReadTrees(ByteReader& reader) const override;
    void WriteTrees(ByteWriter& writer, std::span<const DataObject> trees) const override;

    bool compact;
};

} // namespace Marovane::Saving
