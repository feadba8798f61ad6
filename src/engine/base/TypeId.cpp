/*
 * Makes type names readable by demangling them, falling back to the raw name when that fails.
 */
#include "engine/base/TypeId.h"

#include "engine/base/Text.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string TypeId::FullName() const {
    // The demangler allocates its result with malloc, so free must release it.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(info->name(), nullptr, nullptr, nullptr), &std::free);
    return ReplaceAll(readable ? readable.get() : info->name(), "(anonymous namespace)::", "");
}

std::string TypeId::Name() const {
    std::string name = FullName();
    // Each pass removes the leftmost scope: A::B<C::D> becomes B<C::D>, then B<D>.
    for (auto scope = name.find("::"); scope != std::string::npos; scope = name.find("::")) {
        const auto before = name.find_last_of("<, (", scope);
        const auto start = before == std::string::npos ? 0 : before + 1;
        name.erase(start, scope + 2 - start);
    }
    return name;
}

} // namespace Engine
