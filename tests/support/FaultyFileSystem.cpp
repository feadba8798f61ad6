/*
 * Keeps a tree of files and folders in memory and makes a chosen operation fail. Each node holds
 * its present state beside the state last synced; syncing copies the first to the second, and a
 * power cut copies it back. The public calls hand their work to Attempt, which takes the lock,
 * counts the operation and either runs it or answers the error. Calls that change the tree pass
 * AttemptChange first. A failed operation has no effect, save that a failed write leaves half its
 * bytes.
 */
#include "support/FaultyFileSystem.h"

#include <algorithm>
#include <map>

namespace Marovane {
namespace {

// The empty error code, which means success.
const std::error_code Done;
const std::error_code NotFound = std::make_error_code(std::errc::no_such_file_or_directory);
const std::error_code AlreadyThere = std::make_error_code(std::errc::file_exists);
const std::error_code WrongAccess = std::make_error_code(std::errc::bad_file_descriptor);

} // namespace

std::ostream& operator<<(std::ostream& stream, Fault fault) {
    return stream << (fault == Fault::Once ? "one fault" : "faults from then on");
}

// Content and names are synced apart, as on a real disk: a synced file is still lost if its folder
// was not synced after it was created.
struct FaultyFileSystem::Node {
    explicit Node(bool isFolder) : isFolder(isFolder) {}

    void LosePower(bool keepsNames) {
        // A file that was never synced comes back empty.
        content = syncedContent;
        if (keepsNames)
            syncedNames = names;
        else
            names = syncedNames;

        // Runs once the names are settled, so it visits the children that outlast the cut.
        for (const auto& [name, child] : names)
            child->LosePower(keepsNames);
    }

    bool isFolder;
    Bytes content;
    Bytes syncedContent;
    // Shared, because one node can be held by present names, synced names and open files at once.
    // A removed file lives on for the others, and a power cut can bring its name back.
    std::map<std::string, std::shared_ptr<Node>> names;
    std::map<std::string, std::shared_ptr<Node>> syncedNames;
};

template<typename Operation>
auto FaultyFileSystem::Attempt(Operation operation) -> decltype(operation()) {
    // Held while the operation runs, so an operation must not call Attempt itself.
    const std::scoped_lock lock(mutex);

    // For n = 3 the count goes 2, 1, 0, and the third operation fails. At 0 it stays put and
    // nothing more falls due.
    const bool isDue = operationsUntilFault > 0 && --operationsUntilFault == 0;
    hasFaulted = hasFaulted || isDue;
    if (isDue || (hasFaulted && fault == Fault::FromThenOn))
        return std::make_error_code(faultError);

    return operation();
}

template<typename Operation>
auto FaultyFileSystem::AttemptChange(Operation operation) -> decltype(operation()) {
    // The lock ends with this statement, before Attempt takes the same one. A refusal here is
    // neither counted as an operation nor noted as a fault.
    if (const std::scoped_lock lock(mutex); isReadOnly)
        return std::make_error_code(std::errc::read_only_file_system);

    return Attempt(operation);
}

// Holds the node itself rather than its path, so it keeps working after a rename or removal. The
// file system must outlive it.
class FaultyFileSystem::OpenFile final : public File {
public:
    OpenFile(FaultyFileSystem& files, std::shared_ptr<Node> node, FileMode mode, FileAccess access)
        : files(files), node(std::move(node)), mode(mode), access(access) {}

    FileResult<std::size_t> Read(std::span<std::uint8_t> buffer) override {
        return files.Attempt([&]() -> FileResult<std::size_t> {
            if (access == FileAccess::Write)
                return WrongAccess;

            // A position beyond the end leaves an empty rest, so the read answers 0. With 10
            // bytes, position 8 and a buffer of 4, it answers 2.
            const auto rest = std::span(node->content).subspan(std::min(position, node->content.size()));
            const std::size_t count = std::min(buffer.size(), rest.size());
            std::ranges::copy(rest.first(count), buffer.begin());
            position += count;
            return count;
        });
    }

