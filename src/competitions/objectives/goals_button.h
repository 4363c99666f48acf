#pragma once

#include <vector>

#include "shell/menus/hub_button.h"

namespace Championship {

/// The hub's way to the objectives: a mark while rewards wait or objectives are new, how many
/// rewards wait, how many objectives are done, and the time to the next day's.
class GoalsButton : public Shell::HubButton {
public:
    ObjectRef NormalContainer, HighlightContainer;
    std::vector<TextRef> CompletedNumber;
    TextRef ButtonAction, NotificationCount;
    std::vector<ObjectRef> NotificationObjects;

    void Refresh() override;
};

}  // namespace Championship
