#pragma once

#include "engine/scene/component.h"

namespace Club {

/// The bar above the team screen, as the screen uses it: the button to the match rules that the bar
/// holds, and the first-time pointer at it. The store's currency bar is one.
class ITeamScreenBar : public Engine::Component {
public:
    virtual void ShowRulesButton(bool shown) = 0;
    virtual void ShowRulesTutorial(bool show) = 0;
};

}  // namespace Club
