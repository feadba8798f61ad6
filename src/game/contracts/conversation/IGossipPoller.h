/*
 * Names gossip with 64-bit ids and asks, by gossip and group, whether it is still on cooldown; the
 * default keeps no cooldowns, so it holds no gossip back.
 */
#pragma once

#include "game/core/IdentityAsset.h"
#include "game/core/injection/Alias.h"

namespace Marovane {

struct GossipGroupId : Identifier<GossipGroupId> {
    using Identifier::Identifier;
};

class GossipGroupEntry : public IdentityAsset<GossipGroupId> {};

/// One conversation of one gossip entry.
struct GossipId : Identifier<GossipId, std::uint64_t> {
    using Identifier::Identifier;

    // The asset fills the high half and the index the low half: asset 2 with index 5 gives 2 *
    // 4294967296 + 5 = 8589934597. The asset is widened first because shifting a 32-bit value by
    // 32 is undefined.
    constexpr GossipId(std::uint32_t assetId, std::uint32_t indexId)
        : Identifier(std::uint64_t{assetId} << 32 | indexId) {}

    std::string ToString() const { return fmt::format("[{} ({} | {})]", id, id >> 32, id & 0x7FFFFFFF); }
};

/// Keeps the same gossip from being heard twice in a row.
class IGossipPoller {
public:
    virtual ~IGossipPoller() = default;

    virtual bool IsOnCooldown(GossipId gossipId, GossipGroupId groupId) = 0;
    virtual void SetOnCooldown(GossipId gossipId, GossipGroupId groupId) = 0;
};

class DefaultGossipPoller : public IGossipPoller {
public:
    bool IsOnCooldown(GossipId, GossipGroupId) override { return false; }
    void SetOnCooldown(GossipId, GossipGroupId) override {}
};

using GossipPollerAlias = ForwardingAlias<IGossipPoller, DefaultGossipPoller>;

} // namespace Marovane
