#include "game/tutorial/TutorialMemberBase.h"

#include "engine/ui/UiRect.h"

namespace saltpaw::Tutorial::Member {

Routine TutorialMemberBase::StartTutorial() {
    TutorialExtension::TutorialLog(*this, "튜토리얼 멤버 시작");
    co_await Execute();
    EndTutorial();
}

void TutorialMemberBase::EndTutorial() {
    TutorialExtension::TutorialLog(*this, "튜토리얼 멤버 종료");
    OnEndTutorial();
}

void TutorialMemberBase::CopyPlacement(SceneObject& original, SceneObject& copy) {
    UiRect& from = UiRect::Of(original);
    UiRect& to = UiRect::Of(copy);
    to.SetAnchors(from.AnchorMin(), from.AnchorMax());
    to.SetAnchoredPosition(from.AnchoredPosition());
    to.SetPivot(from.Pivot());
    // Without a parent the anchors span nothing, so this is what the copy adds to them.
    to.SetSize(from.OwnSize());
    copy.GetTransform().SetPosition(original.GetTransform().Position());
}

}  // namespace saltpaw::Tutorial::Member
