#pragma once

#include "framework/platform/io/IFileProvider.h"

/// Whole files through any provider. A file that cannot be opened answers the provider's code; an error
/// after that is logged and answers IOFailure.
namespace Tolvex::Platform::FileProviderExtensions {

/// As UTF-8, whatever byte-order mark the file has.
Services::OperationResult<std::string> ReadFileText(IFileProvider& provider, std::string_view path);

Services::OperationResult<Bytes> ReadFileBytes(IFileProvider& provider, std::string_view path);

/// Reads through the caller's buffer. An empty one answers InvalidParameter.
Services::OperationResult<Bytes> ReadFileBytes(IFileProvider& provider, std::string_view path,
                                               std::span<std::uint8_t> chunk);

/// Answers the part of `result` that holds the file, or Failure when the file does not fit.
Services::OperationResult<std::span<std::uint8_t>> ReadFileBytes(IFileProvider& provider,
                                                                 std::string_view path,
                                                                 std::span<std::uint8_t> chunk,
                                                                 std::span<std::uint8_t> result);

Services::OperationResult<> WriteFileBytes(IFileProvider& provider, std::string_view path,
                                           std::span<const std::uint8_t> bytes);

/// As UTF-8, without a byte-order mark.
Services::OperationResult<> WriteFileText(IFileProvider& provider, std::string_view path,
                                          std::string_view text);

// The same for a file that is open already.

Services::OperationResult<Bytes> ReadToEnd(File& file);
[[nodiscard]] std::error_code WriteAndClose(File& file, std::span<const std::uint8_t> bytes);

} // namespace Tolvex::Platform::FileProviderExtensions
