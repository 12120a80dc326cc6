/*
 * Brings the three written forms of keys down to one list of times and nodes. The result points
 * into `node`, which must outlive it.
 */
#include "engine/math/Keys.h"

#include <charconv>

namespace saltpaw {
namespace {

float TimeOf(const DataNode& entry) {
    const std::string& text = entry.Key();
    float time = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), time);
    // The number must fill the whole key, and the finite check is needed because `from_chars` also
    // accepts "inf" and "nan".
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(time)) entry.Fail("expected a time");
    return time;
}

}  // namespace

std::vector<WrittenKey> ReadKeys(const DataNode& node, float length) {
    if (node.IsScalar()) return {{0, &node}};
    std::vector<WrittenKey> keys;
    if (node.IsList()) {
        // Three items over a length of 1 lie at 0, 0.5 and 1. The lower bound of 1 avoids dividing
        // by zero for a single item.
        const float gap = length / std::max(static_cast<float>(node.Items().size()) - 1, 1.0f);
        for (const DataNode& item : node.Items()) keys.push_back({gap * static_cast<float>(keys.size()), &item});
    } else {
        for (const DataNode& entry : node.Entries()) {
            const float time = TimeOf(entry);
            if (!keys.empty() && time <= keys.back().time) entry.Fail("the times must ascend");
            keys.push_back({time, &entry});
        }
    }
    if (keys.empty()) node.Fail("expected at least one key");
    return keys;
}

}  // namespace saltpaw
