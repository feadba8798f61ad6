#pragma once

#include "engine/base/FileSystem.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace Engine {

using Sha256Digest = std::array<std::uint8_t, 32>;
using AesBlock = std::array<std::uint8_t, 16>;

Sha256Digest Sha256(std::span<const std::uint8_t> bytes);

/// The CRC-32 of zlib and PNG. Pass an earlier answer to go on from it.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t soFar = 0);

/// AES-128-CBC with PKCS #7 padding. Decrypting answers none for a wrong length or bad padding.
Bytes EncryptAes(std::span<const std::uint8_t> plain, const AesBlock& key, const AesBlock& iv);
std::optional<Bytes> DecryptAes(std::span<const std::uint8_t> cipher, const AesBlock& key,
                                const AesBlock& iv);

} // namespace Engine
