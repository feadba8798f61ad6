#pragma once

#include "game/contracts/music/IJukebox.h"

#include <optional>
#include <vector>

namespace Marovane::World {

/// The holds on the music's parameters. They are not blended: of one modifier's holders, the newest rules.
class ActiveModifiers {
public:
    /// Its value is 0 until it is set. It may outlive this store, and be released twice; dropping it releases it.
    std::shared_ptr<IModifier> ApplyModifier(JukeboxModifierId modifier);

    /// None while nobody holds it.
    std::optional<float> ValueOf(JukeboxModifierId modifier) const;

    /// Every modifier that was ever applied, with its value if it is held: "[7]:0.50, [2]".
    std::string ToString() const;

private:
    struct Hold;

    std::vector<std::weak_ptr<Hold>> holds;
    std::vector<JukeboxModifierId> everApplied;
};

} // namespace Marovane::World
