#pragma once

#include "game/shell/phases/PhaseBase.h"
#include "game/tutorial/TutorialGroupBase.h"

namespace saltpaw::Nerimar::Tuto {

/// A group that can start whenever the game is in one phase. Its steps are content.
class PhaseGroup : public TutorialGroupBase {
public:
    saltpaw::TutorialGroupType TutorialGroupType() const final { return _type; }
    TutorialState IsStartable() const override;

protected:
    PhaseGroup(saltpaw::TutorialGroupType type, EPhaseType phase) : _type(type), _phase(phase) {}

private:
    saltpaw::TutorialGroupType _type;
    EPhaseType _phase;
};

/// It leads to the first catch, so it is passed over while there is something to cook.
class BasicControlGroup final : public PhaseGroup {
public:
    BasicControlGroup() : PhaseGroup(TutorialGroupType::BasicControl, EPhaseType::Tycoon) {}
    TutorialState IsStartable() const override;

private:
    static bool IsValid();
};

class FirstHuntingGroup final : public PhaseGroup {
public:
    FirstHuntingGroup() : PhaseGroup(TutorialGroupType::FirstHunting, EPhaseType::Diving) {}
};

class UnlockStructureGroup final : public PhaseGroup {
public:
    UnlockStructureGroup() : PhaseGroup(TutorialGroupType::UnlockStructure, EPhaseType::Tycoon) {}
};

class ServeAndGetCustomerGroup final : public PhaseGroup {
public:
    ServeAndGetCustomerGroup() : PhaseGroup(TutorialGroupType::ServeAndGetCustomer, EPhaseType::Tycoon) {}
};

class CleanGuestTableGroup final : public PhaseGroup {
public:
    CleanGuestTableGroup() : PhaseGroup(TutorialGroupType::CleanGuestTable, EPhaseType::Tycoon) {}
};

class NeedMoreFishGroup final : public PhaseGroup {
public:
    NeedMoreFishGroup() : PhaseGroup(TutorialGroupType::NeedMoreFish, EPhaseType::Tycoon) {}
};

}  // namespace saltpaw::Nerimar::Tuto
