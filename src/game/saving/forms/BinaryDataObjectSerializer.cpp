/*
 * Turns one object's tree of blocks into a flat record and back without recursion. A block is
 * first announced by its label in its parent's list, and its own record follows later; a stack of
 * announced blocks decides whose record comes next. Both directions push and pop in the same
 * order, so the stream holds no offsets or parent references, and a change to one loop must be
 * mirrored in the other.
 */
#include "game/saving/forms/BinaryDataObjectSerializer.h"

namespace Marovane::Saving::BinaryDataObjectSerializer {
namespace {

/// A label of one character, and the block's own two counts.
constexpr std::size_t SmallestBlock = 10;

void WriteEntry(const DataEntry& entry, ByteWriter& writer) {
    // An alternative that is neither text nor arithmetic, such as std::monostate, writes nothing:
    // its tag alone stands for it.
    const auto writeValue = [&]<typename T>(const T& value) {
        if constexpr (std::is_same_v<T, std::string>)
            writer.WriteString(value);
        else if constexpr (std::is_arithmetic_v<T>)
            writer.Write<T>(value);
    };

    writer.Write<std::uint8_t>(entry.Type());
    std::visit(writeValue, entry.value);
}

DataEntry ReadEntry(ByteReader& reader) {
    const auto readValue = [&]<typename T>(T& value) {
        if constexpr (std::is_same_v<T, std::string>)
            value = reader.ReadString();
        else if constexpr (std::is_arithmetic_v<T>)
            value = reader.Read<T>();
    };

    // The tag has to be read first, since the alternative it selects decides what the visit reads
    // next.
    DataEntry entry = DataEntry::ForTag(reader.Read<std::uint8_t>());
    std::visit(readValue, entry.value);
    return entry;
}

/// A block that has been announced by its label and whose own record is still to come.
struct PendingBlock {
    DataBlock* parent;
    std::string label;
};

void WriteChildLabels(const DataBlock& block, ByteWriter& writer, std::vector<const DataBlock*>& pending) {
    writer.WriteCount(block.ChildCount());
    for (const auto& child : block.Children()) {
        writer.WriteString(child->Label());
        pending.push_back(child.get());
    }
}

void ReadChildLabels(DataBlock& block, ByteReader& reader, std::vector<PendingBlock>& pending) {
    for (std::size_t left = reader.ReadCount(SmallestBlock); left > 0; --left)
        pending.push_back({&block, reader.ReadString()});
}

} // namespace

void Serialize(const DataObject& dataObject, ByteWriter& writer) {
    writer.Write<std::uint16_t>(dataObject.info.type);
    writer.Write<std::uint32_t>(dataObject.info.id);

    std::vector<const DataBlock*> pending;
    // The root gets labels only, so entries held directly in it are not stored.
    WriteChildLabels(dataObject.dataBlocks, writer, pending);

    // For a root with children A and B, where A has a child C, the records follow as B, A, C: the
    // last block announced is taken first.
    while (!pending.empty()) {
        const DataBlock& block = *pending.back();
        pending.pop_back();

        WriteChildLabels(block, writer, pending);
        writer.WriteCount(block.data.size());
        for (const DataEntry& entry : block.data)
            WriteEntry(entry, writer);
    }
}

DataObject Deserialize(ByteReader& reader) {
    DataObject dataObject;
    dataObject.info.type = reader.Read<std::uint16_t>();
    dataObject.info.id = reader.Read<std::uint32_t>();

    std::vector<PendingBlock> pending;
    ReadChildLabels(dataObject.dataBlocks, reader, pending);

    while (!pending.empty()) {
        // The label is still read from the stack here, so the pop has to come after GetChild.
        DataBlock& block = pending.back().parent->GetChild(pending.back().label);
        pending.pop_back();

        ReadChildLabels(block, reader, pending);
        block.data.resize(reader.ReadCount());
        for (DataEntry& entry : block.data)
            entry = ReadEntry(reader);
    }
    return dataObject;
}

} // namespace Marovane::Saving::BinaryDataObjectSerializer
