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
    ASSERT_FALSE(disk.CreateFolders(folder / "folder.csv"));
    ASSERT_FALSE(disk.WriteAtomically(folder / "z.csv", AsBytes("a longer first text")));
    ASSERT_FALSE(disk.WriteAtomically(folder / "z.csv", AsBytes("second")));
    ASSERT_FALSE(disk.Copy(folder / "z.csv", folder / "c.csv"));

    EXPECT_EQ(*disk.ReadText(folder / "c.csv"), "second");
    EXPECT_THAT(*disk.ListFiles(folder), testing::ElementsAre(folder / "c.csv", folder / "z.csv"));
    EXPECT_EQ(disk.ReadAll(folder / "folder.csv").Error(), std::errc::is_a_directory);
    EXPECT_EQ(disk.WriteAll("/dev/full", AsBytes("x")), std::errc::no_space_on_device);

    std::filesystem::create_directory_symlink(folder, root.path / "link");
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

    auto reading = std::async(std::launch::async, [&] { return disk.ReadAll(pipe); });
    if (reading.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "the read waited for a writer";
        close(open(pipe.c_str(), O_WRONLY)); // which lets it go
    }
    EXPECT_EQ(reading.get().Error(), std::errc::no_such_device_or_address);
    EXPECT_TRUE(disk.Status(pipe)) << "it is there, for whoever asks what it is";
}

} // namespace
} // namespace Engine
