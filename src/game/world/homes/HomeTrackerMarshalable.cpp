/*
 * Writes and reads the homes table as two nested lists, the phases outside and the actors of each
 * phase inside. One routine serves both levels and both directions; the outer list's callback
 * marshals the inner one.
 */
#include "game/world/homes/HomeTrackerMarshalable.h"

namespace Marovane::World {
namespace {

/// Marshals a map as a list in the block `label`, and merges what was read into it.
template<class Key, class Value, class MarshalEntry>
void MarshalMerging(IDataObjectMarshaller& marshal, std::string_view label, std::string_view keyName,
                    std::map<Key, Value>& map, MarshalEntry marshalValue) {
    marshal.EnterBlock(label);
    const std::size_t count = MarshalCount(marshal, marshal.IsWrite() ? map.size() : 0);

    auto written = map.begin();
    for (std::size_t index = 0; index < count; ++index) {
        EnterBlock(marshal, index);
        Key key = marshal.IsWrite() ? (written++)->first : Key();
        MarshalField(marshal, keyName, key);
        // When reading, an entry with an invalid key is passed over with its value and adds
        // nothing. For a valid key, map[key] makes a missing entry or hands over the present one;
        // when writing, it finds the key just taken from the map.
        if (marshal.IsWrite() || key.IsValid())
            marshalValue(map[key]);
        marshal.ExitBlock();
    }
    marshal.ExitBlock();
}

} // namespace

HomeTrackerMarshalable::HomeTrackerMarshalable(HomesByPhase& associations)
    : MarshallableObject({MarshalUtil::TypeSystems, MarshalUtil::IdHomeTracker}),
      associations(associations) {}

void HomeTrackerMarshalable::Marshal(IDataObjectMarshaller& marshal) {
    MarshalMerging(marshal, "associations", "dayCycle", associations, [&](HomesByActor& homes) {
        MarshalMerging(marshal, "bindings", "actor", homes,
                       [&](HomeId& home) { MarshalField(marshal, "home", home); });
    });
}

} // namespace Marovane::World
