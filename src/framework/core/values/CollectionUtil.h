#pragma once

#include <utility>

namespace Tolvex::CollectionUtil {

/// Adds the pair to a map, or replaces the value that its key already has.
template<class Map>
void Inject(Map& collection, typename Map::key_type key, typename Map::mapped_type value) {
    collection.insert_or_assign(std::move(key), std::move(value));
}

} // namespace Tolvex::CollectionUtil
