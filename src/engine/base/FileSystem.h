#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace Engine {

using Bytes = std::vector<std::uint8_t>;
using Path = std::filesystem::path;

/// A value, or the error that stands in its place.
template<class T>
class [[nodiscard]] FileResult {
public:
    FileResult(T value) : value(std::move(value)) {}
    FileResult(std::error_code error) : error(error) {}

    explicit operator bool() const { return value.has_value(); }
    T& operator*() { return value.value(); }
    const T& operator*() const { return value.value(); }
    T* operator->() { return &value.value(); }
    const T* operator->() const { return &value.value(); }

    std::error_code Error() const { return error; }

    /// There is no such file, as opposed to one that cannot be read.
    bool IsNotFound() const { return error == std::errc::no_such_file_or_directory; }

private:
    std::optional<T> value;
    std::error_code error;
};

enum class FileMode {
    CreateNew,    ///< Fails if the file exists.
    Create,       ///< Empties a file that exists.
    Open,         ///< Fails if there is none.
    OpenOrCreate, ///< Keeps what is there.
    Truncate,     ///< Empties the file, and fails if there is none.
    Append,       ///< Every write goes to the end; creates the file if need be.
};

enum class FileAccess { Read, Write, ReadWrite };

/// An open file, usable on any one thread at a time. Whoever wrote to it must Close it and check the answer.
class File {
public:
    virtual ~File() = default;

    /// Reads less than was asked for only at the end of the file.
    virtual FileResult<std::size_t> Read(std::span<std::uint8_t> buffer) = 0;
    [[nodiscard]] virtual std::error_code Write(std::span<const std::uint8_t> bytes) = 0;
    [[nodiscard]] virtual std::error_code Seek(std::uint64_t position) = 0;
    virtual FileResult<std::uint64_t> Size() = 0;

    /// Returns once the contents would survive a power cut.
    [[nodiscard]] virtual std::error_code Sync() = 0;
    [[nodiscard]] virtual std::error_code Close() = 0;
};

struct FileStatus {
    bool isFolder = false;
    std::uint64_t size = 0;
};

/// Every file that the game reads or writes goes through here, so that a test can fail any one operation.
/// Safe on any thread.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual FileResult<std::unique_ptr<File>> Open(const Path& path, FileMode mode, FileAccess access) = 0;
    virtual FileResult<FileStatus> Status(const Path& path) = 0;

    /// The names in a folder, files and folders alike, in no order.
    virtual FileResult<std::vector<std::string>> Entries(const Path& folder) = 0;

    /// Atomically replaces whatever is at `to`.
    [[nodiscard]] virtual std::error_code Rename(const Path& from, const Path& to) = 0;

    /// Removes a file or an empty folder.
    [[nodiscard]] virtual std::error_code Remove(const Path& path) = 0;

    /// Creates one folder, in a parent that exists.
    [[nodiscard]] virtual std::error_code CreateFolder(const Path& folder) = 0;

    /// Returns once the folder's names would survive a power cut.
    [[nodiscard]] virtual std::error_code SyncFolder(const Path& folder) = 0;

    // The rest is built on the operations above.

    /// False also when it cannot be told. Use Status where the difference matters.
    bool Exists(const Path& path);
    FileResult<Bytes> ReadAll(const Path& path);

    /// As UTF-8, whatever byte-order mark the file has.
    FileResult<std::string> ReadText(const Path& path);

    /// Writes and syncs in place. For new files, and for what can be made again.
    [[nodiscard]] std::error_code WriteAll(const Path& path, std::span<const std::uint8_t> bytes);

    /// Whatever happens, the path holds the old contents or the new, whole; after success, the new. The bytes go
    /// first into a file of a name of their own beside it (TemporaryPattern), so that two writers of one file,
    /// in this process or another, never meet in the middle: the one that finishes last wins.
    [[nodiscard]] std::error_code WriteAtomically(const Path& path, std::span<const std::uint8_t> bytes);

    /// The names of the files that WriteAtomically makes on the way, which stay only if the process dies.
    static constexpr std::string_view TemporaryPattern = R"(*.????????-????-????-????-????????????.tmp)";

    /// A name of TemporaryPattern beside `path`, new for each call, for a write that is then renamed over it.
    static Path TemporaryBeside(const Path& path);

    /// Removes what cut-short writes left in a folder and in the folders below it, down to `depth` levels: the
    /// files of TemporaryPattern, and those of a bare `<guid>.tmp`, which the saves were once written through. Only
    /// the holder of the folder may do so, before it writes anything: another writer's file on the way would go
    /// too. Gives the first error, having tried the rest.
    [[nodiscard]] std::error_code RemoveLeftoverTemporaries(const Path& folder, int depth = 0);

    /// Replaces `to` as WriteAtomically does.
    [[nodiscard]] std::error_code Copy(const Path& from, const Path& to);

    /// Creates a folder and its missing parents, durably. One that exists is no error.
    [[nodiscard]] std::error_code CreateFolders(const Path& folder);

    /// Removes a file, or a folder with all that is in it. A missing one is no error.
    [[nodiscard]] std::error_code RemoveAll(const Path& path);

    /// The files of one folder whose names match a pattern of '*' and '?', sorted.
    FileResult<std::vector<Path>> ListFiles(const Path& folder, std::string_view pattern = "*");
};

/// The real disk. Packaged data is always read from here.
FileSystem& DiskFiles();

/// Where the player's files are: the disk, unless a test has put something else in its place.
FileSystem& Files();

/// Makes Files() answer another file system while it lives.
class ScopedFileSystem {
public:
    explicit ScopedFileSystem(FileSystem& files);
    ~ScopedFileSystem();
    ScopedFileSystem(const ScopedFileSystem&) = delete;
    ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;

private:
    FileSystem* previous;
};

} // namespace Engine
