#pragma once

#include "engine/base/FileSystem.h"

#include <mutex>
#include <ostream>
#include <system_error>

namespace Marovane {

enum class Fault {
    Once,       ///< One operation fails, as on a flaky disk.
    FromThenOn, ///< It and all later ones fail, as when the process or the disk has died.
};

std::ostream& operator<<(std::ostream& stream, Fault fault);

/// A file system in memory that can fail any operation, and lose power.
///
/// Every file has two contents and every folder two lists of names: the ones that programs see, and the ones
/// that were last synced. A power cut goes back to the second. Code that claims to be durable is run in a
/// loop that fails its first operation, then its second, and so on, until a run meets no fault (see
/// FaultLoop.h).
///
/// Put it in place with ScopedFileSystem. It starts with the root folder alone. Safe on any thread.
class FaultyFileSystem final : public FileSystem {
public:
    FaultyFileSystem();

    /// Fails the nth operation from now, counted from 1, with `error`. A write that fails still leaves half of
    /// its bytes.
    void FailOperation(int n, Fault fault, std::errc error = std::errc::io_error);
    bool HasFaulted() const;

    /// From now on, until a restart, whatever would change the disk fails as on a read-only file system.
    void MakeReadOnly();

    /// Each ends the faults. This keeps everything, as the crash of a process does.
    void Restart();

    /// Loses the contents and the names that were not synced.
    void CutPowerAndRestart();

    /// The other thing that a disk may do: the new names got there, the unsynced contents did not.
    void CutPowerKeepingNamesAndRestart();

    FileResult<std::unique_ptr<File>> Open(const Path& path, FileMode mode, FileAccess access) override;
    FileResult<FileStatus> Status(const Path& path) override;
    FileResult<std::vector<std::string>> Entries(const Path& folder) override;
    std::error_code Rename(const Path& from, const Path& to) override;
    std::error_code Remove(const Path& path) override;
    std::error_code CreateFolder(const Path& folder) override;
    std::error_code SyncFolder(const Path& folder) override;

private:
    struct Node;
    class OpenFile;

    /// Counts an operation, and runs it under the lock unless it is one that fails.
    template<typename Operation>
    auto Attempt(Operation operation) -> decltype(operation());

    /// The same, for an operation that would change the disk.
    template<typename Operation>
    auto AttemptChange(Operation operation) -> decltype(operation());

    std::shared_ptr<Node> Find(const Path& path) const;
    std::shared_ptr<Node> FindFolder(const Path& path) const;

    mutable std::mutex mutex;
    std::shared_ptr<Node> root;
    int operationsUntilFault = 0;
    Fault fault = Fault::Once;
    std::errc faultError = std::errc::io_error;
    bool hasFaulted = false;
    bool isReadOnly = false;
};

} // namespace Marovane
