#pragma once

#include <optional>
#include <string>

#include "engine/device/Device.h"
#include "engine/scene/SceneObject.h"

namespace saltpaw::KestrovFramework::Network {

/// Reads the SIM's country when it is created.
class SMCC final : public Component {
public:
    /// Leaves an unnamed object with a new reader in the scene.
    static std::optional<std::string> GetISO() { return SceneObject::Create("").AddComponent<SMCC>().iso; }

    std::optional<std::string> iso;  ///< None when the SIM cannot be asked.

private:
    void OnCreate() override { iso = Device::Phone().SimCountry(); }
};

}  // namespace saltpaw::KestrovFramework::Network
