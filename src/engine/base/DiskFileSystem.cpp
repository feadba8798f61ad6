/*
 * Implements the file interfaces on POSIX calls and turns errno into error codes. Opening a path
 * yields a file object that owns its descriptor until it is closed or destroyed. Reads and writes
 * loop until the whole span is done, the file ends or a call fails.
 */
#include "engine/base/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace Engine {
namespace {

// Must run straight after the failed call, before another one can overwrite errno.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code Check(long answer) {
    return answer < 0 ? LastError() : std::error_code();
}

int OpenFlags(FileMode mode, FileAccess access) {
    // Both tables are indexed by the enumerators' numeric values, so their order has to match
    // FileMode and FileAccess.
    constexpr std::array modes{O_CREAT | O_EXCL, O_CREAT | O_TRUNC, 0, O_CREAT, O_TRUNC, O_CREAT | O_APPEND};
    constexpr std::array accesses{O_RDONLY, O_WRONLY, O_RDWR};
    // O_CLOEXEC keeps the descriptor from being inherited by a program started with exec.
    return modes[static_cast<std::size_t>(mode)] | accesses[static_cast<std::size_t>(access)] | O_CLOEXEC;
}

/// Opening a named pipe in the usual way waits, for ever if need be, for a program at its other end, and would
/// hold up whoever reads: a worker, or the frame. So each file is opened without waiting, a pipe is refused as
/// the kernel refuses one that nobody reads, and anything else goes on as though opened in the usual way.
std::error_code RefusePipes(int descriptor) {
    struct stat status{};
    if (fstat(descriptor, &status) < 0)
        return LastError();
    if (S_ISFIFO(status.st_mode))
        return std::make_error_code(std::errc::no_such_device_or_address);

    const int flags = fcntl(descriptor, F_GETFL);
    // A failed F_GETFL goes through Check as it is, so its errno is the one reported.
    return Check(flags < 0 ? flags : fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK));
}

// Sole owner of an open descriptor, with -1 meaning closed. Copying is deleted because two owners
// would close the same number.
class DiskFile final : public File {
public:
    explicit DiskFile(int descriptor) : descriptor(descriptor) {}
    DiskFile(const DiskFile&) = delete;
    DiskFile& operator=(const DiskFile&) = delete;
    ~DiskFile() override { std::ignore = Close(); }

    // One read may deliver less than was asked for, so it repeats until the buffer is full. A
    // total below the buffer's size therefore means the end of the file, not an error.
    FileResult<std::size_t> Read(std::span<std::uint8_t> buffer) override {
        std::size_t total = 0;
        while (total < buffer.size()) {
            const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor, &buffer[total], buffer.size() - total));
            if (count < 0)
                return LastError();
            if (count == 0)
                break;
            total += count;
        }
        return total;
    }

    std::error_code Write(std::span<const std::uint8_t> bytes) override {
        while (!bytes.empty()) {
            const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
            if (count < 0)
                return LastError();
            // A write may take only part of the bytes; the loop goes on with the remainder.
            bytes = bytes.subspan(count);
        }
        return {};
    }

    std::error_code Seek(std::uint64_t position) override {
        return Check(lseek(descriptor, static_cast<off_t>(position), SEEK_SET));
    }

    FileResult<std::uint64_t> Size() override {
        struct stat status{};
        if (fstat(descriptor, &status) < 0)
            return LastError();
        return static_cast<std::uint64_t>(status.st_size);
    }

    std::error_code Sync() override { return Check(TEMP_FAILURE_RETRY(fsync(descriptor))); }

    std::error_code Close() override {
        // The member becomes -1 before the outcome is known, so a second Close, or the destructor
        // after it, does nothing. There is no retry on EINTR: Linux has already released the
        // number, and another thread may hold it by then.
        return descriptor < 0 ? std::error_code() : Check(close(std::exchange(descriptor, -1)));
    }

private:
    int descriptor;
};

class DiskFileSystem final : public FileSystem {
public:
    FileResult<std::unique_ptr<File>> Open(const Path& path, FileMode mode, FileAccess access) override {
        const auto descriptor =
            TEMP_FAILURE_RETRY(open(path.c_str(), OpenFlags(mode, access) | O_NONBLOCK, 0666));
        if (descriptor < 0)
            return LastError();

        // The file object takes the descriptor before the pipe check, so a refusal closes it on
        // return.
        auto file = std::make_unique<DiskFile>(descriptor);
        if (const auto refusal = RefusePipes(descriptor))
            return refusal;
        return {std::move(file)};
    }

    FileResult<FileStatus> Status(const Path& path) override {
        struct stat status{};
        // Follows links, so a link to a folder reports as a folder.
        if (stat(path.c_str(), &status) < 0)
            return LastError();
        return FileStatus{S_ISDIR(status.st_mode), static_cast<std::uint64_t>(status.st_size)};
    }

    FileResult<std::vector<std::string>> Entries(const Path& folder) override {
        std::error_code error;
        std::vector<std::string> names;
        // A failed step turns the iterator into the end one, so the loop stops and the error is
        // looked at afterwards; names gathered until then are dropped.
        for (std::filesystem::directory_iterator entry(folder, error), end; entry != end;
             entry.increment(error))
            names.push_back(entry->path().filename());

        if (error)
            return error;
        return names;
    }

    std::error_code Rename(const Path& from, const Path& to) override {
        return Check(std::rename(from.c_str(), to.c_str()));
    }

    // Takes files and empty folders alike. FileSystem::RemoveAll relies on the refusal of a folder
    // that still has entries.
    std::error_code Remove(const Path& path) override { return Check(std::remove(path.c_str())); }

    std::error_code CreateFolder(const Path& folder) override { return Check(mkdir(folder.c_str(), 0777)); }

    // Makes new, renamed or removed names in the folder durable, which syncing the file itself
    // does not promise. WriteAtomically calls it last, after its rename.
    std::error_code SyncFolder(const Path& folder) override {
        auto opened = Open(folder, FileMode::Open, FileAccess::Read);
        if (!opened)
            return opened.Error();

        // Some file systems cannot sync a folder, and there is nothing more to be done on those.
        const std::error_code error = (*opened)->Sync();
        return error == std::errc::invalid_argument ? std::error_code() : error;
    }
};

} // namespace

// The instance is made on the first call, and the language makes that initialisation thread-safe.
// Files() falls back to it when no replacement is set.
FileSystem& DiskFiles() {
    static DiskFileSystem disk;
    return disk;
}

} // namespace Engine
