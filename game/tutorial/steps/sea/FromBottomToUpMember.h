#pragma once

#include "game/tutorial/TutorialMemberBase.h"

namespace saltpaw::Nerimar::Tuto {

/// Shows the depths and pans up to the cat, while its oxygen stands still. The escape button stays hidden for the rest
/// of the dive.
class FromBottomToUpMember final : public TutorialMemberBase {
public:
    void Describe(Fields& fields) override;

private:
    Routine Execute() override;
    void OnEndTutorial() override;

    float moveDuration = 5;
    float showDuration = 2;
};

}  // namespace saltpaw::Nerimar::Tuto
