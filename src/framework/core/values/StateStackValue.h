#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Tolvex {

/// A value that several parties override for a while and then restore, last in, first out.
template<class T>
class StateStackValue {
public:
    /// The initial value takes one of the `stackSize` places.
    explicit StateStackValue(T initial = {}, std::size_t stackSize = 50) : capacity(stackSize) {
        stack.reserve(stackSize);
        stack.push_back(std::move(initial));
    }

    T Value() const { return stack.back(); }
    operator T() const { return Value(); }

    /// Throws std::out_of_range when the stack is full, which means that somebody forgets to pop.
    void Push(T value) {
        if (stack.size() >= capacity)
            throw std::out_of_range("The state stack is full");
        stack.push_back(std::move(value));
    }

    /// Throws std::out_of_range when only the initial value is left.
    void Pop() {
        if (stack.size() == 1)
            throw std::out_of_range("The state stack has nothing to pop");
        stack.pop_back();
    }

    void Clear() { stack.erase(stack.begin() + 1, stack.end()); }

private:
    std::vector<T> stack;
    std::size_t capacity;
};

using StateStackFloat = StateStackValue<float>;
using StateStackInt = StateStackValue<int>;
using StateStackBool = StateStackValue<bool>;

} // namespace Tolvex
