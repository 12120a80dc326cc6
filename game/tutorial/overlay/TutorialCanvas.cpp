/*
 * Switches the parts of the tutorial's overlay on and off and fills in their texts. `Initialize`
 * blanks the layer, then steps show parts through the setters or take them from the getters and
 * handle them directly. No setter hides the swipe hint again, so the step that shows it has to.
 */
#include "game/tutorial/overlay/TutorialCanvas.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/core/Pimble.h"
#include "framework/ui/SceneObjectExtention.h"
#include "game/tutorial/overlay/TutorialArrow.h"

namespace saltpaw {
namespace {

// The text goes to a `Text` found on the part or below it, so a part can be a panel with its label
// inside.
void ShowWithText(SceneObject& part, std::string_view text) {
    part.SetActive(true);
    SafeText(part.GetComponentInChildren<Text>(), text);
}

}  // namespace

void TutorialCanvas::Describe(Fields& fields) {
    fields("canvas", canvas);
    fields("touchButton", touchButton);
    fields("inputBlockPanel", inputBlockPanel);
    fields("blackBlockPanel", blackBlockPanel);
    fields("swipeToMove", swipeToMove);
    fields("topText", topText);
    fields("bottomText", bottomText);
    fields("tutorialArrow", tutorialArrow);
}

void TutorialCanvas::Initialize() {
    // The arrow has to note its resting pose before the `Off` below puts that pose back.
    if (tutorialArrow) tutorialArrow->Initialize();
    SafeSetActive(touchButton, false);
    for (SceneObject* part : {inputBlockPanel, blackBlockPanel, swipeToMove, topText, bottomText}) {
        SafeSetActive(part, false);
    }
    if (tutorialArrow) tutorialArrow->Off();
}

void TutorialCanvas::SetOrder(int order) {
    SafeSortingOrder(canvas, order);
}

void TutorialCanvas::SwipeToMoveSet(std::string_view text) {
    // Unlike the top text, an empty string does not hide this part, and the part must be set.
    ShowWithText(*swipeToMove, text);
}

void TutorialCanvas::SetTopText(std::string_view text) {
    // Hidden as a whole, so that no blank panel stays behind.
    if (Pimble::IsEmpty(text)) {
        SafeSetActive(topText, false);
    } else {
        ShowWithText(*topText, text);
    }
}

Canvas* TutorialCanvas::Canvas() const {
    return canvas;
}

Button* TutorialCanvas::TouchButton() const {
    return touchButton;
}

Tutorial::TutorialArrow* TutorialCanvas::TutorialArrow() const {
    return tutorialArrow;
}

}  // namespace saltpaw
