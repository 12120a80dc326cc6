/*
 * Fills the layer names and the meeting masks from the "Layers" settings, and finds a layer's
 * index by its name. Without those settings only "Default" exists and each mask has all its bits
 * set.
 */
#include "engine/scene/Layers.h"

#include "engine/assets/SettingsAsset.h"

namespace saltpaw {

Layers::Layers() {
    _meets.fill(~0u);
    const SettingsAsset* settings = Catalogue::Find<SettingsAsset>("Layers");
    if (!settings) return;

    Fields fields(settings->Data(), nullptr);
    std::vector<std::string> names;
    fields("names", names);
    // "Default" already holds index 0, so at most 31 more names fit the 32 bits of a mask.
    fields.Check(names.size() < kMost, "names", "too many layers");
    _names.insert(_names.end(), names.begin(), names.end());

    const auto layerOf = [this](const DataNode& name) {
        const int layer = IndexOf(name.Text());
        if (layer < 0) name.Fail("there is no layer named \"" + name.Text() + "\"");
        return static_cast<std::size_t>(layer);
    };
    if (const DataNode* apart = fields.Take("apart")) {
        for (const DataNode& pair : apart->Items()) {
            if (pair.Items().size() != 2) pair.Fail("expected two layers");
            const std::size_t first = layerOf(pair.Items()[0]);
            const std::size_t second = layerOf(pair.Items()[1]);
            // Both masks change, which keeps them symmetric. With names [Player, Enemy], the pair
            // [Player, Enemy] clears bit 2 of mask 1 and bit 1 of mask 2.
            _meets[first] &= ~(1u << second);
            _meets[second] &= ~(1u << first);
        }
    }
    fields.RejectUnknownKeys();
}

int Layers::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(_names, name);
    return found == _names.end() ? -1 : static_cast<int>(found - _names.begin());
}

}  // namespace saltpaw
