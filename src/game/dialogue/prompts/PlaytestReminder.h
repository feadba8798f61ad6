#pragma once

#include "engine/scene/Component.h"
#include "game/contracts/conversation/IEntityConversationBroadcaster.h"
#include "game/core/timing/Stopwatch.h"

namespace Marovane::Dialogue {

/// For playtests: now and then, after a conversation of the actor above it, pauses the game behind a notice.
class PlaytestReminder final : public Component {
public:
    float reminderCooldown = 300.0f; ///< In seconds of game time.

    static void Describe(TypeBuilder<PlaytestReminder>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnConversationStop(IActor* other);
    Routine Remind();

    Handle<IEntityConversationBroadcaster> conversationBroadcaster;
    Stopwatch stopwatch;
};

} // namespace Marovane::Dialogue
