/*
 * Hashes, checksums and encrypts byte spans through OpenSSL and zlib. Both AES directions run
 * through one routine and differ only in a flag. A failure there comes back as an empty optional,
 * which decryption hands to its caller and encryption turns into a std::bad_optional_access.
 */
#include "engine/base/Crypto.h"

#include <openssl/evp.h>
#include <openssl/sha.h>
#include <zlib.h>

namespace Engine {
namespace {

std::optional<Bytes> RunAes(std::span<const std::uint8_t> input, const AesBlock& key, const AesBlock& iv,
                            bool encrypt) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one block of room beyond the input is enough: 16 bytes
    // encrypt to 32, and so do 20.
    Bytes output(input.size() + key.size());
    int bodySize = 0;
    int tailSize = 0;

    // The chain stops at the first step that fails. The final step writes behind the body, and
    // when decrypting it is the one that checks the padding.
    const bool succeeded =
        EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt) &&
        EVP_CipherUpdate(context.get(), output.data(), &bodySize, input.data(),
                         static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), output.data() + bodySize, &tailSize);
    if (!succeeded)
        return std::nullopt;

    // Cuts the spare room off, leaving only the bytes the two steps reported.
    output.resize(bodySize + tailSize);
    return output;
}

} // namespace

Sha256Digest Sha256(std::span<const std::uint8_t> bytes) {
    Sha256Digest digest{};
    SHA256(bytes.data(), bytes.size(), digest.data());
    return digest;
}

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t soFar) {
    // zlib starts again when it is handed a null pointer.
    return bytes.empty() ? soFar : static_cast<std::uint32_t>(crc32_z(soFar, bytes.data(), bytes.size()));
}

Bytes EncryptAes(std::span<const std::uint8_t> plain, const AesBlock& key, const AesBlock& iv) {
    return RunAes(plain, key, iv, true).value();
}

std::optional<Bytes> DecryptAes(std::span<const std::uint8_t> cipher, const AesBlock& key,
                                const AesBlock& iv) {
    return RunAes(cipher, key, iv, false);
}

} // namespace Engine
