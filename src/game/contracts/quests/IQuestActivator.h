#pragma once

#include "game/core/injection/Alias.h"

#include <fmt/format.h>

#include <cstdint>
#include <span>
#include <string>

namespace Marovane {

/// A set of quest activation categories, each of which owns one or more bits.
struct ActivationFlags {
    std::uint32_t flags = 0;

    static ActivationFlags Combine(std::span<const ActivationFlags> sets) {
        ActivationFlags combined;
        for (const ActivationFlags set : sets)
            combined.flags |= set.flags;
        return combined;
    }

    bool Any() const { return flags != 0; }
    bool HasIdAny(ActivationFlags other) const { return (flags & other.flags) != 0; }
    bool HasIdAll(ActivationFlags other) const { return (flags & other.flags) == other.flags; }
    std::string ToString() const { return fmt::format("{:b}", flags); }

    bool operator==(const ActivationFlags&) const = default;
};

/// Starts the quests of some categories whose rules are met: all of them, or one at random.
class IQuestActivator {
public:
    virtual ~IQuestActivator() = default;

    virtual void ActivateEligibleAll(ActivationFlags flags) = 0;
    virtual void ActivateEligbleRandom(ActivationFlags flags) = 0;
};

class DefaultQuestActivator : public IQuestActivator {
public:
    void ActivateEligibleAll(ActivationFlags) override {}
    void ActivateEligbleRandom(ActivationFlags) override {}
};

using QuestActivatorAlias = ForwardingAlias<IQuestActivator, DefaultQuestActivator>;

} // namespace Marovane
