/*
 * Finds and adds the children of a block by label, with a linear search while they are few and a
 * hash index from the seventeenth on.
 */
#include "game/saving/marshalling/DataBlock.h"

#include "engine/base/ByteReader.h"

#include <fmt/format.h>

namespace Marovane::Saving {
namespace {

constexpr std::size_t MostChildrenWithoutIndex = 16;

} // namespace

DataBlock& DataBlock::GetChild(std::string_view childLabel) {
    if (DataBlock* existing = Find(childLabel))
        return *existing;

    // Both checks come before the child is added, so a throw leaves the block as it was.
    if (childLabel.empty())
        throw MalformedData("A block has no label");
    if (depth == MaxDepth)
        throw MalformedData(fmt::format("Blocks are nested more than {} deep", MaxDepth));

    DataBlock& child = *children.emplace_back(std::make_unique<DataBlock>());
    child.label = childLabel;
    child.depth = depth + 1;

    if (children.size() > MostChildrenWithoutIndex)
        IndexNewChildren();
    return child;
}

DataBlock* DataBlock::Find(std::string_view childLabel) const {
    if (index) {
        const auto found = index->find(childLabel);
        return found == index->end() ? nullptr : found->second;
    }

    for (const auto& child : children) {
        if (child->label == childLabel)
            return child.get();
    }
    return nullptr;
}

void DataBlock::IndexNewChildren() {
    if (!index)
        index = std::make_unique<LabelIndex>();

    // Labels are unique, so the size of the index is the number of children already in it: the
    // first call adds 17, a later one adds 1. The keys are views of the children's own labels,
    // which stay put on the heap.
    for (const auto& child : Children().subspan(index->size()))
        index->emplace(child->label, child.get());
}

} // namespace Marovane::Saving
