#pragma once

#include "engine/base/FileSystem.h"
#include "framework/services/IProvider.h"
#include "framework/services/results/OperationResult.h"

namespace Tolvex::Platform {

enum class SearchOption { TopDirectoryOnly, AllDirectories };

/// Whoever writes to the file must Close it and check the answer. It may be handed to a worker.
using FileStreamResult = Services::OperationResult<std::unique_ptr<File>>;

/// A small store of files, named by paths relative to it. FileProviderExtensions reads and writes whole ones.
class IFileProvider : public Services::IProvider {
public:
    virtual Services::OperationResult<bool> FileExists(std::string_view path) = 0;

    /// Open of a missing file answers FileNotFound, and CreateNew of an existing one IOFailure.
    /// Unlike the file system's, Truncate creates a file that is missing.
    virtual FileStreamResult GetStream(std::string_view path, FileMode mode) = 0;

    virtual Services::OperationResult<std::string> GetAbsoluteRootPath() = 0;

    /// Sorted, and relative to the store. The pattern may hold '*' and '?'.
    virtual Services::OperationResult<std::vector<std::string>>
    GetFiles(std::string_view path, std::string_view pattern, SearchOption option) = 0;

    virtual Services::OperationResult<> Delete(std::string_view path) = 0;
};

/// The content of a file, as bytes or as text.
struct FileData {
    explicit FileData(Bytes bytes) : hasBytes(true), bytes(std::move(bytes)) {}
    explicit FileData(std::string text) : hasText(true), text(std::move(text)) {}

    bool hasBytes = false;
    Bytes bytes;
    bool hasText = false;
    std::string text;
};

} // namespace Tolvex::Platform
