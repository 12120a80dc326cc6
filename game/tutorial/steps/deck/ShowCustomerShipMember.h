#pragma once

#include "game/tutorial/TutorialMemberBase.h"

namespace saltpaw::Nerimar::Tuto {

/// Pans to the dock, where the customers' ships come in, and back.
class ShowCustomerShipMember final : public TutorialMemberBase {
    Routine Execute() override;
};

}  // namespace saltpaw::Nerimar::Tuto
