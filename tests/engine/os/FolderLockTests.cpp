#include "engine/os/FolderLock.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace Engine {
namespace {

using Outcome = FolderLock::Outcome;

// Whether another process, forked for it, is kept out of the folder; its exit status says what it found.
bool KeepsOutAnotherProcess(const Path& saves) {
    const pid_t child = fork();
    if (child == 0)
        _exit(FolderLock(saves).Result() == Outcome::Taken ? 0 : 1);
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FolderLock, OneHolderAtATimeNamedToTheOthersAndFreedWhenItGoes) {
    TemporaryFolder folder;
    const Path saves = folder.path / "not" / "made" / "yet";
    {
        const FolderLock first(saves);
        ASSERT_EQ(first.Result(), Outcome::Held) << first.Reason();

        const FolderLock second(saves);
        EXPECT_EQ(second.Result(), Outcome::Taken);
        EXPECT_EQ(second.Holder(), getpid());

        EXPECT_TRUE(KeepsOutAnotherProcess(saves));
    }

    // The file stays behind, as after a crash, and holds nobody out.
    ASSERT_TRUE(std::filesystem::exists(saves / "marovane.lock"));
    EXPECT_EQ(FolderLock(saves).Result(), Outcome::Held);
}

TEST(FolderLock, RemovingTheLockFileLetsNobodyIn) {
    TemporaryFolder folder;
    const Path saves = folder.path / "saves";
    const FolderLock first(saves);
    ASSERT_EQ(first.Result(), Outcome::Held) << first.Reason();
    ASSERT_TRUE(std::filesystem::remove(first.File()));

    // Neither this process again nor another one, which would otherwise lock a new file of the same name.
    EXPECT_EQ(FolderLock(saves).Result(), Outcome::Taken);
    EXPECT_TRUE(KeepsOutAnotherProcess(saves));
}

TEST(FolderLock, AFolderThatCannotBeMadeKeepsNobodyOut) {
    TemporaryFolder folder;
    std::ofstream(folder.path / "plain") << "not a folder";

    const FolderLock lock(folder.path / "plain" / "saves");
    EXPECT_EQ(lock.Result(), Outcome::Unusable);
    EXPECT_FALSE(lock.Reason().empty());
    EXPECT_FALSE(lock.Holder());
}

} // namespace
} // namespace Engine
