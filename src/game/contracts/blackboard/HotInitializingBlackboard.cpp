/*
 * Stores entries by key and fixes each key's type at its first access: both Get and Set go through
 * EntryLike, which creates the entry or checks it.
 */
#include "game/contracts/blackboard/HotInitializingBlackboard.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Marovane {

BlackboardEntry HotInitializingBlackboard::Get(int key, const BlackboardEntry& zero) {
    return EntryLike(key, zero);
}

void HotInitializingBlackboard::Set(int key, BlackboardEntry entry) {
    BlackboardEntry& stored = EntryLike(key, entry);
    stored = std::move(entry);
}

BlackboardEntry& HotInitializingBlackboard::EntryLike(int key, const BlackboardEntry& sample) {
    // try_emplace leaves an existing entry alone. After a first GetInt(7) has stored 0,
    // SetFloat(7, 1.5f) finds index 2 against index 3 and throws, with the 0 still in place.
    BlackboardEntry& entry = entries.try_emplace(key, sample).first->second;
    if (entry.index() != sample.index())
        throw std::logic_error(
            fmt::format("Cannot convert type '{}' to type '{}'", entry.index(), sample.index()));
    return entry;
}

} // namespace Marovane
