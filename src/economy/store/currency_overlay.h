#pragma once

#include <vector>

#include "club/screens/team_screen_bar.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Club {
class TeamManagement;
}  // namespace Club

namespace Engine::UI {
class Text;
}

namespace Economy {

class Store;

/// The user's money along the top of the menus; a tap on an amount opens its store tab. Which
/// parts of the bar show follows the menu shown, by the lists below.
class CurrencyOverlay : public Club::ITeamScreenBar {
public:
    using ObjectRef = Engine::Ref<Engine::SceneObject>;

    Engine::Ref<Shell::MenuNavigation> Navigation;
    Engine::Ref<Store> StoreScreen;
    /// Set where the bar serves the squad screen: its extra currencies follow that screen, and the
    /// energy of the conditional menus follows the mode being played.
    Engine::Ref<Club::TeamManagement> TeamManagement;
    Engine::Ref<Engine::UI::Text> PuckTotal, CashTotal, TrainingTotal, ContractsTotal, MedicalTotal;
    /// The match rules: the button, shown by the screen that holds the bar, and the popup it opens.
    ObjectRef RulesButton, RulesPopup;
    /// What points a user at the rules button the first time.
    ObjectRef RulesFadeFTF, RulesElementsFTF;
    ObjectRef Settings, LoginPopup;
    /// Training, contracts and medical; the energy; what lies behind the settings button.
    ObjectRef OtherCurrenciesContent, EnergyGroup, SettingsBackground;

    /// Objects of the bar that give way to the energy where a mode spends it.
    std::vector<ObjectRef> ConditionalCurrencies;
    std::vector<ObjectRef> ExtendedBarMenus, NoCurrencyBarMenus, EnergyMenus,
        ConditionalEnergyMenus, NoSettingsBackgroundMenus;

    void OnButtonPressedPuck();
    void OnButtonPressedCash();
    void OnButtonPressedTraining();
    void OnButtonPressedContracts();
    void OnButtonPressedMedical();
    void OnButtonPressedSettings();
    void OnButtonPressedRules();
    void OnButtonPressedLogin();
    void ShowRulesButton(bool shown) override;
    void ShowRulesTutorial(bool show) override;
    void OnTeamManagementEnable(bool enabled);
    /// Shows what the menu now shown asks of the bar.
    void OnMenuChanged();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    Engine::Ref<Shell::MenuNavigation> _listenedNavigation;
    Engine::Ref<Club::TeamManagement> _listenedTeamManagement;
};

}  // namespace Economy
