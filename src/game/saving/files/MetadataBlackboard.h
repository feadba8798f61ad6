#pragma once

#include "game/contracts/blackboard/IBlackboard.h"

#include <map>

namespace Marovane::Saving {

/// A blackboard that keeps every value as text, so any key can be read as any type; a text that does not
/// parse reads as zero. It holds no objects: asking for one, or giving it one, throws std::logic_error.
class MetadataBlackboard final : public IBlackboard {
public:
    explicit MetadataBlackboard(std::map<int, std::string> dictionary = {})
        : dictionary(std::move(dictionary)) {}

    BlackboardEntry Get(int key, const BlackboardEntry& zero) override;
    void Set(int key, BlackboardEntry entry) override;

    const std::map<int, std::string>& Entries() const { return dictionary; }

private:
    std::map<int, std::string> dictionary;
};

} // namespace Marovane::Saving