    std::error_code Write(std::span<const std::uint8_t> bytes) override {
        if (access == FileAccess::Read)
            return WrongAccess;

        // An operation that does nothing, run to learn whether this write is to fail. If so, the
        // first half is still written, as in a torn write: 2 bytes of 5.
        const std::error_code error = files.Attempt([] { return Done; });
        const auto written = error ? bytes.first(bytes.size() / 2) : bytes;

        const std::scoped_lock lock(files.mutex);
        // Appending goes to the present end, whatever was sought before.
        if (mode == FileMode::Append)
            position = node->content.size();

        // Grows but never shrinks: with 3 bytes, position 5 and 2 to write, the size becomes 7.
        // The copy below relies on that room.
        node->content.resize(std::max(node->content.size(), position + written.size()));
        std::ranges::copy(written, std::span(node->content).subspan(position).begin());
        position += written.size();
        return error;
    }

    std::error_code Seek(std::uint64_t newPosition) override {
        return files.Attempt([&] {
            position = newPosition;
            return Done;
        });
    }

    FileResult<std::uint64_t> Size() override {
        return files.Attempt([&] { return FileResult<std::uint64_t>(node->content.size()); });
    }

    std::error_code Sync() override {
        return files.Attempt([&] {
            // Saves the content only. The file's name lasts once SyncFolder has run on its folder.
            node->syncedContent = node->content;
            return Done;
        });
    }

