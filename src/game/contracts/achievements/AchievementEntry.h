#pragma once

#include "engine/scene/assets/Asset.h"
#include "engine/scene/data/TypeBuilder.h"

namespace Marovane {

/// One consequence of a noteworthy event: a statistic counted up, or an achievement unlocked.
class AchievementTriggerMethod : public Asset {
public:
    void Trigger() const { OnTrigger(); }
    virtual void OnTrigger() const = 0;
};

/// What game code fires when something noteworthy has happened.
class AchievementEntry final : public Asset {
public:
    std::vector<Ref<AchievementTriggerMethod>> triggerMethods;

    void Trigger() const {
        for (const Ref<AchievementTriggerMethod>& method : triggerMethods) {
            if (method)
                method->OnTrigger();
        }
    }

    static void Describe(TypeBuilder<AchievementEntry>& type) {
        type.Field("triggerMethods", &AchievementEntry::triggerMethods);
    }
};

} // namespace Marovane
