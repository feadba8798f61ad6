/*
 * Moves values between live objects and trees by way of a stack of entered blocks, whose top takes
 * or gives the next value. With an empty stack blocks can be entered at the root, but passing a
 * value throws, so EnterBlock has to come first.
 */
#include "game/saving/marshalling/DataObjectMarshaller.h"

#include <stdexcept>

namespace Marovane::Saving {
namespace {

void RequireEntered(const auto& entered) {
    if (entered.empty())
        throw std::logic_error("No block is entered");
}

} // namespace

DataObject DataObjectWriter::Capture(const MarshalObject& object) {
    DataObject tree;
    tree.info = object.info;

    DataObjectWriter writer(tree);
    object.obj->Marshal(writer);
    return tree;
}

void DataObjectWriter::EnterBlock(std::string_view label) {
    DataBlock& parent = entered.empty() ? dataObject.dataBlocks : *entered.back();
    DataBlock& block = parent.GetChild(label);

    // A label entered twice keeps only the values of the last visit; its child blocks stay.
    block.data.clear();
    entered.push_back(&block);
}

void DataObjectWriter::ExitBlock() {
    RequireEntered(entered);
    entered.pop_back();
}

void DataObjectWriter::Write(DataEntry entry) {
    RequireEntered(entered);
    entered.back()->data.push_back(std::move(entry));
}

void DataObjectReader::EnterBlock(std::string_view label) {
    // Shared by all absent blocks. It has no values and no children, so blocks entered inside it
    // are missing too, and reads leave their targets unchanged.
    static const DataBlock missing;

    const DataBlock& parent = entered.empty() ? dataObject.dataBlocks : *entered.back().block;
    const DataBlock* block = parent.FindChild(label);
    entered.push_back({block ? block : &missing});
}

void DataObjectReader::ExitBlock() {
    RequireEntered(entered);
    entered.pop_back();
}

const DataEntry* DataObjectReader::TakeEntry() {
    RequireEntered(entered);

    Cursor& cursor = entered.back();
    // The cursor moves on even when the caller wants another type, so the values after it keep
    // their places.
    return cursor.next < cursor.block->data.size() ? &cursor.block->data[cursor.next++] : nullptr;
}

} // namespace Marovane::Saving
