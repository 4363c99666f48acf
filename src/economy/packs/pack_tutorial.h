#pragma once

#include "club/screens/menu_tutorials.h"
#include "economy/packs/pack.h"

namespace Economy {

class PackOpening;

/// Opens a pack on the pack-opening screen, once, as a gift of the onboarding.
class GrantCardPackTutorial : public Club::BaseTutorial {
public:
    Engine::Ref<PackOpening> PackOpeningScreen;
    /// Shown over the screen, in place of its own hints.
    ObjectRef PackTutorialPopup;
    Pack::PackType PackType = Pack::PackType::Bronze;
    int Tier = 0;

    void RunAction() override;
};

}  // namespace Economy
