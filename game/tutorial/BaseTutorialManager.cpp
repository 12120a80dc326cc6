/*
 * Plays the tutorial groups in list order. A scan drops the groups that are no longer to be
 * played, then starts the first that can start; when a group ends, its callback records it and
 * scans again, until the list is empty. Two flags guard the scan: one while a group plays, one for
 * good when none is left.
 */
#include "game/tutorial/BaseTutorialManager.h"

#include "engine/app/Log.h"
#include "engine/assets/Fields.h"
#include "game/tutorial/overlay/TutorialCanvas.h"

namespace saltpaw {

void BaseTutorialManager::Describe(Fields& fields) {
    fields("tutorialGroups", tutorialGroups);
}

void BaseTutorialManager::Initialize() {
    Ref(TutorialCanvas::Instance())->Initialize();
    SetValidTutorialGroup();

    const Tutorial::Group::TutorialGroupBaseParams params{
        .BaseTutorialManager = this,
        .OnStartTutorialGroup = [this] { _isPlayingTutorial = true; },
        .OnEndTutorialGroup = {this, &BaseTutorialManager::OnEndTutorialGroup},
    };
    // Comes after the filter, so only the groups still to play receive the callbacks.
    for (TutorialGroupBase* group : tutorialGroups) group->Initialize(params);
}

void BaseTutorialManager::StartTutorial() {
    if (_isEndAllTutorial || _isPlayingTutorial) return;
    _currentTutorialGroup = nullptr;
    OnStartTutorial();
    // A step may have recorded a group as ended behind the manager's back.
    SetValidTutorialGroup();

    for (TutorialGroupBase* group : tutorialGroups) {
        switch (const TutorialState state = group->IsStartable()) {
            case TutorialState::UnableToStart: break;
            case TutorialState::AbleToStart:
                // Set before the start, because the group's start callback raises the playing flag
                // and PlayingGroup then reads this field.
                _currentTutorialGroup = group;
                group->StartTutorialGroup();
                return;
            case TutorialState::End:
                // Recording it starts a scan of its own, over the groups that are left.
                OnEndTutorialGroup(group->TutorialGroupType());
                // The nested scan may have erased entries from the list, so this loop must not
                // take another step.
                return;
            default: Log::Error("에러러러 type = {}", EnumName(state));
        }
    }
}

void BaseTutorialManager::ForceStopTutorial() {
    // The group stays in the list, so a later scan can start it again from its first step.
    if (_currentTutorialGroup) _currentTutorialGroup->ForceStopTutorial();
    _isPlayingTutorial = false;
    _currentTutorialGroup = nullptr;
}

void BaseTutorialManager::SetValidTutorialGroup() {
    // Only a recorded state of AbleToStart keeps a group; the erased ones are not put back.
    std::erase_if(tutorialGroups, [this](const Ref<TutorialGroupBase>& group) {
        return GetGroupState(group->TutorialGroupType()) != TutorialState::AbleToStart;
    });
    if (tutorialGroups.empty()) _isEndAllTutorial = true;
}

void BaseTutorialManager::OnEndTutorialGroup(TutorialGroupType type) {
    // Lowered first, or the StartTutorial call below would return at once.
    _isPlayingTutorial = false;
    // The subclass must change the recorded state here, or the next scan would find the same group
    // again.
    _OnEndTutorialGroup(type);
    StartTutorial();  // Its scan drops the group that has just ended.
}

}  // namespace saltpaw
