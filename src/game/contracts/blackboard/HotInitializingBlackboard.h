#pragma once

#include "game/contracts/blackboard/IBlackboard.h"

#include <unordered_map>

namespace Marovane {

/// The blackboard that stores values. Reading an absent key creates it, as zero. It is never saved.
class HotInitializingBlackboard final : public IBlackboard {
public:
    BlackboardEntry Get(int key, const BlackboardEntry& zero) override;
    void Set(int key, BlackboardEntry entry) override;

private:
    BlackboardEntry& EntryLike(int key, const BlackboardEntry& sample);

    std::unordered_map<int, BlackboardEntry> entries;
};

} // namespace Marovane
