#pragma once

#include "engine/base/Hash.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Tolvex::Flow {

/// Names a field of a screen, or one element of a list. A field and its element 0 are equal.
struct FieldRef {
    std::string_view sourceKey; ///< Borrowed, and only for messages.
    std::uint32_t hashKey = 0;
    int index = 0;

    FieldRef() = default;
    explicit FieldRef(std::string_view key, int index = 0)
        : sourceKey(key), hashKey(HashText(key)), index(index) {}

    FieldRef IndexVariant(int elementIndex) const {
        FieldRef element;
        element.hashKey = hashKey;
        element.index = elementIndex;
        return element;
    }

    std::uint32_t Hash() const { return static_cast<std::uint32_t>(index) + 31u * hashKey; }
    bool operator==(const FieldRef& other) const { return Hash() == other.Hash(); }

    std::string ToString() const {
        return fmt::format("[{} ({}-{})]", sourceKey, static_cast<std::int32_t>(hashKey), index);
    }
};

/// One binding of a component, ready to be looked up among the changes.
struct RichFieldRef {
    FieldRef fieldRef;
    bool isArray = false;
};

/// Keeps its memory when it is cleared.
class FieldRefSet {
public:
    void Add(const FieldRef& field) {
        if (!Contains(field))
            hashes.insert(std::ranges::lower_bound(hashes, field.Hash()), field.Hash());
    }

    bool Contains(const FieldRef& field) const { return std::ranges::binary_search(hashes, field.Hash()); }
    int Count() const { return static_cast<int>(hashes.size()); }
    bool IsEmpty() const { return hashes.empty(); }
    void Clear() { hashes.clear(); }

private:
    std::vector<std::uint32_t> hashes; ///< Sorted.
};

/// What has changed on a screen since its latest update.
struct FlowChanges {
    FieldRefSet dirty;           ///< Fields and elements.
    FieldRefSet groupCountDirty; ///< Lists that have another length.

    void Clear() {
        dirty.Clear();
        groupCountDirty.Clear();
    }
};

} // namespace Tolvex::Flow
