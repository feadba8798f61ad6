#pragma once

#include "game/saving/options/PlayerOptionsCollection.h"

#include <optional>

namespace Marovane::Saving {

/// What the loader of the player's options file found, shared with its writer. A file that is there and cannot be
/// read leaves the game's own options standing and is itself left as it is; once it can be read again, a Keep
/// writes into it only the options that the player has changed since, so that the defaults never take the place
/// of what the player had there.
class OptionsFileReading {
public:
    void Read() { standing.reset(); }
    void FoundUnreadable(const PlayerOptionsCollection& options) { standing = options; }

    /// While the file has not been read: the options as they stood then, or as last written since. Else none.
    const PlayerOptionsCollection* Standing() const { return standing ? &*standing : nullptr; }
    void Written(const PlayerOptionsCollection& options) {
        if (standing)
            options.CopyTo(*standing);
    }

    /// Whether the player is still to be told that their options file could not be read. They are told once, on
    /// the title, which marks it told once they leave it.
    static bool IsToBeTold();
    static void MarkToBeTold(bool toBeTold);

private:
    std::optional<PlayerOptionsCollection> standing;
};

} // namespace Marovane::Saving
