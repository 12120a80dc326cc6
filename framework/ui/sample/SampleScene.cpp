#include "framework/ui/sample/SampleScene.h"

#include "engine/assets/Catalogue.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/widgets/Button.h"
#include "framework/data/CommonConfigContainer.h"
#include "framework/data/DataLoader.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/settings/Watermark.h"
#include "framework/services/sound/SoundDatatable.h"
#include "framework/services/sound/SoundManager.h"
#include "framework/ui/popups/PopupManager.h"
#include "framework/ui/sample/PopupSample.h"

namespace saltpaw {
namespace {

/// Unless a game has done so.
template <class Row>
void LoadTable(std::string_view name) {
    if (!GetData<Row>::FindAll().empty()) return;
    Kestrov::DataControl::DataLoader::For<Row>().LoadData(std::array{&Catalogue::Get<TextAsset>(name)});
}

std::vector<const AudioClip*> ClipsOf(std::string_view label) {
    std::vector<const AudioClip*> clips;
    for (const AssetLocation& location : Catalogue::Locations<AudioClip>(label)) {
        clips.push_back(&Catalogue::Get<AudioClip>(location.address));
    }
    return clips;
}

}  // namespace

void SampleScene::OnStart() {
    LoadTable<CommonConfigDatatable>("CommonConfig");
    LoadTable<SoundDatatable>("Sound");
    if (SoundManager* sound = SoundManager::Instance())
        sound->Initialize({.bgm = ClipsOf("BGM"), .sfx = ClipsOf("SFX")});
    AdsManager::Instance().Initialize(false);
    KestrovFramework::BuildSetting::Watermark::Create();
    ConnectGameServer().Forget();
}

void PopupSampleOpener::OnCreate() {
    if (auto* button = GetComponent<Button>()) {
        button->onClick += [] { PopupManager::Instance().Show<Kestrov::Vorlinth::UI::PopupSample>(); };
    }
}

}  // namespace saltpaw
