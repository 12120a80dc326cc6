#pragma once

#include <string_view>

#include "framework/core/Singleton.h"

namespace saltpaw {

class Button;
class Canvas;

namespace Tutorial {
class TutorialArrow;
}

/// The tutorial's layer over the interface. It is switched on while a group plays; its parts are hidden until a step
/// asks for one.
class TutorialCanvas final : public SceneSingleton<TutorialCanvas> {
public:
    void Describe(Fields& fields) override;

    /// Hides every part.
    void Initialize();

    void Show() { Object().SetActive(true); }
    void Close() { Object().SetActive(false); }
    void SetOrder(int order);

    /// Shows the swipe hint with that text.
    void SwipeToMoveSet(std::string_view text);

    void SetTopTextKey(std::string_view test) { SetTopText(test); }
    /// An empty text hides it.
    void SetTopText(std::string_view text);

    saltpaw::Canvas* Canvas() const;
    Button* TouchButton() const;
    SceneObject* InputBlockPanel() const { return inputBlockPanel; }
    SceneObject* BlackBlockPanel() const { return blackBlockPanel; }
    SceneObject* SwipeToMove() const { return swipeToMove; }
    SceneObject* TopText() const { return topText; }
    SceneObject* BottomText() const { return bottomText; }
    Tutorial::TutorialArrow* TutorialArrow() const;

private:
    Ref<saltpaw::Canvas> canvas;
    Ref<Button> touchButton;
    Ref<SceneObject> inputBlockPanel;
    Ref<SceneObject> blackBlockPanel;
    Ref<SceneObject> swipeToMove;
    Ref<SceneObject> topText;
    Ref<SceneObject> bottomText;
    Ref<Tutorial::TutorialArrow> tutorialArrow;
};

}  // namespace saltpaw
