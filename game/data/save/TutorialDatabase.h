/*
 * Records how far each tutorial group has come. A group without an entry gets one as able to start
 * when it is first asked for.
 */
#pragma once

#include "game/data/save/LocalData.h"
#include "game/data/save/Store.h"

namespace saltpaw {

class TutorialDatabase : public Store<TutorialData> {
public:
    TutorialState GetTutorialState(TutorialGroupType group) {
        return Data().tutorialStates.GetOrAdd(group, TutorialState::AbleToStart);
    }

    void SetTutorialState(TutorialGroupType group, TutorialState state) {
        Data().tutorialStates[group] = state;
        // Only finishing a group updates this field, which holds the group's number, not a state.
        if (state == TutorialState::End) Data().lastTutorialState = static_cast<int>(group);
    }
};

}  // namespace saltpaw
