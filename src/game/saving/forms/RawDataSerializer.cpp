/*
 * Writes and reads one record of raw bytes behind its length.
 */
#include "game/saving/forms/RawDataSerializer.h"

namespace Marovane::Saving::RawDataSerializer {

void WriteRecord(ByteWriter& section, IMarshalable& object) {
    const std::size_t lengthPosition = section.Position();
    // Holds the place of the length, which is known only once the object has written.
    section.WriteCount(0);

    const std::size_t start = section.Position();
    object.MarshalRaw(section);
    section.RewriteCount(lengthPosition, section.Position() - start);
}

ByteReader ReadRecord(ByteReader& section) {
    return ByteReader(section.ReadBytes(section.ReadCount()));
}

} // namespace Marovane::Saving::RawDataSerializer
