#include "engine/base/FileSystem.h"

#include "engine/base/Jobs.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>

namespace Engine {
namespace {

std::atomic<FileSystem*> replacement = nullptr;

Path FolderOf(const Path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

/// A slot's temporary file of older builds, a name of its own with nothing before it.
constexpr std::string_view bareTemporaryPattern = R"(????????-????-????-????-????????????.tmp)";

bool IsLeftover(std::string_view name) {
    return MatchesPattern(name, FileSystem::TemporaryPattern) || MatchesPattern(name, bareTemporaryPattern);
}

} // namespace

bool FileSystem::Exists(const Path& path) {
    return static_cast<bool>(Status(path));
}

FileResult<Bytes> FileSystem::ReadAll(const Path& path) {
    auto file = Open(path, FileMode::Open, FileAccess::Read);
    if (!file)
        return file.Error();

    const auto size = (*file)->Size();
    if (!size)
        return size.Error();

    Bytes bytes(*size);
    const auto count = (*file)->Read(bytes);
    if (!count)
        return count.Error();

    // A file that ends before its size must not pass for a whole one.
    if (*count < bytes.size())
        return std::make_error_code(std::errc::io_error);
    return bytes;
}

FileResult<std::string> FileSystem::ReadText(const Path& path) {
    const auto bytes = ReadAll(path);
    if (!bytes)
        return bytes.Error();
    return DecodeText(*bytes);
}

std::error_code FileSystem::WriteAll(const Path& path, std::span<const std::uint8_t> bytes) {
    auto file = Open(path, FileMode::Create, FileAccess::Write);
    if (!file)
        return file.Error();

    if (const auto error = (*file)->Write(bytes))
        return error;
    if (const auto error = (*file)->Sync())
        return error;
    return (*file)->Close();
}

std::error_code FileSystem::WriteAtomically(const Path& path, std::span<const std::uint8_t> bytes) {
    // Made only if nobody has the name: what a file of another writer holds is never truncated, nor renamed.
    Path temporary;
    FileResult<std::unique_ptr<File>> file = std::make_error_code(std::errc::file_exists);
    for (int attempt = 0; attempt < 3 && file.Error() == std::errc::file_exists; ++attempt) {
        temporary = TemporaryBeside(path);
        file = Open(temporary, FileMode::CreateNew, FileAccess::Write);
    }
    if (!file)
        return file.Error();

    std::error_code error = (*file)->Write(bytes);
    if (!error)
        error = (*file)->Sync();
    const std::error_code closing = (*file)->Close();
    if (!error)
        error = closing;
    if (!error)
        error = Rename(temporary, path);

    if (error) {
        // The first error is the one to report; a file that cannot be removed either goes at the next start.
        std::ignore = Remove(temporary);
        return error;
    }
    return SyncFolder(FolderOf(path));
}

Path FileSystem::TemporaryBeside(const Path& path) {
    Path temporary = path;
    temporary += fmt::format(".{}.tmp", NewGuid());
    return temporary;
}

std::error_code FileSystem::RemoveLeftoverTemporaries(const Path& folder, int depth) {
    const auto names = Entries(folder);
    if (!names)
        return names.IsNotFound() ? std::error_code() : names.Error();

    std::error_code first;
    for (const std::string& name : *names) {
        const Path entry = folder / name;
        const auto status = Status(entry);
        std::error_code error = status ? std::error_code() : status.Error();
        // A link may lead back up: the depth is what ends the walk.
        if (status && status->isFolder && depth > 0)
            error = RemoveLeftoverTemporaries(entry, depth - 1);
        else if (status && IsLeftover(name))
            error = Remove(entry);

        if (error && error != std::errc::no_such_file_or_directory && !first)
            first = error;
    }
    return first;
}

std::error_code FileSystem::Copy(const Path& from, const Path& to) {
    const auto bytes = ReadAll(from);
    return bytes ? WriteAtomically(to, *bytes) : bytes.Error();
}

std::error_code FileSystem::CreateFolders(const Path& folder) {
    const auto status = Status(folder);
    if (status)
        return status->isFolder ? std::error_code() : std::make_error_code(std::errc::not_a_directory);

    const Path parent = FolderOf(folder);
    if (!status.IsNotFound() || parent == folder)
        return status.Error();
    if (const auto error = CreateFolders(parent))
        return error;

    // Another thread may have made it meanwhile.
    const std::error_code error = CreateFolder(folder);
    return error && error != std::errc::file_exists ? error : SyncFolder(parent);
}

std::error_code FileSystem::RemoveAll(const Path& path) {
    // Trying the plain removal first takes a link away without following it.
    const std::error_code refusal = Remove(path);
    if (refusal != std::errc::directory_not_empty)
        return refusal == std::errc::no_such_file_or_directory ? std::error_code() : refusal;

    const auto names = Entries(path);
    if (!names)
        return names.Error();
    for (const std::string& name : *names) {
        if (const auto error = RemoveAll(path / name))
            return error;
    }
    return Remove(path);
}

FileResult<std::vector<Path>> FileSystem::ListFiles(const Path& folder, std::string_view pattern) {
    const auto names = Entries(folder);
    if (!names)
        return names.Error();

    std::vector<Path> files;
    for (const std::string& name : *names) {
        if (!MatchesPattern(name, pattern))
            continue;

        const auto status = Status(folder / name);
        if (!status && !status.IsNotFound())
            return status.Error();
        if (status && !status->isFolder)
            files.push_back(folder / name);
    }

    std::ranges::sort(files);
    return files;
}

FileSystem& Files() {
    FileSystem* files = replacement;
    return files ? *files : DiskFiles();
}

ScopedFileSystem::ScopedFileSystem(FileSystem& files) : previous(replacement.exchange(&files)) {}

ScopedFileSystem::~ScopedFileSystem() {
    Jobs::CompleteAll();
    replacement = previous;
}

} // namespace Engine
