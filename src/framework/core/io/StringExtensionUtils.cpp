/*
 * Names are cut by searching for separators and dots, without touching the disk.
 */
#include "framework/core/io/StringExtensionUtils.h"

namespace Tolvex::StringExtensionUtils {
namespace {

std::size_t StartOfLastComponent(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

} // namespace

std::string GetFileOrFolderName(std::string_view path) {
    std::string_view bare = path;
    if (bare.ends_with('/') || bare.ends_with('\\'))
        bare.remove_suffix(1);

    const std::size_t start = StartOfLastComponent(bare);
    // The start is found without the trailing separator but cut from the full path, which keeps
    // it. "/" and "a//" leave no name and give "".
    return start == bare.size() ? std::string() : std::string(path.substr(start));
}

std::string RemoveOuterExtension(std::string_view path) {
    return std::string(path.substr(0, path.rfind('.')));
}

std::string RemoveFullExtension(std::string_view path) {
    // Searching from the last component skips dots in folder names; finding none keeps the whole
    // path.
    return std::string(path.substr(0, path.find('.', StartOfLastComponent(path))));
}

} // namespace Tolvex::StringExtensionUtils
