/*
 * GetAbsolutePath scans the path from the left, replaces known tokens through Expand and passes
 * the result to MakeRooted. Expanded text goes straight to the output and is not scanned again.
 */
#include "framework/core/io/PathUtil.h"

#include "engine/base/Folders.h"
#include "engine/base/Product.h"

namespace Tolvex::PathUtil {
namespace {

std::string Expand(std::string_view token) {
    if (token == "%persistentData%" || token == "%user%" || token == "%documents%")
        return Folders::PersistentData().string();
    if (token == "%data%")
        return Folders::Data().string();
    if (token == "%appId%")
        return std::string(Product::name);
    if (token == "%company%")
        return std::string(Product::company);

    return std::string(token);
}

} // namespace

std::string GetAbsolutePath(std::string_view path) {
    std::string expanded;
    while (!path.empty()) {
        const std::size_t closing = path.find('%', 1);
        // For "%data%/a" the closing sign is at 5, so 6 characters go to Expand and the rest is
        // copied one by one. "%%" encloses nothing, so its first sign is copied as plain text.
        const bool atToken = path.front() == '%' && closing != std::string_view::npos && closing > 1;
        const std::size_t length = atToken ? closing + 1 : 1;

        expanded += atToken ? Expand(path.substr(0, length)) : path.substr(0, length);
        path.remove_prefix(length);
    }
    return MakeRooted(expanded);
}

std::string MakeRooted(std::string_view path) {
    if (Path(path).is_absolute())
        return std::string(path);

    // Normalising works on the text alone: in "/work", "a/../b" gives "/work/b" whether or not "a"
    // exists.
    return (std::filesystem::current_path() / path).lexically_normal().string();
}

} // namespace Tolvex::PathUtil
