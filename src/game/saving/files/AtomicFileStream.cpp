/*
 * Writes a slot's new bytes under a temporary name beside it, and puts them in the slot's place
 * only once they are whole and synced. The order is BeginWrite, then the Writes, then Commit,
 * which closes the file, copies the old slot into the backups and renames the new file over it.
 * BeginWrite answers with a result code, while the later steps throw. A temporary file that was
 * not moved is deleted by its own destructor, so no step has to clean up after a failure.
 */
#include "game/saving/files/AtomicFileStream.h"

#include "engine/base/Log.h"

namespace Marovane::Saving {
namespace {

// Does nothing for an empty error code. The code travels in the exception, and SaveFileService
// hands it to WhyNotWritten.
void Require(std::error_code error, std::string_view action, const Path& path) {
    if (error)
        throw std::system_error(error, fmt::format("Cannot {} {}", action, path.string()));
}

bool IsNotFound(std::error_code error) {
    return error == std::errc::no_such_file_or_directory;
}

} // namespace

AtomicFileStream::TemporaryFile::TemporaryFile(const Path& target)
    : path(FileSystem::TemporaryBeside(target)) {}

AtomicFileStream::TemporaryFile::~TemporaryFile() {
    // A read-only disk refuses to remove even a file that was never made there.
    if (path.empty() || Files().Status(path).IsNotFound())
        return;

    if (const auto error = Files().Remove(path); error && !IsNotFound(error))
        Log::Warning("{} stays until the next start: {}", path.string(), error.message());
}

// The path is cleared only after the rename has worked: after a failed one the destructor still
// deletes the file, and after a good one it has nothing to delete.
void AtomicFileStream::TemporaryFile::MoveTo(const Path& target) {
    Require(Files().Rename(path, target), "replace", target);
    path.clear();
}

AtomicFileStream::AtomicFileStream(Path destinationPath, std::vector<Path> backupPaths)
    : destinationPath(std::move(destinationPath)),
      backupPaths(std::move(backupPaths)),
      temporary(this->destinationPath) {}

OperationResult<> AtomicFileStream::BeginWrite() {
    auto file = Files().Open(temporary.Name(), FileMode::CreateNew, FileAccess::Write);
    if (!file) {
        Log::Error("Cannot create {}: {}", temporary.Name().string(), file.Error().message());
        return WhyNotWritten(file.Error());
    }

    outputStream = std::move(*file);
    return {};
}

void AtomicFileStream::Write(std::span<const std::uint8_t> bytes) {
    Require(Output().Write(bytes), "write", temporary.Name());
}

void AtomicFileStream::Commit() {
    // The bytes must be on the disk before the rename below, or a power cut could leave the slot's
    // name on a file without its content.
    Require(Output().Sync(), "sync", temporary.Name());
    Require(Output().Close(), "close", temporary.Name());
    outputStream.reset();

    BackUpDestination();
    temporary.MoveTo(destinationPath);

    const Path folder = destinationPath.parent_path();
    // The rename is a change to the folder, so it lasts through a power cut only once the folder
    // is synced too. If this throws, the slot already holds the new bytes.
    Require(Files().SyncFolder(folder), "sync", folder);
}

File& AtomicFileStream::Output() const {
    // This is no std::system_error, so RunWritingStep does not turn it into a refusal: the request
    // itself fails.
    if (!outputStream)
        throw std::logic_error("The slot is not open for writing");

    return *outputStream;
}

void AtomicFileStream::BackUpDestination() const {
    const auto previous = Files().ReadAll(destinationPath);
    if (previous.IsNotFound() || backupPaths.empty())
        return;
    // An old slot that is there but cannot be read ends the commit here, before any file has been
    // moved.
    Require(previous.Error(), "read", destinationPath);

    // The copy comes first: on a full disk, each failing save would otherwise push one more backup out.
    TemporaryFile copy(backupPaths.front());
    Require(Files().WriteAll(copy.Name(), *previous), "write", copy.Name());

    ShiftBackups();
    copy.MoveTo(backupPaths.front());
}

void AtomicFileStream::ShiftBackups() const {
    // Goes from the oldest down, so that no backup is overwritten before it has moved: of three, 1
    // goes to 2, then 0 to 1, which leaves place 0 for the new copy. The list must not be empty,
    // which BackUpDestination has checked.
    for (std::size_t level = backupPaths.size() - 1; level > 0; --level) {
        std::error_code error = Files().Rename(backupPaths[level - 1], backupPaths[level]);

        // A gap in the chain moves up like a backup.
        if (IsNotFound(error))
            error = Files().Remove(backupPaths[level]);
        // Not found at this point means that neither the backup nor anything in its new place
        // exists, which is no failure.
        if (!IsNotFound(error))
            Require(error, "replace", backupPaths[level]);
    }
}

} // namespace Marovane::Saving
