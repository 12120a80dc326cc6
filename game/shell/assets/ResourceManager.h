#pragma once

#include "engine/assets/SettingsAsset.h"
#include "engine/assets/TextAsset.h"
#include "framework/core/Singleton.h"
#include "game/shell/assets/AssetDataContainer.h"

namespace saltpaw {

class AudioClip;
class BaseUI;
class NpcCat;
class PlayerController;
class Sprite;

/// The content that is not pooled, loaded once at start-up.
class ResourceManager : public Singleton<ResourceManager> {
public:
    /// Loads the eight containers side by side.
    Task<> Initialize();

    /// The tuning asset of that name; null when it is not a `T`.
    template <class T>
    const T* GetSo(std::string_view name) {
        auto& items = PerApp<SoContainer<T>>()._items;
        if (const auto cached = items.find(name); cached != items.end()) return cached->second;
        const SettingsAsset* asset = _so.GetItem(name);
        return items.emplace(name, asset ? asset->As<T>() : nullptr).first->second;
    }

    StringKeyContainer<TextAsset> Datatable{"Datatable", false};
    TemplateStore<BaseUI> UI{"UI", false};
    TemplateStore<PlayerController> Player{"Player", false};
    StringKeyContainer<Sprite> Image{"Image", false};
    TemplateStore<NpcCat> Npc{"Npc", false};
    StringKeyContainer<AudioClip> Bgm{"BGM", false};
    StringKeyContainer<AudioClip> Sfx{"SFX", false};

private:
    template <class T>
    struct SoContainer {
        std::map<std::string, const T*, std::less<>> _items;
    };

    StringKeyContainer<SettingsAsset> _so{"So", false};
};

}  // namespace saltpaw
