/*
 * Puts AES between the caller and another provider's files, always a whole file at a time. Reading
 * deciphers everything into a MemoryFile at once; writing gathers plain bytes in a MemoryFile and
 * enciphers them when its store function runs.
 */
#include "framework/platform/io/EncryptedFileProvider.h"

#include "framework/platform/io/FileProviderExtensions.h"
#include "framework/platform/io/MemoryFile.h"

namespace Tolvex::Platform {

FileStreamResult EncryptedFileProvider::GetStream(std::string_view path, FileMode mode) {
    const bool reads = mode == FileMode::Open || mode == FileMode::OpenOrCreate;
    const bool writes = mode == FileMode::CreateNew || mode == FileMode::Create || mode == FileMode::Truncate;
    // Refused before the inner provider is asked, so an unsupported mode neither creates nor
    // changes a file.
    if (!reads && !writes)
        return FileStreamResult::Fail();

    FileStreamResult inner = provider->GetStream(path, mode);
    if (!inner.IsValid())
        return inner;

    // Decipher is done with the inner file when it returns, so it borrows it. Encipher must keep
    // it until the later write, so it takes ownership.
    return reads ? Decipher(*inner.Data()) : Encipher(std::move(inner).Data());
}

FileStreamResult EncryptedFileProvider::Decipher(File& inner) const {
    const auto cipher = FileProviderExtensions::ReadToEnd(inner);
    if (!cipher.IsValid())
        return FileStreamResult::Fail(cipher.ResultCode());

    // OpenOrCreate leaves a new file without even a block of padding.
    std::optional<Bytes> plain = cipher.Data().empty() ? Bytes() : DecryptAes(cipher.Data(), key, iv);
    if (!plain)
        return FileStreamResult::Fail();

    return {std::make_unique<MemoryFile>(std::move(*plain))};
}

FileStreamResult EncryptedFileProvider::Encipher(std::shared_ptr<File> inner) const {
    // Copies the key and the iv rather than `this`, so the returned file may outlive the provider.
    const auto store = [inner, key = key, iv = iv](const Bytes& plain) {
        return FileProviderExtensions::WriteAndClose(*inner, EncryptAes(plain, key, iv));
    };
    return {std::make_unique<MemoryFile>(Bytes(), store)};
}

} // namespace Tolvex::Platform