    std::error_code Close() override {
        // Closing can fail but syncs nothing.
        return files.Attempt([] { return Done; });
    }

private:
    FaultyFileSystem& files;
    std::shared_ptr<Node> node;
    FileMode mode;
    FileAccess access;
    std::size_t position = 0;
};

FaultyFileSystem::FaultyFileSystem() : root(std::make_shared<Node>(true)) {}

// Counts from the next operation, which is 1; 0 sets no fault. It also forgets an earlier fault.
void FaultyFileSystem::FailOperation(int n, Fault newFault, std::errc error) {
    const std::scoped_lock lock(mutex);
    operationsUntilFault = n;
    fault = newFault;
    faultError = error;
    hasFaulted = false;
}

bool FaultyFileSystem::HasFaulted() const {
    const std::scoped_lock lock(mutex);
    return hasFaulted;
}

void FaultyFileSystem::MakeReadOnly() {
    const std::scoped_lock lock(mutex);
    isReadOnly = true;
}

// The program ends but the machine stays up, so unsynced changes remain. HasFaulted must be asked
// beforehand, as this clears it.
void FaultyFileSystem::Restart() {
    // Takes the lock itself, so it comes before the one below.
    FailOperation(0, Fault::Once);

    const std::scoped_lock lock(mutex);
    isReadOnly = false;
}

void FaultyFileSystem::CutPowerAndRestart() {
    Restart();

    const std::scoped_lock lock(mutex);
    root->LosePower(false);
}

// As if the names had reached the disk ahead of the content: a new file that was never synced is
// there, but empty.
void FaultyFileSystem::CutPowerKeepingNamesAndRestart() {
    Restart();

    const std::scoped_lock lock(mutex);
    root->LosePower(true);
}

FileResult<std::unique_ptr<File>> FaultyFileSystem::Open(const Path& path, FileMode mode, FileAccess access) {
    const auto open = [&]() -> FileResult<std::unique_ptr<File>> {
        const auto folder = FindFolder(path.parent_path());
        auto node = Find(path);
        // Open and Truncate need a file that exists; the other modes make one.
        if (!folder || (!node && (mode == FileMode::Open || mode == FileMode::Truncate)))
            return NotFound;
        if (node && mode == FileMode::CreateNew)
            return AlreadyThere;
        if (node && node->isFolder)
            return std::make_error_code(std::errc::is_a_directory);

        // Only the present names gain the file; the synced ones do so in SyncFolder.
        if (!node)
            node = folder->names[path.filename()] = std::make_shared<Node>(false);
        // The synced content stays, so a power cut before the next sync undoes the emptying.
        if (mode == FileMode::Create || mode == FileMode::Truncate)
            node->content.clear();
        return {std::make_unique<OpenFile>(*this, node, mode, access)};
    };
    // Only a plain open for reading is let through when the system is read-only.
    return mode == FileMode::Open && access == FileAccess::Read ? Attempt(open) : AttemptChange(open);
}

FileResult<FileStatus> FaultyFileSystem::Status(const Path& path) {
    return Attempt([&]() -> FileResult<FileStatus> {
        const auto node = Find(path);
        if (!node)
            return NotFound;

        return FileStatus{node->isFolder, node->content.size()};
    });
}

FileResult<std::vector<std::string>> FaultyFileSystem::Entries(const Path& folder) {
    return Attempt([&]() -> FileResult<std::vector<std::string>> {
        const auto node = FindFolder(folder);
        if (!node)
            return NotFound;

        // Backwards, to catch whoever counts on an order.
        std::vector<std::string> names;
        for (const auto& [name, child] : node->names)
            names.insert(names.begin(), name);
        return names;
    });
}

std::error_code FaultyFileSystem::Rename(const Path& from, const Path& to) {
    return AttemptChange([&] {
        const auto node = Find(from);
        const auto targetFolder = FindFolder(to.parent_path());
        if (!node || !targetFolder)
            return NotFound;

        // Erased before it is added, so that renaming a file to its own name does not lose it.
        FindFolder(from.parent_path())->names.erase(from.filename());
        // Replaces a file already there. To outlast a power cut, the move needs both folders
        // synced.
        targetFolder->names[to.filename()] = node;
        return Done;
    });
}

std::error_code FaultyFileSystem::Remove(const Path& path) {
    return AttemptChange([&] {
        const auto node = Find(path);
        if (!node)
            return NotFound;
        // Files have no names under them, so this holds back only folders.
        if (!node->names.empty())
            return std::make_error_code(std::errc::directory_not_empty);

        FindFolder(path.parent_path())->names.erase(path.filename());
        return Done;
    });
}

std::error_code FaultyFileSystem::CreateFolder(const Path& folder) {
    return AttemptChange([&] {
        const auto parent = FindFolder(folder.parent_path());
        if (Find(folder))
            return AlreadyThere;
        // Missing parents are not made; each level takes its own call.
        if (!parent)
            return NotFound;

        parent->names[folder.filename()] = std::make_shared<Node>(true);
        return Done;
    });
}

std::error_code FaultyFileSystem::SyncFolder(const Path& folder) {
    return Attempt([&] {
        const auto node = FindFolder(folder);
        if (!node)
            return NotFound;

        // Covers this one level. For a new a/b/f to last, the root, a and a/b must each be synced,
        // and f itself for its content.
        node->syncedNames = node->names;
        return Done;
    });
}

/// The working folder is taken to be the root.
std::shared_ptr<FaultyFileSystem::Node> FaultyFileSystem::Find(const Path& path) const {
    // Takes no lock, as its callers run inside Attempt, which holds it.
    std::shared_ptr<Node> node = root;
    // Resolves ".." by text and drops the leading slash, so "/x/../a" and "a" find the same node.
    // An empty path, such as the parent of "a", finds the root.
    for (const Path& name : path.lexically_normal().relative_path()) {
        if (name.empty() || name == ".")
            continue;

        // A file has no names, so a path that leads through one is not found.
        const auto found = node->names.find(name);
        if (found == node->names.end())
            return nullptr;

        node = found->second;
    }
    return node;
}

std::shared_ptr<FaultyFileSystem::Node> FaultyFileSystem::FindFolder(const Path& path) const {
    const auto node = Find(path);
    // A file in a folder's place counts as missing, so callers answer NotFound for both.
    return node && node->isFolder ? node : nullptr;
}

} // namespace Marovane
