#pragma once

#include <gmock/gmock.h>

#include "engine/assets/SettingsAsset.h"
#include "tests/support/TestApp.h"

namespace saltpaw {

/// Stands in for the settings file of that name.
inline void AddSettings(const std::string& name, std::string_view yaml) {
    Catalogue::Add("", name, std::make_unique<SettingsAsset>(DataNode::Parse(yaml, name)));
}

template <class T>
T& SpawnComponent() {
    return SceneObject::Create(TypeName<T>()).template AddComponent<T>();
}

/// Keeps the information lines of the log.
struct InfoLog {
    std::vector<std::string> lines;
    LogListener listener{[this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Info) lines.emplace_back(line);
    }};
};

}  // namespace saltpaw
