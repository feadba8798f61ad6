#pragma once

#include <cstddef>

namespace Engine {

/// Counts this thread's calls of operator new since it was made.
class AllocationCounter {
public:
    AllocationCounter();

    std::size_t Count() const;

private:
    std::size_t start;
};

} // namespace Engine
