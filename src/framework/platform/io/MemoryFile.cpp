/*
 * Works on a private copy of the bytes through one position that reads, writes and seeks share.
 * The bytes go back to their owner once, through the store callback, from Close or else from the
 * destructor.
 */
#include "framework/platform/io/MemoryFile.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <utility>

namespace Tolvex::Platform {

MemoryFile::~MemoryFile() {
    if (const auto error = Close())
        Log::Error("A file that nobody closed could not be stored: {}", error.message());
}

FileResult<std::size_t> MemoryFile::Read(std::span<std::uint8_t> buffer) {
    // A seek may leave the position past the end; the clamp then leaves an empty rest, and the
    // read answers 0.
    const auto rest = std::span(content).subspan(std::min(position, content.size()));
    const std::size_t count = std::min(buffer.size(), rest.size());

    std::ranges::copy(rest.first(count), buffer.begin());
    position += count;
    return count;
}

std::error_code MemoryFile::Write(std::span<const std::uint8_t> bytes) {
    if (!store)
        return std::make_error_code(std::errc::bad_file_descriptor);

    // Grows and never shrinks: 4 bytes written at position 8 of a 10-byte file make it 12 bytes
    // long.
    content.resize(std::max(content.size(), position + bytes.size()));
    std::ranges::copy(bytes, std::span(content).subspan(position).begin());
    position += bytes.size();
    return {};
}

std::error_code MemoryFile::Seek(std::uint64_t newPosition) {
    position = newPosition;
    farthestSeek = std::max(farthestSeek, position);
    return {};
}

std::error_code MemoryFile::Close() {
    // Taking the callback out first makes a second Close do nothing and turns later writes away.
    const Store handOver = std::exchange(store, {});
    return handOver ? handOver(std::exchange(content, {})) : std::error_code();
}

} // namespace Tolvex::Platform
