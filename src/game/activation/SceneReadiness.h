#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Global.h"

namespace Marovane::Activation {

/// How activation conditions learn from the venue, which lies above them, that its scene is ready.
class SceneReadiness {
public:
    static void SetSource(Delegate<bool()> source) { Global<SceneReadiness>().source = std::move(source); }

    /// True while there is no venue to ask.
    static bool IsSceneReady() {
        const Delegate<bool()>& source = Global<SceneReadiness>().source;
        return !source || source();
    }

private:
    Delegate<bool()> source;
};

} // namespace Marovane::Activation
