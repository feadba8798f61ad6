#pragma once

#include <span>

namespace Marovane {

/// A flat array seen as rows of `width` elements. It does not own the elements.
template<class T>
struct NativeArray2D {
    std::span<T> array;
    int width = 0;
    int height = 0;

    T& At(int x, int y) const { return array[static_cast<std::size_t>(x + y * width)]; }
};

} // namespace Marovane
