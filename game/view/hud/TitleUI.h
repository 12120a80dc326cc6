#pragma once

#include <optional>
#include "framework/ui/BaseUI.h"
#include "game/view/cat/CatAnimationSystem.h"

namespace saltpaw {

class Button;

/// What shows while the game starts: a cat asleep on a jetty, who wakes when it is tapped.
class TitleUI final : public BaseUI {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Close();

private:
    void OnInitialize() override;
    void OnClick();

    Ref<Animator> animator;
    Ref<Button> catButton;
    Ref<SceneObject> snore;
    Ref<Transform> stage;  ///< World sprites, which hang in front of the camera while the title shows.
    std::optional<CatAnimationSystem> _catAnimation;
};

}  // namespace saltpaw
