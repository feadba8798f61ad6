#pragma once

#include "engine/base/FileSystem.h"

/// Where things are kept, by the XDG conventions. A user folder may not exist yet.
namespace Engine::Folders {

/// The packaged data/, found from where the program lies: in a build tree or in an installed prefix.
/// Empty when there is none.
Path Data();

/// $XDG_DATA_HOME/marovane: whatever the player would miss.
Path PersistentData();

/// $XDG_CACHE_HOME/marovane: whatever can be made again.
Path Cache();

/// $XDG_STATE_HOME/marovane: what is worth keeping for a while but not worth missing, such as the log.
Path State();

/// The user's own pictures folder.
Path Pictures();

/// Points the XDG variables of this process into one folder, so that a test leaves the real ones alone.
void RedirectUserFolders(const Path& root);

} // namespace Engine::Folders
