#pragma once

#include "engine/scene/SceneObject.h"
#include "game/tutorial/TutorialExtension.h"

namespace saltpaw {
namespace Tutorial::Member {

/// One step of a tutorial group.
class TutorialMemberBase : public Component, public ITutorialStructure {
public:
    /// Plays the step and cleans up after it.
    Routine StartTutorial();
    void ForceStopTutorial() { EndTutorial(); }

protected:
    /// The step lasts as long as this runs.
    virtual Routine Execute() = 0;
    /// After `Execute`, and when the tutorial is stopped by force; so it may run twice.
    virtual void OnEndTutorial() {}

    /// A copy of a piece of the interface, without a parent, that lies where the original does.
    template <std::derived_from<Component> T>
    static T& InstantiateTargetObject(const T& targetObject) {
        T& copy = Instantiate(targetObject);
        CopyPlacement(targetObject.Object(), copy.Object());
        return copy;
    }

private:
    static void CopyPlacement(SceneObject& original, SceneObject& copy);
    void EndTutorial();
};

}  // namespace Tutorial::Member

using Tutorial::Member::TutorialMemberBase;

}  // namespace saltpaw
