#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

} // namespace

#if defined(__SANITIZE_THREAD__) || __has_feature(thread_sanitizer)

// The thread sanitizer brings an operator new of its own, so the test programs are linked with every call of it
// wrapped (tests/support/CMakeLists.txt).

extern "C" {

void* __real__Znwm(std::size_t size);
void* __real__Znam(std::size_t size);
void* __real__ZnwmRKSt9nothrow_t(std::size_t size, const std::nothrow_t& tag) noexcept;

void* __wrap__Znwm(std::size_t size) {
    ++allocations;
    return __real__Znwm(size);
}

void* __wrap__Znam(std::size_t size) {
    ++allocations;
    return __real__Znam(size);
}

void* __wrap__ZnwmRKSt9nothrow_t(std::size_t size, const std::nothrow_t& tag) noexcept {
    ++allocations;
    return __real__ZnwmRKSt9nothrow_t(size, tag);
}

} // extern "C"

#else

// The form that does not throw is replaced too, or a sanitizer would pair its own operator new with our operator delete.

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new(std::size_t size) {
    if (void* memory = operator new(size, std::nothrow))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif

namespace Engine {

AllocationCounter::AllocationCounter() : start(allocations) {}

std::size_t AllocationCounter::Count() const {
    return allocations - start;
}

} // namespace Engine
