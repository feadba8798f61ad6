/*
 * Maps slot handles to file names in one folder, and turns the file system's errors into result
 * codes, with the cause in the log. Slot bytes bypass any cache: Read takes them from the disk,
 * and BeginWrite hands out an AtomicFileStream that replaces the file when it is committed. The
 * shared record goes the other way, through `metadata`, which LoadMetadata fills and
 * StoreGlobalData changes and writes out whole. While `metadata` is empty there is no record to
 * answer with or to store over, so both global data methods try to load it first.
 */
#include "game/saving/files/DiskSaveFileProvider.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "game/saving/files/AtomicFileStream.h"

namespace Marovane::Saving {
namespace {

using enum ServiceResultCode;

constexpr int BackupLevels = 3;

void LogFailure(std::string_view action, const Path& path, std::error_code error) {
    Log::Error("Cannot {} {}: {}", action, path.string(), error.message());
}

/// A file that does not parse counts as all defaults, which the next store writes over it: what it held, such as
/// the guest's unlocking, is kept beside it for a person to bring back.
void KeepAside(const Path& path) {
    const Path aside = path.string() + ".damaged";
    if (const auto error = Files().Rename(path, aside))
        Log::Warning("{} cannot be read, nor kept aside: {}", path.string(), error.message());
    else
        Log::Warning("{} cannot be read, and was kept as {}", path.string(), aside.filename().string());
}

} // namespace

// The path is made absolute once, so a later change of the working directory does not move the
// slots. A folder that cannot be created is only logged here, because CanPerformRequests tries
// again.
DiskSaveFileProvider::DiskSaveFileProvider(const Path& path, int maxSlots)
    : absolutePath(std::filesystem::absolute(path)),
      metadataPath(absolutePath / "meta.json"),
      maxSlots(maxSlots) {
    if (const auto error = Files().CreateFolders(absolutePath))
        LogFailure("create", absolutePath, error);
}

bool DiskSaveFileProvider::CanPerformRequests() const {
    // Something else in the folder's place is left to the requests, which say that it is in the way.
    const auto status = Files().Status(absolutePath);
    // Only a missing folder is made again. A status that failed for any other reason refuses the
    // request.
    if (!status.IsNotFound())
        return static_cast<bool>(status);

    const std::error_code error = Files().CreateFolders(absolutePath);
    if (error)
        LogFailure("create", absolutePath, error);
    return !error;
}

// Workers run this, so it uses only the paths and the slot count, which do not change after
// construction, and leaves `metadata` alone.
OperationResult<SaveBytesPtr> DiskSaveFileProvider::Read(SaveFileHandle file) const {
    if (!HasSlot(file))
        return OperationResult<SaveBytesPtr>::Fail();

    auto bytes = Files().ReadAll(SlotPath(file));
    if (bytes)
        return std::make_shared<SaveBytes>(std::move(*bytes));
    if (bytes.IsNotFound())
        return OperationResult<SaveBytesPtr>::Fail(FileNotFound);

    LogFailure("read", SlotPath(file), bytes.Error());
    return OperationResult<SaveBytesPtr>::Fail(IOFailure);
}

OperationResult<std::shared_ptr<IAtomicStream>> DiskSaveFileProvider::BeginWrite(SaveFileHandle file) {
    if (!HasSlot(file))
        return OperationResult<std::shared_ptr<IAtomicStream>>::Fail();

    std::vector<Path> backupPaths;
    // The names carry the level and not the slot, so all slots share one chain: previous_0.dat is
    // the newest and previous_2.dat the oldest.
    for (int level = 0; level < BackupLevels; ++level)
        backupPaths.push_back(absolutePath / fmt::format("previous_{}.dat", level));

    // No file has been created yet. That happens in the stream's own BeginWrite, which the caller
    // still has to call.
    return {std::make_shared<AtomicFileStream>(SlotPath(file), std::move(backupPaths))};
}

OperationResult<> DiskSaveFileProvider::Delete(SaveFileHandle file) {
    if (!HasSlot(file))
        return Failure;

    std::error_code error = Files().Remove(SlotPath(file));
    // A slot without a file is already in the state that was asked for.
    if (error == std::errc::no_such_file_or_directory)
        return Success;

    // Without the sync, a power cut could bring the deleted file back. When only the sync fails,
    // the answer is IOFailure although the file has gone.
    if (!error)
        error = Files().SyncFolder(absolutePath);
    if (error)
        LogFailure("delete", SlotPath(file), error);
    return error ? IOFailure : Success;
}

// The list depends on the slot count alone, so a "meta.json" that cannot be read does not make it
// fail.
OperationResult<std::vector<SaveFileHandle>> DiskSaveFileProvider::ListSlots() {
    LoadMetadata();
    return FirstSlots(maxSlots);
}

OperationResult<SaveFileMetaData> DiskSaveFileProvider::GetFileMetaData(SaveFileHandle file) {
    if (!metadata)
        LoadMetadata();
    if (!HasSlot(file))
        return OperationResult<SaveFileMetaData>::Fail();

    const auto status = Files().Status(SlotPath(file));
    // Only the presence of the file counts: one of zero bytes still has contents here, and
    // SaveFileService looks at the length itself.
    if (status || status.IsNotFound())
        return SaveFileMetaData{.hasContents = !status.IsNotFound()};

    // To answer "no contents" would offer this slot to a new career.
    LogFailure("look at", SlotPath(file), status.Error());

    // These two come from the way to the file, not from the file: its folder cannot be used.
    const std::error_code error = status.Error();
    const bool isFolderUnusable =
        error == std::errc::not_a_directory || error == std::errc::permission_denied;
    return OperationResult<SaveFileMetaData>::Fail(isFolderUnusable ? Blocked : IOFailure);
}

// A forced reload that finds no file resets the record to defaults, even over values already held.
// One that finds a file it cannot read keeps the held values and answers with them.
OperationResult<SaveFileGlobalData> DiskSaveFileProvider::GetGlobalData(bool forceReload) {
    if (forceReload || !metadata)
        LoadMetadata(WhenMissing::UseDefaults);
    if (!metadata)
        return OperationResult<SaveFileGlobalData>::Fail();

    return metadata->ToGlobalData();
}

OperationResult<> DiskSaveFileProvider::StoreGlobalData(const SaveFileGlobalData& globalData) {
    // The file is read before it is first written, because Assign leaves `lastOpenedSlot` as it
    // is: starting from defaults would write 0 over the stored slot.
    if (!metadata)
        LoadMetadata();
    if (!metadata)
        return Failure;

    metadata->Assign(globalData);
    if (const auto error = Files().WriteAtomically(metadataPath, AsBytes(metadata->ToJson()))) {
        LogFailure("write", metadataPath, error);
        return IOFailure;
    }
    return Success;
}

Path DiskSaveFileProvider::SlotPath(SaveFileHandle file) const {
    return absolutePath / fmt::format("save_{}.dat", file.path);
}

// There are four outcomes. A text that parses replaces the record; one that does not is kept aside
// and gives defaults; a file that cannot be read leaves `metadata` as it was, perhaps empty; and a
// missing file gives defaults only where nothing is held yet or the caller asks for them.
void DiskSaveFileProvider::LoadMetadata(WhenMissing whenMissing) {
    const auto text = Files().ReadText(metadataPath);
    if (text) {
        metadata = MetaDataObject::TryParse(AsBytes(*text));
        if (!metadata) {
            KeepAside(metadataPath);
            metadata.emplace();
        }
    } else if (!text.IsNotFound())
        LogFailure("read", metadataPath, text.Error());
    else if (!metadata || whenMissing == WhenMissing::UseDefaults)
        metadata.emplace();
}

} // namespace Marovane::Saving
