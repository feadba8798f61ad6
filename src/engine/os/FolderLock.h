#pragma once

#include "engine/base/FileSystem.h"

#include <optional>
#include <string>

namespace Engine {

/// Keeps one process at a time on a folder: advisory locks on the folder and on a file in it, held while this object
/// lives. The system lets them go however the process ends, so a copy that crashed locks nobody out; the file it
/// leaves is taken over by the next copy. Removing the file while the holder runs lets nobody in: the folder's own
/// lock still holds.
class FolderLock {
public:
    enum class Outcome {
        Held,  ///< This process holds the folder.
        Taken, ///< Another process holds it.
        Unusable ///< The lock file cannot be made (a read-only or full disk): nothing is held, nothing kept out.
    };

    /// Tries once, without waiting. The folder is made if it is missing.
    explicit FolderLock(const Path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Outcome Result() const { return outcome; }

    /// The lock file, whose text is the process id of its holder.
    const Path& File() const { return file; }

    /// When another process holds it: the id that process wrote, if it has written it yet.
    std::optional<long> Holder() const { return holder; }

    /// When it is unusable: why.
    const std::string& Reason() const { return reason; }

private:
    /// Takes the holder's id from the lock file, when there is one open, and closes it.
    void KeepOut(int lockFile);
    void Release();

    Path file;
    int descriptor = -1;
    int folderDescriptor = -1;
    Outcome outcome = Outcome::Unusable;
    std::optional<long> holder;
    std::string reason;
};

} // namespace Engine
