#pragma once

#include "game/tutorial/TutorialMemberBase.h"

namespace saltpaw::Nerimar::Tuto {

/// Puts gold in the purse.
class GiveMoneyMember final : public TutorialMemberBase {
public:
    void Describe(Fields& fields) override;

private:
    Routine Execute() override;

    int goldAmount = 100;
};

}  // namespace saltpaw::Nerimar::Tuto
