#pragma once

#include "engine/base/Handle.h"
#include "game/contracts/conversation/IDialogueInstance.h"
#include "game/contracts/conversation/IDialogueStyles.h"

#include <functional>
#include <map>

namespace Marovane::Dialogue {

/// Makes the windows of one style.
struct DialogueInstanceFactory {
    DialogueStyleId id;
    std::function<std::shared_ptr<IDialogueInstance>()> createInstance;
};

/// Gives each owner one window, and reuses a released one only after it has faded out.
class PooledDialogueStyle final : public IDialogueStyle, public Trackable {
public:
    explicit PooledDialogueStyle(DialogueInstanceFactory factory) : factory(std::move(factory)) {}

    DialogueStyleId Id() const override { return factory.id; }
    std::shared_ptr<IDialogueInstance> Take(ActorId owner) override;

private:
    class ReleasableDialogueInstance;
    using Window = std::shared_ptr<IDialogueInstance>;

    void FreeFadedWindows();
    Window FreeOrNewWindow();
    void Return(const IDialogueInstance& window);

    DialogueInstanceFactory factory;

    // Each window is in exactly one of these.
    std::map<ActorId, Window> takenInstances;
    std::vector<Window> fadingInstances;
    std::vector<Window> freeInstances;
};

} // namespace Marovane::Dialogue
