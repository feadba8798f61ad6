/*
 * Wraps a file system so that a test can see how its callers cope with one failing operation. Open
 * and Rename compare the chosen refusal and answer the stored error without reaching the wrapped
 * files; the other calls go straight through.
 */
#pragma once

#include "engine/base/FileSystem.h"

#include <system_error>

namespace Marovane {

/// Passes everything on to another file system, but refuses one kind of operation with the error given, as a disk
/// or a desktop may.
class RefusingFileSystem final : public FileSystem {
public:
    enum class Refusal { Reading, Making, Replacing };

    RefusingFileSystem(FileSystem& files, Refusal refusal, std::errc error)
        : files(files), refusal(refusal), error(std::make_error_code(error)) {}

    FileResult<std::unique_ptr<File>> Open(const Path& path, FileMode mode, FileAccess access) override {
        // The access decides, not the mode: Read falls under Reading, and every other access under
        // Making, even on a file that already exists.
        const bool isRefused =
            access == FileAccess::Read ? refusal == Refusal::Reading : refusal == Refusal::Making;
        return isRefused ? error : files.Open(path, mode, access);
    }
    std::error_code Rename(const Path& from, const Path& to) override {
        return refusal == Refusal::Replacing ? error : files.Rename(from, to);
    }

    FileResult<FileStatus> Status(const Path& path) override { return files.Status(path); }
    FileResult<std::vector<std::string>> Entries(const Path& folder) override {
        return files.Entries(folder);
    }
    std::error_code Remove(const Path& path) override { return files.Remove(path); }
    std::error_code CreateFolder(const Path& folder) override { return files.CreateFolder(folder); }
    std::error_code SyncFolder(const Path& folder) override { return files.SyncFolder(folder); }

private:
    // Borrowed, so the wrapped file system must outlive this object.
    FileSystem& files;
    Refusal refusal;
    std::error_code error;
};

} // namespace Marovane
