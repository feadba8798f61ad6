/*
 * Finds the packaged data folder and the user's folders, creating none of them. A user folder
 * comes from its environment variable or else from a default below the home folder. The
 * environment is read again on each call, so RedirectUserFolders changes what later calls answer,
 * while the data folder is looked up once and then kept.
 */
#include "engine/base/Folders.h"

#include "engine/base/Product.h"
#include "engine/base/Text.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace Engine {
namespace {

/// XDG says to ignore a relative path.
Path FromEnvironment(const char* variable) {
    // Unset, empty and relative values all give an empty path, so callers need only test for that.
    const char* value = std::getenv(variable);
    return value && Path(value).is_absolute() ? value : Path();
}

Path Home() {
    if (Path home = FromEnvironment("HOME"); !home.empty())
        return home;

    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "/";
}

Path UserFolder(const char* variable, const char* belowHome) {
    const Path folder = FromEnvironment(variable);
    return folder.empty() ? Home() / belowHome : folder;
}

Path FindData() {
    std::error_code error;
    const Path programFolder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();

    // The build links data/ beside the game, one folder above the test programs.
    const Path installed = programFolder.parent_path() / "share" / Product::identifier;
    // A candidate counts only if it holds "scenes". A program in /opt/bin tries /opt/bin/data,
    // then the installed folder below /opt/share, then /opt/data.
    for (const Path& candidate : {programFolder / "data", installed, programFolder.parent_path() / "data"}) {
        if (DiskFiles().Exists(candidate / "scenes"))
            return std::filesystem::canonical(candidate, error);
    }
    return {};
}

} // namespace

Path Folders::Data() {
    static const Path folder = FindData();
    return folder;
}

Path Folders::PersistentData() {
    return UserFolder("XDG_DATA_HOME", ".local/share") / Product::identifier;
}

Path Folders::Cache() {
    return UserFolder("XDG_CACHE_HOME", ".cache") / Product::identifier;
}

Path Folders::State() {
    return UserFolder("XDG_STATE_HOME", ".local/state") / Product::identifier;
}

Path Folders::Pictures() {
    if (Path folder = FromEnvironment("XDG_PICTURES_DIR"); !folder.empty())
        return folder;

    // Its lines read XDG_PICTURES_DIR="$HOME/Pictures".
    const auto listed = DiskFiles().ReadText(UserFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    for (const std::string_view line : Split(listed ? std::string_view(*listed) : "", '\n')) {
        // That line splits at its quotes into the name with its '=', the path and an empty rest. A
        // line commented out with '#' has another first piece and is passed over.
        const auto pieces = Split(Trim(line), '"');
        if (pieces.size() == 3 && pieces[0] == "XDG_PICTURES_DIR=")
            return ReplaceAll(pieces[1], "$HOME", Home().string());
    }
    return Home() / "Pictures";
}

void Folders::RedirectUserFolders(const Path& root) {
    // FromEnvironment ignores relative paths, so a relative root would have no effect.
    const Path absolute = std::filesystem::absolute(root);
    setenv("XDG_DATA_HOME", absolute.c_str(), 1);
    setenv("XDG_CACHE_HOME", (absolute / "cache").c_str(), 1);
    setenv("XDG_STATE_HOME", (absolute / "state").c_str(), 1);
    setenv("XDG_PICTURES_DIR", (absolute / "Pictures").c_str(), 1);
}

} // namespace Engine
