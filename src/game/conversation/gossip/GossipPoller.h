#pragma once

#include "game/contracts/conversation/IGossipPoller.h"
#include "game/core/injection/InjectBehaviour.h"

#include <unordered_map>
#include <vector>

namespace Marovane::Gossiping {

struct GossipIdHash {
    std::size_t operator()(GossipId id) const noexcept {
        return std::hash<std::uint64_t>()(id.id) + std::size_t{1877310944};
    }
};

/// Keeps the scene's gossip from repeating: a gossip that was heard, and the group that it belongs to, rest
/// for the times that the group's settings give. Nothing of it is saved.
class GossipPoller final : public InjectBehaviour, public IGossipPoller {
public:
    struct GroupCooldownSettings {
        Ref<GossipGroupEntry> group;
        float globalCooldown = 0.0f;   ///< Seconds in which the group is silent.
        float instanceCooldown = 0.0f; ///< Seconds in which the same gossip is not heard again.

        static void Describe(TypeBuilder<GroupCooldownSettings>& type);
    };

    /// Stands for group 0, and for every group without settings. Required.
    Ref<GossipGroupEntry> fallbackGroup;
    std::vector<GroupCooldownSettings> cooldownSettings;
    bool setGlobalCooldownRegardlessOfGroup = false; ///< A gossip silences every group with settings.

    static void Describe(TypeBuilder<GossipPoller>& type);

    bool IsOnCooldown(GossipId gossipId, GossipGroupId groupId) override;
    void SetOnCooldown(GossipId gossipId, GossipGroupId groupId) override;

private:
    void DefineInject(IInjectionDefiner& definer) override;
    void OnCreate() override { isDirty = true; }

    GossipGroupId GroupOf(GossipGroupId groupId) const;
    const GroupCooldownSettings* SettingsOf(GossipGroupId group);

    std::unordered_map<GossipId, float, GossipIdHash> gossipOnCooldown;
    std::unordered_map<GossipGroupId, float> groupOnCooldown;
    std::unordered_map<GossipGroupId, GroupCooldownSettings> cooldownSettingsDict;
    bool isDirty = true;
};

} // namespace Marovane::Gossiping
