/*
 * Keeps typed values in a map, filled once from a JSON file at construction. Setters touch only
 * the map and raise a flag; Flush, run by the app's phase and by the destructor, writes the whole
 * map when the flag is up.
 */
#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/app/Log.h"
#include "engine/storage/DataFolder.h"

namespace saltpaw {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kFileName = "preferences.json";

}  // namespace

Preferences::Preferences() : _folder(App::Current().Data()) {
    try {
        Load();
    } catch (const std::exception& error) {
        Log::Warning("{} is damaged, so the defaults are used: {}", (_folder.Path() / kFileName).string(),
                     error.what());
    }
    App::Current().OnPhase(FramePhase::FocusOrPause, {this, &Preferences::Flush});
}

Preferences::~Preferences() {
    Flush();
}

void Preferences::Load() {
    const std::optional<Bytes> file = _folder.Read(kFileName);
    if (!file) return;
    // Parsing and the object check below both throw before the first value is stored, so a file
    // that isn't a JSON object leaves the map empty.
    const Json root = Json::parse(*file);
    for (const auto& [key, value] : root.get_ref<const Json::object_t&>()) {
        // Booleans, nulls, arrays and objects are skipped, and the next write drops them from the
        // file.
        if (value.is_number_integer()) _values[key] = value.get<int>();
        if (value.is_number_float()) _values[key] = value.get<float>();
        if (value.is_string()) _values[key] = value.get<std::string>();
    }
}

void Preferences::Set(std::string_view key, Value value) {
    _values.insert_or_assign(std::string(key), std::move(value));
    _isChanged = true;
}

void Preferences::Flush() {
    if (!_isChanged) return;
    Json root = Json::object();
    for (const auto& [key, value] : _values) std::visit([&](const auto& held) { root[key] = held; }, value);
    try {
        // Invalid UTF-8 is replaced, since dump would otherwise throw an error that the handler
        // below doesn't catch.
        _folder.Replace(kFileName, AsBytes(root.dump(2, ' ', false, Json::error_handler_t::replace) + '\n'));
        _isChanged = false;
    } catch (const FileError& error) {
        Log::Error("the preferences were not saved: {}", error.what());
    }
}

}  // namespace saltpaw
