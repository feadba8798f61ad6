#pragma once

#include "framework/platform/io/IFileProvider.h"

namespace Tolvex::Platform {

/// The files below one folder. Both kinds of slash separate folders, and a file's folder is created as soon
/// as it is asked for in any mode.
///
/// A path that is rooted, or that leads out of the folder, answers InvalidParameter and touches nothing.
/// An error of the disk is logged and answers IOFailure.
class LocalFileProvider final : public IFileProvider {
public:
    /// Creates the folder.
    explicit LocalFileProvider(const Path& root);

    bool IsServiceEnabled() const override { return true; }
    bool CanPerformRequests() const override { return true; }

    Services::OperationResult<bool> FileExists(std::string_view path) override;
    FileStreamResult GetStream(std::string_view path, FileMode mode) override;
    Services::OperationResult<std::string> GetAbsoluteRootPath() override;
    Services::OperationResult<std::vector<std::string>>
    GetFiles(std::string_view path, std::string_view pattern, SearchOption option) override;
    Services::OperationResult<> Delete(std::string_view path) override;

private:
    std::optional<Path> Resolve(std::string_view path) const;

    Path rootPath;
};

} // namespace Tolvex::Platform
