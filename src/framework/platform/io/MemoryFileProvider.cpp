/*
 * Serves file streams from a map of path to bytes. GetStream copies the stored bytes into a
 * MemoryFile, whose callback puts the result back into the map on closing, so a newly created file
 * stays unknown to FileExists and GetFiles until its stream is closed.
 */
#include "framework/platform/io/MemoryFileProvider.h"

#include "framework/platform/io/MemoryFile.h"

namespace Tolvex::Platform {

using namespace Services;
using enum ServiceResultCode;

OperationResult<bool> MemoryFileProvider::FileExists(std::string_view path) {
    return memPool->contains(path);
}

FileStreamResult MemoryFileProvider::GetStream(std::string_view path, FileMode mode) {
    const auto stored = memPool->find(path);
    const bool exists = stored != memPool->end();
    if (!exists && mode == FileMode::Open)
        return FileStreamResult::Fail(FileNotFound);
    if (exists && mode == FileMode::CreateNew)
        return FileStreamResult::Fail(IOFailure);

    const bool keepsContent = exists && mode != FileMode::Create && mode != FileMode::Truncate;
    Bytes content = keepsContent ? stored->second : Bytes();
    // Appending to 5 stored bytes starts at position 5; the other modes start at 0.
    const std::size_t position = mode == FileMode::Append ? content.size() : 0;

    // The callback holds its own share of the map and its own copy of the path, since the stream
    // may outlive both this provider and the caller's view.
    const auto store = [pool = memPool, key = std::string(path)](Bytes written) {
        (*pool)[key] = std::move(written);
        return std::error_code();
    };
    return {std::make_unique<MemoryFile>(std::move(content), store, position)};
}

OperationResult<std::string> MemoryFileProvider::GetAbsoluteRootPath() {
    return std::string();
}

OperationResult<std::vector<std::string>> MemoryFileProvider::GetFiles(std::string_view, std::string_view,
                                                                       SearchOption) {
    std::vector<std::string> paths;
    for (const auto& [path, content] : *memPool)
        paths.push_back(path);
    return paths;
}

OperationResult<> MemoryFileProvider::Delete(std::string_view path) {
    return memPool->erase(std::string(path)) > 0 ? Success : FileNotFound;
}

} // namespace Tolvex::Platform
