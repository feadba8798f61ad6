#pragma once

#include "engine/base/FileSystem.h"
#include "game/saving/files/ISaveFileProvider.h"

namespace Marovane::Saving {

/// Replaces a slot file so that, whenever the power fails, the disk holds the old one or the new one, whole.
/// docs/formats.md gives the steps. Whatever has not been committed is deleted with the stream.
class AtomicFileStream final : public IAtomicStream {
public:
    /// The backups lie beside the destination, newest first.
    AtomicFileStream(Path destinationPath, std::vector<Path> backupPaths);

    OperationResult<> BeginWrite() override;
    void Write(std::span<const std::uint8_t> bytes) override;
    void Commit() override;

private:
    /// A fresh name beside the file that it is to replace, of the kind that the data folder's holder sweeps up
    /// at its start (FileSystem::TemporaryPattern). What is written under it is deleted again unless it is moved
    /// into place.
    class TemporaryFile {
    public:
        explicit TemporaryFile(const Path& target);
        TemporaryFile(const TemporaryFile&) = delete;
        TemporaryFile& operator=(const TemporaryFile&) = delete;
        ~TemporaryFile();

        const Path& Name() const { return path; }
        void MoveTo(const Path& target);

    private:
        Path path;
    };

    File& Output() const;
    void BackUpDestination() const;
    void ShiftBackups() const;

    Path destinationPath;
    std::vector<Path> backupPaths;
    TemporaryFile temporary;
    std::unique_ptr<File> outputStream;
};

} // namespace Marovane::Saving
