#pragma once

#include <string>
#include <string_view>

namespace Tolvex::PathUtil {

/// Expands the tokens of an authored path and makes the result absolute.
///
///     %persistentData% %user% %documents%     the player's data folder
///     %data%                                  the packaged data folder
///     %appId% %company%                       the product's and the company's name
///
/// Tokens are case-sensitive, and one that is not listed here stays as it is.
std::string GetAbsolutePath(std::string_view path);

/// Leaves an absolute path as it is, and resolves any other against the working folder.
std::string MakeRooted(std::string_view path);

} // namespace Tolvex::PathUtil
