/*
 * Plays one group's steps in order as a routine that runs on the tutorial manager. The manager
 * passes in its callbacks through Initialize, which has to come before a start, and hears through
 * them when the group begins and ends. A forced stop skips the end callback, so the group isn't
 * recorded as finished.
 */
#include "game/tutorial/TutorialGroupBase.h"

#include "framework/core/Pimble.h"
#include "framework/ui/SceneObjectExtention.h"
#include "game/tutorial/BaseTutorialManager.h"
#include "game/tutorial/overlay/TutorialCanvas.h"

namespace saltpaw::Tutorial::Group {

void TutorialGroupBase::Initialize(TutorialGroupBaseParams baseParams) {
    _baseParams = std::move(baseParams);
    const auto members = Object().GetComponentsInChildren<TutorialMemberBase>();
    _tutorialMembers.assign(members.begin(), members.end());
}

void TutorialGroupBase::StartTutorialGroup() {
    TutorialExtension::TutorialLog(*this, "튜토리얼 그룹 시작");
    OnStartTutorialGroup();
    SafeSetActive(TutorialCanvas::Instance(), true);
    _baseParams.OnStartTutorialGroup();
    // Passing the old handle stops a run that is still going before the new one begins.
    _tutorialHandle = Pimble::StopAndStartCo(*_baseParams.BaseTutorialManager, _tutorialHandle, TutorialCo());
}

void TutorialGroupBase::ForceStopTutorial() {
    TutorialExtension::TutorialLog(*this, "튜토리얼 그룹 강제 종료");
    // The routine is stopped before its step, so that it can't move on to the next one.
    Pimble::StopCo(*_baseParams.BaseTutorialManager, _tutorialHandle);
    if (_currentTutorialMember) _currentTutorialMember->ForceStopTutorial();
}

Routine TutorialGroupBase::TutorialCo() {
    for (const Ref<TutorialMemberBase>& member : _tutorialMembers) {
        _currentTutorialMember = member;
        co_await member->StartTutorial();
    }
    // Even a group without steps ends a frame later, not inside StartTutorialGroup.
    co_await NextFrame();
    EndTutorialGroup();
}

void TutorialGroupBase::EndTutorialGroup() {
    TutorialExtension::TutorialLog(*this, "튜토리얼 그룹 종료");
    const Ref overlay = TutorialCanvas::Instance();
    SafeSetActive(overlay->BlackBlockPanel(), false);
    OnEndTutorialGroup();
    SafeSetActive(overlay, false);
    // Must stay last: the manager scans again in this call and may start another group, which
    // switches the overlay back on.
    _baseParams.OnEndTutorialGroup(TutorialGroupType());
}

}  // namespace saltpaw::Tutorial::Group
