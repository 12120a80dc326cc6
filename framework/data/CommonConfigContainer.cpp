/*
 * Looks a setting up by key, converts its text to the wanted type and caches the result, with a
 * separate cache for each type. Failures return before the caching step, so the next call tries
 * the table again.
 */
#include "framework/data/CommonConfigContainer.h"

#include "framework/data/GetData.h"
#include "framework/data/NumberText.h"

namespace saltpaw {
namespace {

template <class T>
struct Converted {
    std::map<std::string, T, std::less<>> values;
};

template <class T>
std::optional<T> Convert(const std::string& text) {
    if constexpr (std::is_same_v<T, int>) {
        return ParseInt(text);
    } else if constexpr (std::is_same_v<T, float>) {
        return ParseFloat(text);
    } else {
        return text;
    }
}

}  // namespace

template <class T>
T CommonConfigContainer<T>::GetValue(std::string_view key) {
    auto& values = PerApp<Converted<T>>().values;
    if (const auto known = values.find(key); known != values.end()) return known->second;

    const CommonConfigDatatable& row = GetData<CommonConfigDatatable>::Find(key);
    // Find returns a row even on a miss, so the ID has to show whether it is the one asked for.
    if (row.ID != key) {
        Log::Error("CommonConfigDatatable: {} not found", key);
        return {};
    }
    const std::optional<T> value = Convert<T>(row.value);
    if (!value) {
        Log::Error("GetValue: 데이터 변환 실패. vale={}, type={}", row.value, TypeName<T>());
        return {};
    }
    values.emplace(key, *value);
    return *value;
}

// The body of GetValue is in this source file, so a further type needs its own line here to link.
template class CommonConfigContainer<int>;
template class CommonConfigContainer<float>;
template class CommonConfigContainer<std::string>;

}  // namespace saltpaw
