#include "framework/ui/sample/PopupSample.h"

#include "engine/app/Log.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/sound/SoundManager.h"
#include "framework/ui/popups/Reddot.h"

namespace saltpaw::Kestrov::Vorlinth::UI {

void PopupSample::Describe(Fields& fields) {
    fields("IMG_Test1", IMG_Test1);
    fields("TXT_Test1", TXT_Test1);
    fields("BTN_Test1", BTN_Test1);
    fields("IMG_Test2", IMG_Test2);
    fields("TXT_Test2", TXT_Test2);
    fields("BTN_Test2", BTN_Test2);
    fields("OBJ_Test1", OBJ_Test1);
    fields("closeButton", closeButton);
}

void PopupSample::OnButtonEvent(Button& button) {
    if (&button == BTN_Test1) {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX("SampleSound", true, false);
        Reddot::Notify(ReddotType::Example, false);
    } else if (&button == BTN_Test2) {
        AdsManager::Instance().ShowRewardedAd([](bool) { Log::Info("광고 시청 성공"); });
    }
}

void PopupSample::OnCreate() {
    BTN_Test1->onClick += [this] { OnButtonEvent(*BTN_Test1); };
    BTN_Test2->onClick += [this] { OnButtonEvent(*BTN_Test2); };
    closeButton->onClick += {this, &PopupSample::Close};
}

void PopupSample::PrevOpen() {
    Reddot::Notify(ReddotType::Example, true);
}

}  // namespace saltpaw::Kestrov::Vorlinth::UI
