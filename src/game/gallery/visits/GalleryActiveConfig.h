#pragma once

#include "game/contracts/actors/ActorDefinition.h"
#include "game/contracts/items/ItemEntryBase.h"
#include "game/contracts/quests/QuestDefinitions.h"
#include "game/contracts/world/RegionId.h"
#include "game/core/fsm/FSMMachine.h"

namespace Marovane::Galleries {

/// Ties a gallery to the story. One with a field unset is no condition at all.
class GalleryActiveConfig : public Asset {
public:
    /// Puts an inactive state in front of `rootState`, to which the machine falls back from anywhere.
    void AddActiveCondition(FSMMachine::Builder& builder, const FSMStatePtr& rootState) const;

private:
    virtual bool IsFilledIn() const = 0;

    /// No answer leaves the gallery as it is.
    virtual std::optional<bool> ShouldBeOpen() const = 0;
};

class RequireActorInRegionActiveConfig final : public GalleryActiveConfig {
public:
    Ref<ActorIdDefinition> requiredActor;
    Ref<RegionEntry> inRegion;

    static void Describe(TypeBuilder<RequireActorInRegionActiveConfig>& type);

private:
    bool IsFilledIn() const override { return requiredActor && inRegion; }
    std::optional<bool> ShouldBeOpen() const override;
};

/// Once the quest has come so far, the gallery is open while its sign is up. Setting the quest back does not
/// close it.
class RequireQuestInStateActiveConfig final : public GalleryActiveConfig {
public:
    Ref<QuestIdDefinition> quest;
    Ref<QuestStateConfig> state;
    Ref<ActorDefinition> openSign;
    Ref<ItemEntryBase> openSignItem;

    static void Describe(TypeBuilder<RequireQuestInStateActiveConfig>& type);

private:
    bool IsFilledIn() const override { return quest && state && openSign && openSignItem; }
    std::optional<bool> ShouldBeOpen() const override;
};

} // namespace Marovane::Galleries
