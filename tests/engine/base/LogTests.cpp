#include "engine/base/Log.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace Engine {
namespace {

using testing::HasSubstr;

std::string Read(const Path& file) {
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

int Count(const std::string& text, std::string_view part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

/// The program's own log: no capture, a file, and a terminal that shows only what a test asks for.
class LogFileTest : public testing::Test {
protected:
    ~LogFileTest() override {
        Log::StopKeeping();
        Log::ShowOnTerminal(LogLevel::Info);
    }

    TemporaryFolder folder;
    const Path file = folder.path / "state" / "marovane.log";
};

TEST_F(LogFileTest, TheFileHoldsEveryLineWhileTheTerminalShowsWarningsAndUp) {
    Log::ShowOnTerminal(LogLevel::Warning);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(Log::KeepIn(file));
    Log::Info("DefineInject '{}'", "Monitor");
    Log::Warning("a warning");
    Log::Error("an error");
    const std::string terminal = testing::internal::GetCapturedStderr();

    const std::string kept = Read(file);
    EXPECT_THAT(kept, HasSubstr("info    DefineInject 'Monitor'\n"));
    EXPECT_THAT(kept, HasSubstr("warning a warning\n"));
    EXPECT_THAT(kept, HasSubstr("error   an error\n"));
    EXPECT_THAT(terminal, testing::Not(HasSubstr("DefineInject")));
    EXPECT_THAT(terminal, HasSubstr("a warning"));
    EXPECT_THAT(terminal, HasSubstr("an error"));
}

TEST_F(LogFileTest, EachStartBeginsAfreshAndKeepsTheRunBefore) {
    Log::ShowOnTerminal(LogLevel::Error);
    for (const char* run : {"first", "second", "third"}) {
        ASSERT_TRUE(Log::KeepIn(file));
        Log::Info("the {} run", run);
    }

    EXPECT_THAT(Read(file), HasSubstr("the third run"));
    EXPECT_THAT(Read(file), testing::Not(HasSubstr("second")));
    EXPECT_THAT(Read(Path(file) += ".1"), HasSubstr("the second run"));
    EXPECT_THAT(Read(Path(file) += ".1"), testing::Not(HasSubstr("first")));
}

// Another process's copy of the game adds a line to the log that the running one keeps: it puts nothing aside, and
// neither writes over the other's lines.
TEST_F(LogFileTest, LinesAddedAtTheEndKeepTheRunningLogAndAreNotWrittenOver) {
    Log::ShowOnTerminal(LogLevel::Error);
    ASSERT_TRUE(Log::KeepIn(file));
    Log::Info("the running copy's first line");
    std::ofstream(file, std::ios::app) << "a line that another process added\n";
    Log::Info("the running copy's second line");
    Log::StopKeeping();

    ASSERT_TRUE(Log::KeepIn(file, LogStart::AtEnd));
    Log::Warning("a line at the end");

    const std::string kept = Read(file);
    EXPECT_FALSE(std::filesystem::exists(Path(file) += ".1"));
    std::size_t at = 0;
    for (const char* line : {"the running copy's first line", "a line that another process added",
                             "the running copy's second line", "a line at the end"}) {
        at = kept.find(line, at);
        EXPECT_NE(at, std::string::npos) << line << " in:\n" << kept;
    }
}

// Two copies of the game on saves of their own, in two data folders, share one state folder: the one that starts
// second sets nothing aside, and both keep their lines in the one log. Once neither runs, a start begins afresh.
TEST_F(LogFileTest, ACopyThatStartsWhileAnotherRunsSharesItsLog) {
    Log::ShowOnTerminal(LogLevel::Error);
    ASSERT_TRUE(Log::KeepIn(file));
    Log::Info("the running copy's first line");

    const pid_t child = fork();
    if (child == 0) {
        const bool kept = Log::KeepIn(file);
        Log::Info("the other copy's line");
        _exit(kept ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    Log::Info("the running copy's second line");

    const std::string kept = Read(file);
    EXPECT_FALSE(std::filesystem::exists(Path(file) += ".1"));
    std::size_t at = 0;
    for (const char* line :
         {"the running copy's first line", "the other copy's line", "the running copy's second line"}) {
        at = kept.find(line, at);
        EXPECT_NE(at, std::string::npos) << line << " in:\n" << kept;
    }

    Log::StopKeeping();
    ASSERT_TRUE(Log::KeepIn(file));
    EXPECT_THAT(Read(Path(file) += ".1"), HasSubstr("the running copy's second line"));
}

// A folder that cannot be made, a file that cannot be written and a full disk: each is said once, on the
// terminal, and the lines go on reaching the terminal as before.
TEST_F(LogFileTest, ALogThatCannotBeWrittenIsGivenUpSayingSoOnce) {
    std::ofstream(folder.path / "plain") << "not a folder";
    std::filesystem::create_directories(folder.path / "locked");
    std::filesystem::permissions(folder.path / "locked",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const bool isRoot = geteuid() == 0;

    struct Case {
        Path file;
        bool atOpen;
    };
    std::vector<Case> cases = {{folder.path / "plain" / "marovane.log", true}, {"/dev/full", false}};
    if (!isRoot)
        cases.push_back({folder.path / "locked" / "marovane.log", true});

    Log::ShowOnTerminal(LogLevel::Warning);
    for (const auto& [where, atOpen] : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Log::KeepIn(where), !atOpen) << where;
        for (int line = 0; line < 3; ++line) {
            Log::Info("an everyday line");
            Log::Warning("a warning that the player must see");
        }
        const std::string terminal = testing::internal::GetCapturedStderr();

        EXPECT_EQ(Count(terminal, "The log cannot be kept in " + where.string()), 1) << terminal;
        EXPECT_EQ(Count(terminal, "a warning that the player must see"), 3) << terminal;
    }
}

} // namespace
} // namespace Engine
