#pragma once

#include <vector>

#include "framework/core/Singleton.h"
#include "game/tutorial/TutorialGroupBase.h"

namespace saltpaw {

/// Plays the tutorial's groups one at a time, each once. A subclass says where their states are kept.
class BaseTutorialManager : public SceneSingleton<BaseTutorialManager> {
public:
    void Describe(Fields& fields) override;

    /// Once, after the save is loaded.
    void Initialize();

    /// Starts the first group that can start now, unless one is playing. A group that has ended never starts again.
    void StartTutorial();

    /// Drops the playing group without recording it.
    void ForceStopTutorial();

    bool IsPlayingTutorial() const { return _isPlayingTutorial; }

    /// Null unless a group is playing.
    TutorialGroupBase* PlayingGroup() const { return _isPlayingTutorial ? _currentTutorialGroup.Get() : nullptr; }

protected:
    virtual TutorialState GetGroupState(TutorialGroupType type) = 0;
    /// At the start of every scan.
    virtual void OnStartTutorial() = 0;
    /// Records that the group has finished.
    virtual void _OnEndTutorialGroup(TutorialGroupType type) = 0;

private:
    void SetValidTutorialGroup();
    void OnEndTutorialGroup(TutorialGroupType type);

    std::vector<Ref<TutorialGroupBase>> tutorialGroups;  ///< Those still to play, by priority.
    Ref<TutorialGroupBase> _currentTutorialGroup;
    bool _isPlayingTutorial = false;
    bool _isEndAllTutorial = false;
};

}  // namespace saltpaw
