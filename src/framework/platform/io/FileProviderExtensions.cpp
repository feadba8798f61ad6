/*
 * Reads and writes whole files on top of IFileProvider streams. The path-based readers meet in
 * OpenAndRead, which opens the stream and leaves the loop to ReadChunks; ReadToEnd enters that
 * loop with a file already open. Writers go through WriteAndClose, so an error on closing is
 * reported like one on writing. The text versions only convert to or from bytes around these.
 */
#include "framework/platform/io/FileProviderExtensions.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Tolvex::Platform::FileProviderExtensions {

using namespace Services;
using enum ServiceResultCode;

namespace {

using DefaultChunk = std::array<std::uint8_t, 1024>;

// No size exceeds this, so the loop in ReadChunks then ends only at the end of the file or on an
// error.
constexpr std::size_t NoLimit = std::numeric_limits<std::size_t>::max();

OperationResult<Bytes> ReadChunks(File& file, std::span<std::uint8_t> chunk, std::size_t limit) {
    Bytes content;
    // Content that exactly fills the limit needs one more read to prove that the file ends there.
    // With limit 10 and a chunk of 4, a 10-byte file reads 4, 4, 2 and then 0, and succeeds; an
    // 11-byte file reads 4, 4, 3, passes the limit and answers Failure.
    while (content.size() <= limit) {
        const auto count = file.Read(chunk);
        if (!count) {
            Log::Error("Cannot read a file to its end: {}", count.Error().message());
            return OperationResult<Bytes>::Fail(IOFailure);
        }
        if (*count == 0)
            return content;

        // A read may fill only part of the chunk, so just the first `count` bytes are taken.
        content.insert(content.end(), chunk.data(), chunk.data() + *count);
    }
    return OperationResult<Bytes>::Fail(Failure);
}

OperationResult<Bytes> OpenAndRead(IFileProvider& provider, std::string_view path,
                                   std::span<std::uint8_t> chunk, std::size_t limit) {
    // An empty chunk has no room for data, and a count of 0 would pass for the end of the file.
    if (chunk.empty())
        return OperationResult<Bytes>::Fail(InvalidParameter);

    const FileStreamResult stream = provider.GetStream(path, FileMode::Open);
    if (!stream.IsValid())
        return OperationResult<Bytes>::Fail(stream.ResultCode());

    return ReadChunks(*stream.Data(), chunk, limit);
}

} // namespace

OperationResult<std::string> ReadFileText(IFileProvider& provider, std::string_view path) {
    const OperationResult<Bytes> bytes = ReadFileBytes(provider, path);
    if (!bytes.IsValid())
        return OperationResult<std::string>::Fail(bytes.ResultCode());

    return DecodeText(bytes.Data());
}

OperationResult<Bytes> ReadFileBytes(IFileProvider& provider, std::string_view path) {
    DefaultChunk chunk;
    return ReadFileBytes(provider, path, chunk);
}

OperationResult<Bytes> ReadFileBytes(IFileProvider& provider, std::string_view path,
                                     std::span<std::uint8_t> chunk) {
    return OpenAndRead(provider, path, chunk, NoLimit);
}

OperationResult<std::span<std::uint8_t>> ReadFileBytes(IFileProvider& provider, std::string_view path,
                                                       std::span<std::uint8_t> chunk,
                                                       std::span<std::uint8_t> result) {
    // Reads into separate bytes first, so `result` stays untouched on failure. Its size is the
    // limit, which guarantees that the copy below fits.
    const OperationResult<Bytes> bytes = OpenAndRead(provider, path, chunk, result.size());
    if (!bytes.IsValid())
        return OperationResult<std::span<std::uint8_t>>::Fail(bytes.ResultCode());

    std::ranges::copy(bytes.Data(), result.begin());
    // A 3-byte file in an 8-byte buffer answers a span of 3; the other 5 bytes keep their old
    // values.
    return result.first(bytes.Data().size());
}

OperationResult<> WriteFileBytes(IFileProvider& provider, std::string_view path,
                                 std::span<const std::uint8_t> bytes) {
    const FileStreamResult stream = provider.GetStream(path, FileMode::Create);
    if (!stream.IsValid())
        return stream.ResultCode();

    if (const auto error = WriteAndClose(*stream.Data(), bytes)) {
        Log::Error("Cannot write {}: {}", path, error.message());
        return IOFailure;
    }
    return {};
}

OperationResult<> WriteFileText(IFileProvider& provider, std::string_view path, std::string_view text) {
    return WriteFileBytes(provider, path, AsBytes(text));
}

OperationResult<Bytes> ReadToEnd(File& file) {
    DefaultChunk chunk;
    return ReadChunks(file, chunk, NoLimit);
}

std::error_code WriteAndClose(File& file, std::span<const std::uint8_t> bytes) {
    const std::error_code error = file.Write(bytes);
    // The write error takes precedence, and Close is then not called here. Close's own error
    // matters as much: a file from EncryptedFileProvider is written only when it is closed.
    return error ? error : file.Close();
}

} // namespace Tolvex::Platform::FileProviderExtensions
