#pragma once

#include "game/core/collections/Iterator.h"

#include <vector>

namespace Marovane {

/// A vector that can be handed to code which asks for an IIterable.
template<class T>
class IterableList final : public std::vector<T>, public IIterable<T> {
public:
    using std::vector<T>::vector;

    int Count() const override { return static_cast<int>(this->size()); }
    T Get(int index) const override { return this->at(static_cast<std::size_t>(index)); }
};

} // namespace Marovane
