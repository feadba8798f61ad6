#pragma once

#include "engine/scene/data/Codec.h"
#include "framework/flow/fields/FlowHash.h"

namespace Tolvex::Flow {

/// A list that counts as one value, such as the options of a swapper. Copies share the elements, and only
/// they are equal: a screen notices a new list, but not a change inside the one it has.
template<class T>
class SharedArray {
public:
    using value_type = T;

    /// A missing list, which reads as an empty one.
    SharedArray() = default;
    SharedArray(std::vector<T> items) : items(std::make_shared<std::vector<T>>(std::move(items))) {}
    SharedArray(std::initializer_list<T> items) : SharedArray(std::vector<T>(items)) {}

    explicit operator bool() const { return items != nullptr; }

    std::size_t size() const { return items ? items->size() : 0; }
    bool empty() const { return size() == 0; }
    T* begin() const { return items ? items->data() : nullptr; }
    T* end() const { return begin() + size(); }

    T& at(std::size_t index) const {
        if (!items)
            throw std::out_of_range("The list is missing.");
        return items->at(index);
    }
    T& operator[](std::size_t index) const { return at(index); }

    std::uint32_t Hash() const { return IdentityHash(items); }
    bool operator==(const SharedArray&) const = default;

    void Read(const DataNode& node, DataReader& reader) { *this = ReadAs<std::vector<T>>(node, reader); }

private:
    std::shared_ptr<std::vector<T>> items;
};

} // namespace Tolvex::Flow
