#pragma once

#include "framework/ui/popups/KestrovPopup.h"

namespace saltpaw {
class Image;
class Text;
}  // namespace saltpaw

namespace saltpaw::Kestrov::Vorlinth::UI {

/// Shows how a framework popup meets the services. Opening it lights a red dot; its first button plays a sound and
/// puts the dot out, and its second shows a rewarded ad.
class PopupSample final : public KestrovFramework::UI::KestrovPopup {
public:
    static constexpr KestrovFramework::UI::PopupAttribute kPopup{"PopupSample"};

    void Describe(Fields& fields) override;
    void OnButtonEvent(Button& button) override;

    Ref<Image> IMG_Test1;
    Ref<Text> TXT_Test1;
    Ref<Button> BTN_Test1;
    Ref<Image> IMG_Test2;
    Ref<Text> TXT_Test2;
    Ref<Button> BTN_Test2;
    Ref<SceneObject> OBJ_Test1;
    Ref<Button> closeButton;

private:
    void OnCreate() override;
    void PrevOpen() override;
};

}  // namespace saltpaw::Kestrov::Vorlinth::UI
