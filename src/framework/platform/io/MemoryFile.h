#pragma once

#include "engine/base/FileSystem.h"

#include <functional>

namespace Tolvex::Platform {

/// A file that works on its own copy of the bytes, and hands them over when it is closed or destroyed.
class MemoryFile final : public File {
public:
    using Store = std::function<std::error_code(Bytes content)>;

    /// Without `store` the file can only be read.
    explicit MemoryFile(Bytes content, Store store = {}, std::size_t position = 0)
        : content(std::move(content)), store(std::move(store)), position(position) {}
    ~MemoryFile() override;

    FileResult<std::size_t> Read(std::span<std::uint8_t> buffer) override;
    std::error_code Write(std::span<const std::uint8_t> bytes) override;
    std::error_code Seek(std::uint64_t newPosition) override;
    FileResult<std::uint64_t> Size() override { return std::max(content.size(), farthestSeek); }
    std::error_code Sync() override { return {}; }
    std::error_code Close() override;

private:
    Bytes content;
    Store store;
    std::size_t position;
    std::size_t farthestSeek = 0; ///< Counts towards the size, but is stored only once it is written to.
};

} // namespace Tolvex::Platform
