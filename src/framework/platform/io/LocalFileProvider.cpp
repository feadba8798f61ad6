/*
 * Keeps a store of files in one folder on disk. Methods that take a path first send it through
 * Resolve, which turns it into a full path below rootPath or refuses it, and a refusal answers
 * InvalidParameter before the disk is touched. Errors from the file system then become service
 * codes, mostly in CodeFor. GetFiles gives back paths relative to the root, in the form that the
 * other methods accept.
 */
#include "framework/platform/io/LocalFileProvider.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <algorithm>

namespace Tolvex::Platform {

using namespace Services;
using enum ServiceResultCode;

namespace {

/// A file that could not be opened for writing says why, for the player to be told.
ServiceResultCode CodeFor(std::error_code error, const Path& path, bool isWriting = false) {
    // A missing file is an ordinary answer and is not logged. An existing one is not logged
    // either, but still gets a failure code below.
    if (error == std::errc::no_such_file_or_directory)
        return FileNotFound;

    if (error != std::errc::file_exists)
        Log::Error("Cannot use {}: {}", path.string(), error.message());
    return isWriting ? WhyNotWritten(error) : IOFailure;
}

// Normalising can leave a slash at the end, and such a path has no filename: "/data/" becomes
// "/data", while "/data/a" stays as it is.
Path WithoutFinalSlash(const Path& path) {
    return path.has_filename() ? path : path.parent_path();
}

// Adds to `found` as it descends and stops at the first error, which leaves a partial list that
// the caller must discard.
std::error_code CollectFiles(const Path& folder, std::string_view pattern, SearchOption option,
                             std::vector<Path>& found) {
    const auto names = Files().Entries(folder);
    if (!names)
        return names.Error();

    for (const std::string& name : *names) {
        const auto status = Files().Status(folder / name);
        // An entry may vanish between the listing and this look at it; that must not fail the
        // whole search.
        if (status.IsNotFound())
            continue;
        if (!status)
            return status.Error();

        if (!status->isFolder && MatchesPattern(name, pattern))
            found.push_back(folder / name);

        // The pattern applies to file names only. With "*.png", a folder named "old" is still
        // searched.
        if (status->isFolder && option == SearchOption::AllDirectories) {
            if (const auto error = CollectFiles(folder / name, pattern, option, found))
                return error;
        }
    }
    return {};
}

} // namespace

// The root is made absolute once, so a later change of the working directory does not move the
// store. A folder that cannot be created is only logged; GetStream tries again for each file.
LocalFileProvider::LocalFileProvider(const Path& root)
    : rootPath(WithoutFinalSlash(std::filesystem::absolute(root).lexically_normal())) {
    if (const auto error = Files().CreateFolders(rootPath))
        Log::Error("Cannot create {}: {}", rootPath.string(), error.message());
}

OperationResult<bool> LocalFileProvider::FileExists(std::string_view path) {
    const auto file = Resolve(path);
    if (!file)
        return OperationResult<bool>::Fail(InvalidParameter);

    const auto status = Files().Status(*file);
    // A folder or a failed status answers a valid false; only a refused path makes the result
    // itself fail.
    return status && !status->isFolder;
}

FileStreamResult LocalFileProvider::GetStream(std::string_view path, FileMode mode) {
    const auto file = Resolve(path);
    if (!file)
        return FileStreamResult::Fail(InvalidParameter);

    const bool isWriting = mode != FileMode::Open;
    if (const auto error = Files().CreateFolders(file->parent_path()))
        return FileStreamResult::Fail(CodeFor(error, file->parent_path(), isWriting));

    const FileAccess access = mode == FileMode::Append ? FileAccess::Write : FileAccess::ReadWrite;
    // Create stands in for Truncate because the file system's Truncate does not create a missing
    // file, as this interface promises.
    auto stream = Files().Open(*file, mode == FileMode::Truncate ? FileMode::Create : mode, access);
    if (!stream)
        return FileStreamResult::Fail(CodeFor(stream.Error(), *file, isWriting));

    return std::move(*stream);
}

OperationResult<std::string> LocalFileProvider::GetAbsoluteRootPath() {
    return rootPath.string();
}

OperationResult<std::vector<std::string>>
LocalFileProvider::GetFiles(std::string_view path, std::string_view pattern, SearchOption option) {
    using Answer = OperationResult<std::vector<std::string>>;

    const auto folder = Resolve(path);
    if (!folder)
        return Answer::Fail(InvalidParameter);

    std::vector<Path> files;
    // A path that names a file instead of a folder counts as a folder not found.
    if (const auto error = CollectFiles(*folder, pattern, option, files))
        return Answer::Fail(error == std::errc::not_a_directory ? FileNotFound : CodeFor(error, *folder));

    std::vector<std::string> relativePaths;
    // Relative to the root, not to the searched folder: a search in "saves" answers "saves/a.dat",
    // which GetStream can open as it is.
    for (const Path& file : files)
        relativePaths.push_back(file.lexically_relative(rootPath));

    std::ranges::sort(relativePaths);
    return relativePaths;
}

OperationResult<> LocalFileProvider::Delete(std::string_view path) {
    const auto file = Resolve(path);
    if (!file)
        return InvalidParameter;

    const auto status = Files().Status(*file);
    if (status && status->isFolder)
        return FileNotFound;

    // A failed status passes on its own error, so deleting a missing file is not reported as
    // success.
    const std::error_code error = status ? Files().Remove(*file) : status.Error();
    return error ? CodeFor(error, *file) : Success;
}

std::optional<Path> LocalFileProvider::Resolve(std::string_view path) const {
    // Backslashes become slashes first, so that both kinds separate folders. Normalising then
    // moves any ".." that is left to the front, and the first part alone tells whether the path
    // climbs out: "a\..\b" becomes "b" and passes, "a/../../b" becomes "../b" and is refused.
    const Path relative = Path(ReplaceAll(path, "\\", "/")).lexically_normal();

    // Where drives are unknown, "C:/x" counts as relative, so is_absolute would let it through.
    const bool namesDrive = path.size() >= 2 && path[1] == ':';
    const bool leavesRoot = !relative.empty() && *relative.begin() == "..";

    // The system would stop reading at a zero byte, and so see a path other than the one checked here.
    const bool holdsZero = path.find('\0') != std::string_view::npos;
    if (relative.is_absolute() || namesDrive || leavesRoot || holdsZero)
        return std::nullopt;

    // An empty path or "." means the root itself: joining leaves a final slash, which is removed
    // here.
    return WithoutFinalSlash((rootPath / relative).lexically_normal());
}

} // namespace Tolvex::Platform
