#pragma once

#include "game/core/injection/Alias.h"

namespace Marovane {

/// Saves by itself now and then, unless it is blocked.
///
/// Blockers outlive scenes: whoever pushes one must pop it, at the latest when being destroyed.
class IAutoSaver {
public:
    virtual ~IAutoSaver() = default;

    virtual void PushBlocker() = 0;
    virtual void PopBlocker() = 0;
    virtual void ClearBlockers() = 0;
};

/// Keeps the game from saving by itself while it lives, wherever the autosaver is by then.
class AutosaveHold {
public:
    AutosaveHold();
    AutosaveHold(const AutosaveHold&) = delete;
    AutosaveHold& operator=(const AutosaveHold&) = delete;
    ~AutosaveHold();
};

class DefaultAutoSaver : public IAutoSaver {
public:
    void PushBlocker() override {}
    void PopBlocker() override {}
    void ClearBlockers() override {}
};

/// Counts the blockers, so that each new provider starts as blocked as the last one was.
class AutoSaverAlias final : public StatefulAlias<IAutoSaver, DefaultAutoSaver> {
public:
    void PushBlocker() override;
    void PopBlocker() override;
    void ClearBlockers() override;

private:
    void OnInstanceChanged(IAutoSaver* oldInstance, IAutoSaver* newInstance) override;

    unsigned blockers = 0;
};

} // namespace Marovane
