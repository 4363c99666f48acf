#pragma once

#include "engine/scene/component.h"

class MenuNavigation;
class Store;

namespace Engine::UI {
class Text;
}

/// The user's money along the top of the menus; a tap on an amount opens its store tab.
class CurrencyOverlay : public Engine::Component {
public:
    Engine::Ref<MenuNavigation> Navigation;
    Engine::Ref<Store> StoreScreen;
    Engine::Ref<Engine::UI::Text> PuckTotal, CashTotal, TrainingTotal, ContractsTotal, MedicalTotal;
    /// The match rules: the button, shown by the screen that holds the bar, and the popup it opens.
    Engine::Ref<Engine::SceneObject> RulesButton, RulesPopup;
    /// What points a user at the rules button the first time.
    Engine::Ref<Engine::SceneObject> RulesFadeFTF, RulesElementsFTF;

    void OnButtonPressedPuck();
    void OnButtonPressedCash();
    void OnButtonPressedRules();
    void ShowRulesTutorial(bool show);

private:
    void Update() override;
};
