#pragma once

#include <string>
#include <string_view>

/// Path names as plain text. Both "/" and "\" count as separators.
namespace Tolvex::StringExtensionUtils {

/// The last component, with the one separator that may follow it: "a/b/" gives "b/".
std::string GetFileOrFolderName(std::string_view path);

/// Cuts at the last dot, even one in a folder's name. A path without a dot stays as it is.
std::string RemoveOuterExtension(std::string_view path);

/// Cuts every extension of the last component: "dir.old/file.tar.gz" gives "dir.old/file".
std::string RemoveFullExtension(std::string_view path);

} // namespace Tolvex::StringExtensionUtils
