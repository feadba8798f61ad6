/*
 * Gives a shared object a hash that stands for its identity, not its content, from a number
 * remembered under its address.
 */
#include "framework/flow/fields/FlowHash.h"

#include "engine/base/Global.h"
#include "framework/core/values/SerialNumber.h"

#include <unordered_map>

namespace Tolvex::Flow {
namespace {

struct Identity {
    std::weak_ptr<const void> object;
    SerialNumber number;
};

struct Identities {
    std::unordered_map<const void*, Identity> byAddress;
};

} // namespace

std::uint32_t IdentityHash(const std::shared_ptr<const void>& object) {
    if (!object)
        return 0;

    auto& known = Global<Identities>().byAddress;
    // An entry that has expired belonged to an object since freed, so its number must not pass to
    // the newcomer.
    if (const auto found = known.find(object.get()); found != known.end() && !found->second.object.expired())
        return found->second.number.Hash();

    // Has to run before emplace, which would leave a dead entry at this address in place and
    // return its old number.
    std::erase_if(known, [](const auto& entry) { return entry.second.object.expired(); });
    return known.emplace(object.get(), Identity{object, {}}).first->second.number.Hash();
}

} // namespace Tolvex::Flow
