#pragma once

#include "game/saving/marshalling/DataEntry.h"

#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Marovane::Saving {

/// A node of a saved object's tree: values in order, and child blocks by label.
///
/// Children are never removed and never move, so a reference to one survives the adding of its siblings.
class DataBlock {
public:
    /// Both limits hold for writing as for reading, so that whatever can be saved can be loaded.
    static constexpr int MaxDepth = 256;

    /// The child of that label, added last when there is none yet.
    /// Throws MalformedData for an empty label and for a child deeper than MaxDepth.
    DataBlock& GetChild(std::string_view childLabel);

    /// Null when there is no such child.
    const DataBlock* FindChild(std::string_view childLabel) const { return Find(childLabel); }

    /// In the order in which they were added.
    std::span<const std::unique_ptr<DataBlock>> Children() const { return children; }
    std::size_t ChildCount() const { return children.size(); }

    const std::string& Label() const { return label; }

    std::vector<DataEntry> data;

private:
    using LabelIndex = std::unordered_map<std::string_view, DataBlock*>;

    DataBlock* Find(std::string_view childLabel) const;
    void IndexNewChildren();

    std::string label;
    int depth = 0;
    std::vector<std::unique_ptr<DataBlock>> children;
    std::unique_ptr<LabelIndex> index; ///< Only for the few blocks with many children.
};

} // namespace Marovane::Saving
