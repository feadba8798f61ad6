#pragma once

#include "engine/base/Crypto.h"
#include "framework/platform/io/IFileProvider.h"

namespace Tolvex::Platform {

/// Enciphers the contents of another provider's files with AES-128-CBC. Their names stay as they are.
class EncryptedFileProvider final : public IFileProvider {
public:
    EncryptedFileProvider(std::shared_ptr<IFileProvider> provider, const AesBlock& key, const AesBlock& iv)
        : provider(std::move(provider)), key(key), iv(iv) {}

    bool IsServiceEnabled() const override { return provider->IsServiceEnabled(); }
    bool CanPerformRequests() const override { return provider->CanPerformRequests(); }

    /// Open and OpenOrCreate give a file to read, the creating modes one that is written when it is closed.
    /// Append answers Failure, since nothing can follow the padded end of a cipher text; so does a file that
    /// does not decipher.
    FileStreamResult GetStream(std::string_view path, FileMode mode) override;

    Services::OperationResult<bool> FileExists(std::string_view path) override {
        return provider->FileExists(path);
    }
    Services::OperationResult<std::string> GetAbsoluteRootPath() override {
        return provider->GetAbsoluteRootPath();
    }
    Services::OperationResult<> Delete(std::string_view path) override { return provider->Delete(path); }

    Services::OperationResult<std::vector<std::string>>
    GetFiles(std::string_view path, std::string_view pattern, SearchOption option) override {
        return provider->GetFiles(path, pattern, option);
    }

private:
    FileStreamResult Decipher(File& inner) const;
    FileStreamResult Encipher(std::shared_ptr<File> inner) const;

    std::shared_ptr<IFileProvider> provider;
    AesBlock key;
    AesBlock iv;
};

} // namespace Tolvex::Platform
