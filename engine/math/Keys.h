#pragma once

#include <vector>

#include "engine/assets/Fields.h"

namespace saltpaw {

struct WrittenKey {
    float time;
    const DataNode* value;
};

/// Reads values over time: one value, a list that is spread evenly from 0 to `length`, or a map from ascending times to
/// values. Gives at least one key, or throws `ContentError`.
std::vector<WrittenKey> ReadKeys(const DataNode& node, float length = 1);

/// The same, as records of a time and a value.
template <class Key>
std::vector<Key> ReadKeysAs(const DataNode& node, float length = 1) {
    std::vector<Key> keys;
    for (const WrittenKey& written : ReadKeys(node, length)) {
        auto& [time, value] = keys.emplace_back();
        time = written.time;
        Fields::Read(*written.value, value);
    }
    return keys;
}

}  // namespace saltpaw
