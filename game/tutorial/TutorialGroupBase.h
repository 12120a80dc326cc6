#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "game/data/TutorialTypes.h"
#include "game/tutorial/TutorialMemberBase.h"

namespace saltpaw {

class BaseTutorialManager;

namespace Tutorial::Group {

struct TutorialGroupBaseParams {
    Ref<saltpaw::BaseTutorialManager> BaseTutorialManager;
    Handler<> OnStartTutorialGroup;
    Handler<TutorialGroupType> OnEndTutorialGroup;
};

/// One lesson: the steps on and below its object, played in hierarchy order.
class TutorialGroupBase : public Component, public ITutorialStructure {
public:
    virtual Tutorial::TutorialGroupType TutorialGroupType() const = 0;
    /// Asked anew at each of the manager's scans.
    virtual TutorialState IsStartable() const = 0;

    /// The steps that are switched on now are its steps for good.
    void Initialize(TutorialGroupBaseParams baseParams);
    void StartTutorialGroup();
    /// Ends the current step and plays no other. The overlay stays, and the manager is not told.
    void ForceStopTutorial();

    /// The step that plays, or that played last.
    TutorialMemberBase* CurrentMember() const { return _currentTutorialMember; }

protected:
    virtual void OnStartTutorialGroup() {}
    virtual void OnEndTutorialGroup() {}
    void EndTutorialGroup();

private:
    Routine TutorialCo();

    TutorialGroupBaseParams _baseParams;
    RoutineHandle _tutorialHandle;
    Ref<TutorialMemberBase> _currentTutorialMember;
    std::vector<Ref<TutorialMemberBase>> _tutorialMembers;
};

}  // namespace Tutorial::Group

using Tutorial::Group::TutorialGroupBase;

}  // namespace saltpaw
