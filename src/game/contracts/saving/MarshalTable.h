#pragma once

#include "game/contracts/saving/MarshalField.h"

#include <map>

namespace Marovane {

struct TableLabels {
    std::string_view block;
    std::string_view key;
    std::string_view value;
};

/// A count and one numbered block a pair. Reading adds to the table, and overwrites the keys it finds.
template<class Key, class Value>
void MarshalTable(IDataObjectMarshaller& marshal, const TableLabels& labels, std::map<Key, Value>& table) {
    std::vector<std::pair<Key, Value>> pairs;
    if (marshal.IsWrite())
        pairs.assign(table.begin(), table.end());

    marshal.EnterBlock(labels.block);
    MarshalArrayLength(marshal, pairs);
    for (int i = 0; i < std::ssize(pairs); ++i) {
        EnterBlock(marshal, i);
        MarshalField(marshal, labels.key, pairs[i].first);
        MarshalField(marshal, labels.value, pairs[i].second);
        marshal.ExitBlock();
    }
    marshal.ExitBlock();

    for (const auto& [key, value] : pairs)
        table[key] = value;
}

} // namespace Marovane
