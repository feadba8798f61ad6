#pragma once

#include "support/FaultyFileSystem.h"

#include <gtest/gtest.h>

#include <functional>

namespace Marovane {

/// One disaster: which operation fails, and what then becomes of the machine.
struct FaultCase {
    /// Call just before the code under test.
    void Arm() const { files.FailOperation(operation, fault); }

    /// Call just after it.
    void Restart() {
        hasFaulted = files.HasFaulted();
        std::invoke(restart, files);
    }

    FaultyFileSystem& files;
    int operation;
    Fault fault;
    void (FaultyFileSystem::*restart)();
    bool hasFaulted = false; ///< Known after Restart. False in the last case of each kind.
};

/// Runs `trial` for every file operation of the code under test, every kind of fault and every kind of
/// restart, each time on a fresh file system that stands in for Files(). Answers the number of faults tried.
int ForEachFault(const std::function<void(FaultCase&)>& trial);

} // namespace Marovane
