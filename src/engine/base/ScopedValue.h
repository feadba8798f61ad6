#pragma once

#include <type_traits>
#include <utility>

namespace Engine {

/// Gives a variable a value until the end of the scope, however that ends.
template<class T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : variable(variable), former(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { variable = std::move(former); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& variable;
    T former;
};

} // namespace Engine
