/*
 * Stores the moment at which each rest ends and compares it with the clock, so nothing has to
 * count down. SetOnCooldown writes these moments for a gossip and its group, and IsOnCooldown
 * reads them. Both find the group's key through GroupOf, so a gossip without a group is stored and
 * looked up under the fallback.
 */
#include "game/conversation/gossip/GossipPoller.h"

#include "engine/base/Time.h"
#include "game/core/authoring/FieldAttributes.h"

namespace Marovane::Gossiping {

void GossipPoller::GroupCooldownSettings::Describe(TypeBuilder<GroupCooldownSettings>& type) {
    type.Field("group", &GroupCooldownSettings::group);
    type.Field("globalCooldown", &GroupCooldownSettings::globalCooldown).Range(0.0f, 1e6f);
    type.Field("instanceCooldown", &GroupCooldownSettings::instanceCooldown).Range(0.0f, 1e6f);
}

void GossipPoller::Describe(TypeBuilder<GossipPoller>& type) {
    Authoring::RequireNotNullOrEmpty(type.Field("fallbackGroup", &GossipPoller::fallbackGroup));
    type.Field("cooldownSettings", &GossipPoller::cooldownSettings);
    type.Field("setGlobalCooldownRegardlessOfGroup", &GossipPoller::setGlobalCooldownRegardlessOfGroup);
}

void GossipPoller::DefineInject(IInjectionDefiner& definer) {
    definer.DefineAs<IGossipPoller>(this);
}

GossipGroupId GossipPoller::GroupOf(GossipGroupId groupId) const {
    if (groupId.IsValid() || !fallbackGroup)
        return groupId;
    return fallbackGroup->Id();
}

// The table is built from the list on first use and again only once isDirty is set, so changes to
// the list go unseen until then. Entries without a group are skipped, and of two for one group the
// later wins. The pointer leads into the table and lasts until the next rebuild.
const GossipPoller::GroupCooldownSettings* GossipPoller::SettingsOf(GossipGroupId group) {
    if (std::exchange(isDirty, false)) {
        cooldownSettingsDict.clear();
        for (const GroupCooldownSettings& settings : cooldownSettings) {
            if (settings.group)
                cooldownSettingsDict.insert_or_assign(settings.group->Id(), settings);
        }
    }

    if (const auto found = cooldownSettingsDict.find(group); found != cooldownSettingsDict.end())
        return &found->second;
    if (!fallbackGroup)
        return nullptr;
    const auto fallback = cooldownSettingsDict.find(fallbackGroup->Id());
    return fallback != cooldownSettingsDict.end() ? &fallback->second : nullptr;
}

void GossipPoller::SetOnCooldown(GossipId gossipId, GossipGroupId groupId) {
    const float now = Time::Now();
    const GossipGroupId group = GroupOf(groupId);

    if (setGlobalCooldownRegardlessOfGroup) {
        SettingsOf(group); // Brings the table up to date.
        for (const auto& [other, settings] : cooldownSettingsDict)
            groupOnCooldown.insert_or_assign(other, now + settings.globalCooldown);
    } else if (const GroupCooldownSettings* settings = SettingsOf(group)) {
        // Stored under the gossip's own group even when the settings are the fallback's, so two
        // groups without settings rest separately.
        groupOnCooldown.insert_or_assign(group, now + settings->globalCooldown);
    }

    if (const GroupCooldownSettings* settings = SettingsOf(group))
        gossipOnCooldown.insert_or_assign(gossipId, now + settings->instanceCooldown);
}

// Either rest is enough. One of 30 seconds begun at 100 ends at 130, and at exactly 130 the gossip
// is free again, because the comparison is strict.
bool GossipPoller::IsOnCooldown(GossipId gossipId, GossipGroupId groupId) {
    const float now = Time::Now();
    if (const auto group = groupOnCooldown.find(GroupOf(groupId));
        group != groupOnCooldown.end() && group->second > now)
        return true;
    const auto gossip = gossipOnCooldown.find(gossipId);
    return gossip != gossipOnCooldown.end() && gossip->second > now;
}

} // namespace Marovane::Gossiping
