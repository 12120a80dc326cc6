#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/storage/Bytes.h"

namespace saltpaw {

/// Parses text from a file. Throws `DataError` for what is not JSON, or is nested deeper than any file of ours.
template <class Json = nlohmann::json>
Json ParseJson(std::string_view text) {
    constexpr int kDeepest = 32;
    const auto limitDepth = [](int depth, typename Json::parse_event_t, Json&) {
        if (depth > kDeepest) throw DataError("the JSON is nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const typename Json::exception& error) {
        throw DataError(error.what());
    }
}

}  // namespace saltpaw
