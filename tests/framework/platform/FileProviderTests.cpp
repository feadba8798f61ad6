/*
 * Holds the disk, memory and encrypting file providers to one contract for opening modes, paths,
 * listings and whole-file reads and writes. The disk provider works on a simulated file system
 * that the fixture installs, and the encrypting one wraps another provider, so that its stored
 * bytes can be read from beneath it. The last test repeats a write and a read under disk faults
 * and demands that none goes unnoticed.
 */
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "framework/platform/io/EncryptedFileProvider.h"
#include "framework/platform/io/FileProviderExtensions.h"
#include "framework/platform/io/LocalFileProvider.h"
#include "framework/platform/io/MemoryFileProvider.h"
#include "support/FaultLoop.h"

#include <gmock/gmock.h>

namespace Marovane {
namespace {

using namespace FileProviderExtensions;
using enum ServiceResultCode;
using testing::ElementsAre;

// The order of the members matters: the scope is made after the file system it installs and
// destroyed before it, and the local provider is gone before both.
class FileProviders : public testing::Test {
protected:
    FaultyFileSystem files;
    ScopedFileSystem scope{files};
    LocalFileProvider local{"/home/cache/"};
    std::shared_ptr<MemoryFileProvider> memory = std::make_shared<MemoryFileProvider>();
};

/// What the file holds after "new" has been written in that mode, or the code with which it did not open.
std::string AfterWriting(IFileProvider& provider, const std::string& path, FileMode mode) {
    const FileStreamResult stream = provider.GetStream(path, mode);
    if (!stream.IsValid())
        return ToString(stream.ResultCode());

    // The stream must be closed before the file is read back, since a memory stream publishes its
    // content only then.
    EXPECT_FALSE(WriteAndClose(*stream.Data(), AsBytes("new")));
    return ReadFileText(provider, path).Data();
}

TEST_F(FileProviders, ModesMeanTheSameOnDiskAndInMemory) {
    // Open and OpenOrCreate write from the start without shortening the file, so "new" over
    // "oldest" leaves "newest". Create and Truncate empty it first, and both also make a missing
    // file.
    const struct {
        FileMode mode;
        const char* whenMissing;
        const char* whenPresent;
    } cases[] = {
        {FileMode::CreateNew, "new", "IOFailure"},  {FileMode::Create, "new", "new"},
        {FileMode::Open, "FileNotFound", "newest"}, {FileMode::OpenOrCreate, "new", "newest"},
        {FileMode::Truncate, "new", "new"},         {FileMode::Append, "new", "oldestnew"},
    };
    for (IFileProvider* provider : std::initializer_list<IFileProvider*>{&local, memory.get()}) {
        for (const auto& c : cases) {
            // Each mode has its own folder, so what one case leaves behind cannot alter the
            // "missing" file of the next.
            const std::string folder = fmt::format("mode{}/", static_cast<int>(c.mode));
            SCOPED_TRACE(folder);
            EXPECT_EQ(AfterWriting(*provider, folder + "missing", c.mode), c.whenMissing);
            EXPECT_EQ(provider->FileExists(folder + "missing").Data(), c.mode != FileMode::Open);

            ASSERT_TRUE(WriteFileText(*provider, folder + "present", "oldest").IsValid());
            EXPECT_EQ(AfterWriting(*provider, folder + "present", c.mode), c.whenPresent);
        }
    }
}

TEST_F(FileProviders, NoPathLeadsOutOfTheRoot) {
    ASSERT_FALSE(files.WriteAll("/home/career", AsBytes("precious")));

    using namespace std::string_view_literals;
    // Backslashes count as separators too, and "a/../../career" climbs one level more than it
    // descends. The sv suffix keeps the embedded null, so the last path has four characters
    // instead of ending after the two dots.
    for (const auto path : {"/home/career"sv, "../career"sv, "a/../../career"sv, "..\\career"sv, "\\home"sv,
                            "C:/career"sv, "..\0x"sv}) {
        SCOPED_TRACE(path);
        // Truncate would empty the outside file if a path got through, which the check of
        // "precious" below would reveal.
        EXPECT_EQ(local.GetStream(path, FileMode::Truncate).ResultCode(), InvalidParameter);
        EXPECT_EQ(local.Delete(path).ResultCode(), InvalidParameter);
        EXPECT_EQ(local.FileExists(path).ResultCode(), InvalidParameter);
        EXPECT_EQ(local.GetFiles(path, "*", SearchOption::AllDirectories).ResultCode(), InvalidParameter);
    }
    EXPECT_EQ(*files.ReadText("/home/career"), "precious");
    EXPECT_TRUE(files.Entries("/home/cache")->empty());
    // Two dots are allowed as long as the path stays within the root.
    EXPECT_TRUE(WriteFileText(local, "a/../inside", "fine").IsValid());
}

TEST_F(FileProviders, ListedPathsCanBeHandedBack) {
    for (const char* path : {"3/17_2.dat", "3\\4_1.dat", "3/notes.txt", "3/old/9_1.dat"})
        ASSERT_TRUE(WriteFileText(local, path, "").IsValid());

    EXPECT_EQ(local.GetAbsoluteRootPath().Data(), "/home/cache");
    // Results are relative to the root rather than to the folder searched, use forward slashes
    // even for the file written with a backslash, and come in text order, so 17 precedes 4.
    EXPECT_THAT(local.GetFiles("3/", "*.dat", SearchOption::TopDirectoryOnly).Data(),
                ElementsAre("3/17_2.dat", "3/4_1.dat"));
    EXPECT_THAT(local.GetFiles("", "?_1.dat", SearchOption::AllDirectories).Data(),
                ElementsAre("3/4_1.dat", "3/old/9_1.dat"));
    // A folder that does not exist is an error, not an empty list.
    EXPECT_EQ(local.GetFiles("4/", "*", SearchOption::TopDirectoryOnly).ResultCode(), FileNotFound);

    // A folder is not taken for a file: it neither exists nor can be deleted through these calls.
    EXPECT_FALSE(local.FileExists("3").Data());
    EXPECT_EQ(local.Delete("3/old").ResultCode(), FileNotFound);
    EXPECT_EQ(local.Delete("3/17_2.dat").ResultCode(), Success);
    EXPECT_EQ(local.Delete("3/17_2.dat").ResultCode(), FileNotFound);
}

TEST_F(FileProviders, WholeFilesAreReadToTheirEndAndNoFurtherThanTheBuffer) {
    // Covers the empty file and both sides of 1024. The last round leaves 1025 bytes in "file",
    // which the checks below rely on.
    for (const std::size_t size : {0, 1024, 1025}) {
        ASSERT_TRUE(WriteFileBytes(local, "file", Bytes(size, 7)).IsValid());
        EXPECT_EQ(ReadFileBytes(local, "file").Data(), Bytes(size, 7));
    }

    Bytes chunk(100);
    Bytes result(1025);
    EXPECT_EQ(ReadFileBytes(local, "file", {}).ResultCode(), InvalidParameter);
    // The target is one byte too short, so the read fails, and the zero just past the span shows
    // that nothing was written beyond it.
    EXPECT_EQ(ReadFileBytes(local, "file", chunk, std::span(result).first(1024)).ResultCode(), Failure);
    EXPECT_EQ(result.back(), 0);
    EXPECT_TRUE(ReadFileBytes(local, "file", chunk, result).IsValid());
    EXPECT_EQ(result, Bytes(1025, 7));

    // The three leading bytes are the UTF-8 byte order mark, which reading as text removes.
    ASSERT_TRUE(WriteFileText(local, "text", "\xEF\xBB\xBFhello").IsValid());
    EXPECT_EQ(ReadFileText(local, "text").Data(), "hello");
}

TEST_F(FileProviders, MemoryStreamsWorkOnCopiesAndTheLastToCloseWins) {
    ASSERT_TRUE(WriteFileText(*memory, "file", "old").IsValid());
    // Both streams start from "old". The second closes first and stores "old2", then the first
    // replaces that with its own "old1", so the "2" is lost.
    const FileStreamResult first = memory->GetStream("file", FileMode::Append);
    const FileStreamResult second = memory->GetStream("file", FileMode::Append);

    EXPECT_FALSE(WriteAndClose(*second.Data(), AsBytes("2")));
    EXPECT_FALSE(WriteAndClose(*first.Data(), AsBytes("1")));
    EXPECT_EQ(ReadFileText(*memory, "file").Data(), "old1");
}

TEST_F(FileProviders, EncipheredFilesArePaddedCbcAndCannotBeAppendedTo) {
    const AesBlock key{1};
    const AesBlock iv{2};
    const Bytes plain(16, 7);
    EncryptedFileProvider encrypted(memory, key, iv);

    ASSERT_TRUE(WriteFileBytes(encrypted, "secret", plain).IsValid());
    const Bytes stored = ReadFileBytes(*memory, "secret").Data();
    // Padding is always added, so 16 bytes, already a full block, grow by another whole block to
    // 32.
    ASSERT_EQ(stored.size(), 32u);
    EXPECT_EQ(DecryptAes(stored, key, iv), plain);

    EXPECT_EQ(encrypted.GetStream("secret", FileMode::Append).ResultCode(), Failure);
    EXPECT_EQ(ReadFileBytes(encrypted, "secret").Data(), plain);
    EXPECT_EQ(ReadFileBytes(encrypted, "missing").ResultCode(), FileNotFound);

    // Cut to 31 bytes, the content is no longer a whole number of 16-byte blocks and cannot be
    // deciphered.
    ASSERT_TRUE(WriteFileBytes(*memory, "secret", std::span(stored).first(31)).IsValid());
    EXPECT_EQ(ReadFileBytes(encrypted, "secret").ResultCode(), Failure);
}

TEST(FileProviderFaults, NoFaultOfTheDiskPassesForSuccess) {
    const LogCapture expectedErrors;
    const Bytes content(3000, 7);

    ForEachFault([&](FaultCase& fault) {
        EncryptedFileProvider provider(std::make_shared<LocalFileProvider>("/cache"), {}, {});

        fault.Arm();
        const bool wasWritten = WriteFileBytes(provider, "3/file", content).IsValid();
        // The content is not empty, so the default value of a failed read cannot be mistaken for
        // it.
        const bool wasRead = wasWritten && ReadFileBytes(provider, "3/file").ValueOrDefault() == content;
        fault.Restart();

        // A fault must show up as a failed write or a failed read; without one, the content must
        // come back whole.
        EXPECT_EQ(wasRead, !fault.hasFaulted);
    });
}

} // namespace
} // namespace Marovane
