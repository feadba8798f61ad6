#pragma once

#include <cstddef>

/// What the process holds of the system's memory.
namespace Engine::Memory {

/// The bytes of the process that are in memory now, or 0 where the system does not say.
std::size_t Resident();

/// Gives the system back the pages that the heap holds free. Freed memory otherwise stays with the allocator, in
/// case the process asks for it again, so that a process which once held a lot keeps that size. It takes a while
/// when much is free (a tenth to a third of a second for a gigabyte), and a thread that allocates meanwhile may
/// wait: call it once a large amount has been let go, where the player waits anyway. Does nothing where the
/// platform has no such call.
void HandBackFreePages();

} // namespace Engine::Memory
