#include "engine/os/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <iterator>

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

    // Not handed to any program this one might start, which would hold the folder after it.
    descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        reason = std::strerror(errno);
        return;
    }

    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            outcome = Outcome::Taken;
            holder = ReadHolder(descriptor);
        } else {
            reason = std::strerror(errno);
        }
        close(descriptor);
        descriptor = -1;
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
    if (descriptor >= 0)
        close(descriptor);
}

} // namespace Engine
