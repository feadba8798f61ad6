#include "engine/os/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <iterator>
#include <utility>

namespace Engine {
namespace {

constexpr std::string_view lockName = "marovane.lock";

std::optional<long> ReadHolder(int descriptor) {
    char text[32] = {};
    const ssize_t length = pread(descriptor, text, sizeof text - 1, 0);
    long id = 0;
    if (length <= 0 || std::from_chars(text, text + length, id).ec != std::errc() || id <= 0)
        return std::nullopt;
    return id;
}

} // namespace

FolderLock::FolderLock(const Path& folder) : file(folder / lockName) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        reason = error.message();
        return;
    }

    // The folder itself is locked, since the lock file can be removed while the game runs, and a copy started
    // then would lock a new file of the same name. Where the folder cannot be locked at all, the file still holds.
    folderDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor >= 0 && flock(folderDescriptor, LOCK_EX | LOCK_NB) != 0) {
        const bool isTaken = errno == EWOULDBLOCK;
        close(folderDescriptor);
        folderDescriptor = -1;
        if (isTaken) {
            KeepOut(open(file.c_str(), O_RDONLY | O_CLOEXEC));
            return;
        }
    }

    // Not handed to any program this one might start, which would hold the folder after it.
    descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        reason = std::strerror(errno);
        Release();
        return;
    }

    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            KeepOut(std::exchange(descriptor, -1));
        else
            reason = std::strerror(errno);
        Release();
        return;
    }

    // The id is only for the message of a copy that is kept out, which does without it when it cannot be
    // written: the lock itself is what holds.
    outcome = Outcome::Held;
    const std::string id = fmt::format("{}\n", getpid());
    [[maybe_unused]] const bool noted =
        ftruncate(descriptor, 0) == 0 && pwrite(descriptor, id.data(), id.size(), 0) == std::ssize(id);
}

FolderLock::~FolderLock() {
    Release();
}

void FolderLock::KeepOut(int lockFile) {
    outcome = Outcome::Taken;
    if (lockFile >= 0) {
        holder = ReadHolder(lockFile);
        close(lockFile);
    }
}

void FolderLock::Release() {
    for (int* held : {&descriptor, &folderDescriptor})
        if (*held >= 0)
            close(std::exchange(*held, -1));
}

} // namespace Engine
