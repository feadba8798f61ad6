/*
 * Runs the file layer against the real disk, in temporary folders, and checks both its results and
 * what is left on disk. Most calls return an error code that is false on success, so EXPECT_FALSE
 * here means that the call worked. One test puts a wrapper around the disk to make two writers
 * meet at a chosen moment instead of racing threads.
 */
#include "engine/base/Text.h"
#include "support/TemporaryFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>

namespace Engine {
namespace {

TEST(DiskFiles, WritesListsAndRemovesAndTellsMissingFromUnreadable) {
    FileSystem& disk = DiskFiles();
    const TemporaryFolder root;
    const Path folder = root.path / "a" / "b";

    EXPECT_TRUE(disk.ReadAll(folder / "z.csv").IsNotFound());
    // This is a folder in spite of its name: the listing below must leave it out, and reading it
    // must report a directory, not a missing file.
    ASSERT_FALSE(disk.CreateFolders(folder / "folder.csv"));
    ASSERT_FALSE(disk.WriteAtomically(folder / "z.csv", AsBytes("a longer first text")));
    // The second text is shorter than the first, so any of the old text left behind would show in
    // the copy read below.
    ASSERT_FALSE(disk.WriteAtomically(folder / "z.csv", AsBytes("second")));
    ASSERT_FALSE(disk.Copy(folder / "z.csv", folder / "c.csv"));

    EXPECT_EQ(*disk.ReadText(folder / "c.csv"), "second");
    EXPECT_THAT(*disk.ListFiles(folder), testing::ElementsAre(folder / "c.csv", folder / "z.csv"));
    EXPECT_EQ(disk.ReadAll(folder / "folder.csv").Error(), std::errc::is_a_directory);
    // Linux lets /dev/full be opened but fails each write to it as if the disk were full.
    EXPECT_EQ(disk.WriteAll("/dev/full", AsBytes("x")), std::errc::no_space_on_device);

    std::filesystem::create_directory_symlink(folder, root.path / "link");
    // Removing a link to a folder takes the link alone; the files behind it stay.
    EXPECT_FALSE(disk.RemoveAll(root.path / "link"));
    EXPECT_TRUE(disk.Exists(folder / "z.csv")) << "the removal followed a link";
    EXPECT_FALSE(disk.RemoveAll(root.path / "a"));
    EXPECT_FALSE(disk.Exists(root.path / "a"));
}

TEST(DiskFiles, APipeIsRefusedRatherThanWaitedOn) {
    FileSystem& disk = DiskFiles();
    const TemporaryFolder root;
    const Path pipe = root.path / "save_0.dat";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);

    // Opening a pipe for reading normally blocks until someone opens it for writing, so the read
    // gets a thread of its own and a time limit.
    auto reading = std::async(std::launch::async, [&] { return disk.ReadAll(pipe); });
    if (reading.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "the read waited for a writer";
        // The future's destructor and get() both wait for the thread, so a stuck read would hang
        // the whole run. Opening the writing end releases it, and closing that end gives it the
        // end of the file.
        close(open(pipe.c_str(), O_WRONLY)); // which lets it go
    }
    EXPECT_EQ(reading.get().Error(), std::errc::no_such_device_or_address);
    EXPECT_TRUE(disk.Status(pipe)) << "it is there, for whoever asks what it is";
}

/// The disk, on which another writer of the same file gets in while the first one is about to rename.
class CrowdedDisk final : public FileSystem {
public:
    FileResult<std::unique_ptr<File>> Open(const Path& path, FileMode mode, FileAccess access) override {
        return DiskFiles().Open(path, mode, access);
    }
    FileResult<FileStatus> Status(const Path& path) override { return DiskFiles().Status(path); }
    FileResult<std::vector<std::string>> Entries(const Path& folder) override {
        return DiskFiles().Entries(folder);
    }
    // The first call writes the same target completely before it carries out its own rename, so
    // the outer writer lands last. The flag is set before the nested write, whose own rename comes
    // back through here and must go straight to the disk, or the calls would never end.
    std::error_code Rename(const Path& from, const Path& to) override {
        if (!std::exchange(hasLetTheOtherIn, true))
            otherWriterError = WriteAtomically(to, AsBytes("the other writer's"));
        return DiskFiles().Rename(from, to);
    }
    std::error_code Remove(const Path& path) override { return DiskFiles().Remove(path); }
    std::error_code CreateFolder(const Path& folder) override { return DiskFiles().CreateFolder(folder); }
    std::error_code SyncFolder(const Path& folder) override { return DiskFiles().SyncFolder(folder); }

    bool hasLetTheOtherIn = false;
    // Result of the nested write, kept for the test because Rename can only return its own.
    std::error_code otherWriterError;
};

TEST(DiskFiles, TwoWritersOfOneFileEachLandWholeAndTheLastWins) {
    const TemporaryFolder root;
    const Path file = root.path / "Options.ini";
    CrowdedDisk disk;

    EXPECT_FALSE(disk.WriteAtomically(file, AsBytes("the first writer's")));
    EXPECT_FALSE(disk.otherWriterError);
    EXPECT_EQ(*disk.ReadText(file), "the first writer's");
    // Neither writer may leave a temporary file. If both used the same temporary name, the nested
    // rename would take the file away and the outer one would fail.
    EXPECT_THAT(*disk.Entries(root.path), testing::ElementsAre("Options.ini"));
}

TEST(DiskFiles, LeftoversOfCutShortWritesGoAndNothingElse) {
    FileSystem& disk = DiskFiles();
    const TemporaryFolder root;
    // The first 12 characters are "Options.ini.", so substr(12) below yields the bare identifier
    // with its .tmp ending.
    const std::string leftover = "Options.ini.0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0.tmp";
    // Near misses that must stay: no identifier, only the start of one, no dot before it, or a
    // proper leftover that lies four folders down.
    const std::vector<Path> kept = {"Options.ini",
                                    "notes.tmp",
                                    "Options.ini.tmp",
                                    "0f1e2d3c.tmp",
                                    "x" + leftover.substr(12),
                                    "PaintCache/2/too/deep/" + leftover};
    for (const Path& name : kept)
        ASSERT_FALSE(disk.CreateFolders((root.path / name).parent_path()) ||
                     disk.WriteAll(root.path / name, AsBytes("mine")));
    // The bare name is that of a slot's write by an older build.
    for (const Path& name :
         {Path(leftover), "Saves" / Path("meta.json." + leftover.substr(12)),
          "Saves" / Path("save_0.dat." + leftover.substr(12)), "Saves" / Path(leftover.substr(12)),
          "PaintCache/2" / Path("7_2.dat." + leftover.substr(12))})
        ASSERT_FALSE(disk.CreateFolders((root.path / name).parent_path()) ||
                     disk.WriteAll(root.path / name, AsBytes("half")));

    // The 2 limits the depth: PaintCache/2 is still searched, PaintCache/2/too/deep is not.
    EXPECT_FALSE(disk.RemoveLeftoverTemporaries(root.path, 2));

    std::vector<Path> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path)) {
        if (entry.is_regular_file())
            left.push_back(std::filesystem::relative(entry.path(), root.path));
    }
    EXPECT_THAT(left, testing::UnorderedElementsAreArray(kept));
    // A folder that does not exist has nothing to clear, which counts as success.
    EXPECT_FALSE(disk.RemoveLeftoverTemporaries(root.path / "missing"));
}

} // namespace
} // namespace Engine
