#pragma once

#include "framework/platform/io/IFileProvider.h"

#include <map>

namespace Tolvex::Platform {

/// Files in a dictionary, for one thread. There are no folders: GetFiles lists everything.
///
/// Each stream works on a copy, which it stores when it is closed; of two on one path, the later wins.
class MemoryFileProvider final : public IFileProvider {
public:
    using Pool = std::map<std::string, Bytes, std::less<>>;

    explicit MemoryFileProvider(std::shared_ptr<Pool> memPool = std::make_shared<Pool>())
        : memPool(std::move(memPool)) {}

    bool IsServiceEnabled() const override { return true; }
    bool CanPerformRequests() const override { return true; }

    Services::OperationResult<bool> FileExists(std::string_view path) override;
    FileStreamResult GetStream(std::string_view path, FileMode mode) override;
    Services::OperationResult<std::string> GetAbsoluteRootPath() override;
    Services::OperationResult<std::vector<std::string>>
    GetFiles(std::string_view path, std::string_view pattern, SearchOption option) override;
    Services::OperationResult<> Delete(std::string_view path) override;

private:
    std::shared_ptr<Pool> memPool;
};

} // namespace Tolvex::Platform
