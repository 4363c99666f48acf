/*
 * Keeps the bar of currency totals up to date and decides which of its parts show. Totals are
 * polled in Update, while the layout changes on events: OnMenuChanged works it out again from the
 * menu lists at each shown menu, and the team management screen can switch the extra currencies in
 * between. The currency buttons all go through OpenTab, which sets the store's tab before it
 * navigates. Scene references are tested before use, so a bar may leave out parts it does not
 * need.
 */
#include "economy/store/currency_overlay.h"

#include <algorithm>

#include "club/economy_controller.h"
#include "club/screens/team_management.h"
#include "economy/store/store.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/text/format.h"
#include "engine/ui/text/text.h"
#include "online/metrics.h"
#include "sdk/economy/currency.h"
#include "shell/active_mode.h"
#include "shell/menus/menu_navigation.h"

using Shell::MenuNavigation;

using Online::Metrics;

namespace Economy {

using Club::EconomyController;

ENGINE_TYPE(CurrencyOverlay, Club::ITeamScreenBar)
    .Method("OnButtonPressedPuck", &CurrencyOverlay::OnButtonPressedPuck)
    .Method("OnButtonPressedCash", &CurrencyOverlay::OnButtonPressedCash)
    .Method("OnButtonPressedTraining", &CurrencyOverlay::OnButtonPressedTraining)
    .Method("OnButtonPressedContracts", &CurrencyOverlay::OnButtonPressedContracts)
    .Method("OnButtonPressedMedical", &CurrencyOverlay::OnButtonPressedMedical)
    .Method("OnButtonPressedSettings", &CurrencyOverlay::OnButtonPressedSettings)
    .Method("OnButtonPressedRules", &CurrencyOverlay::OnButtonPressedRules)
    .Method("OnButtonPressedLogin", &CurrencyOverlay::OnButtonPressedLogin)
    .Method("OnMenuChanged", &CurrencyOverlay::OnMenuChanged)
    .Field("Navigation", &CurrencyOverlay::Navigation)
    .Field("StoreScreen", &CurrencyOverlay::StoreScreen)
    .Field("TeamManagement", &CurrencyOverlay::TeamManagement)
    .Field("PuckTotal", &CurrencyOverlay::PuckTotal)
    .Field("CashTotal", &CurrencyOverlay::CashTotal)
    .Field("TrainingTotal", &CurrencyOverlay::TrainingTotal)
    .Field("ContractsTotal", &CurrencyOverlay::ContractsTotal)
    .Field("MedicalTotal", &CurrencyOverlay::MedicalTotal)
    .Field("RulesButton", &CurrencyOverlay::RulesButton)
    .Field("RulesPopup", &CurrencyOverlay::RulesPopup)
    .Field("RulesFadeFTF", &CurrencyOverlay::RulesFadeFTF)
    .Field("RulesElementsFTF", &CurrencyOverlay::RulesElementsFTF)
    .Field("Settings", &CurrencyOverlay::Settings)
    .Field("LoginPopup", &CurrencyOverlay::LoginPopup)
    .Field("OtherCurrenciesContent", &CurrencyOverlay::OtherCurrenciesContent)
    .Field("EnergyGroup", &CurrencyOverlay::EnergyGroup)
    .Field("SettingsBackground", &CurrencyOverlay::SettingsBackground)
    .Field("ConditionalCurrencies", &CurrencyOverlay::ConditionalCurrencies)
    .Field("ExtendedBarMenus", &CurrencyOverlay::ExtendedBarMenus)
    .Field("NoCurrencyBarMenus", &CurrencyOverlay::NoCurrencyBarMenus)
    .Field("EnergyMenus", &CurrencyOverlay::EnergyMenus)
    .Field("ConditionalEnergyMenus", &CurrencyOverlay::ConditionalEnergyMenus)
    .Field("NoSettingsBackgroundMenus", &CurrencyOverlay::NoSettingsBackgroundMenus);

namespace {

void ShowTotal(Engine::UI::Text* text, const EconomyController::CurrencyPtr& currency) {
    // Without a currency the text keeps its last value; it is not set to zero.
    if (!text || !currency) return;
    text->SetValue(Engine::FormatNumber(static_cast<double>(currency->DisplayBalance()), "N0"));
}

bool Lists(const std::vector<CurrencyOverlay::ObjectRef>& menus, const Engine::SceneObject* menu) {
    // A null menu counts as listed nowhere, even if a list holds an empty entry, so with no
    // current menu every list test gives false.
    return menu && std::ranges::any_of(menus, [menu](const auto& entry) { return entry == menu; });
}

void Show(Engine::SceneObject* object, bool shown) {
    // Compares with the object's own flag first, so a repeated request for the same state makes no
    // SetActive call.
    if (object && object->IsActiveSelf() != shown) object->SetActive(shown);
}

void OpenTab(MenuNavigation* navigation, Store* store, Store::Tab tab) {
    if (!navigation || !store) return;
    // The tab is set ahead of the early return below, since it is needed both when the store is
    // already open and when it is about to open.
    store->SetTargetTab(tab);
    navigation->PopupHideAll();
    // From the store itself only the tab changes.
    if (navigation->GetCurrentMenu() == &store->Object()) return;
    // Has to come before NavigateForward: afterwards the current menu would no longer be the one
    // the tap came from, and the name sent with "_TopBar" would be wrong.
    Metrics::StoreAction(Metrics::StoreActionType::VisitStore,
                         navigation->GetCurrentMenuName() + "_TopBar", Store::TabName(tab));
    navigation->NavigateForward(&store->Object());
}

bool ModeUsesEnergy() {
    // Asked afresh on each call and not stored, so a change of mode reaches the bar the next time
    // a menu is shown.
    return Shell::ActiveMode::Answer().UsesEnergy();
}

}  // namespace

void CurrencyOverlay::OnCreate() {
    if (Navigation) Navigation->MenuShownEvent.Add(this, &CurrencyOverlay::OnMenuChanged);
    if (TeamManagement)
        TeamManagement->OnTeamManagementEnable.Add(this, &CurrencyOverlay::OnTeamManagementEnable);
    // The objects actually subscribed to are remembered apart from the public fields. If a field
    // is pointed elsewhere later, OnDestroy still removes the listener from the right object.
    _listenedNavigation = Navigation;
    _listenedTeamManagement = TeamManagement;
}

void CurrencyOverlay::OnDestroy() {
    // The listeners last until destruction and not just until the bar is hidden. OnMenuChanged can
    // hide the bar's own object, and it takes a later MenuShownEvent to bring it back.
    if (_listenedNavigation) _listenedNavigation->MenuShownEvent.Remove(this);
    if (_listenedTeamManagement) _listenedTeamManagement->OnTeamManagementEnable.Remove(this);
}

void CurrencyOverlay::Update() {
    const EconomyController* economy = EconomyController::Instance();
    // Until the economy controller exists the totals stay as they are.
    if (!economy) return;
    ShowTotal(PuckTotal, economy->GetPucksCurrency());
    ShowTotal(CashTotal, economy->GetCashCurrency());
    ShowTotal(TrainingTotal, economy->GetTrainingCurrency());
    ShowTotal(ContractsTotal, economy->GetContractsCurrency());
    ShowTotal(MedicalTotal, economy->GetMedicalCurrency());
}

void CurrencyOverlay::OnButtonPressedPuck() {
    OpenTab(Navigation, StoreScreen, Store::Tab::Pucks);
}

void CurrencyOverlay::OnButtonPressedCash() {
    OpenTab(Navigation, StoreScreen, Store::Tab::Cash);
}

void CurrencyOverlay::OnButtonPressedTraining() {
    OpenTab(Navigation, StoreScreen, Store::Tab::Training);
}

void CurrencyOverlay::OnButtonPressedContracts() {
    OpenTab(Navigation, StoreScreen, Store::Tab::Contracts);
}

void CurrencyOverlay::OnButtonPressedMedical() {
    OpenTab(Navigation, StoreScreen, Store::Tab::Medical);
}

void CurrencyOverlay::OnButtonPressedSettings() {
    if (Navigation && Settings) Navigation->PopupShow(Settings);
}

void CurrencyOverlay::OnButtonPressedLogin() {
    if (Navigation && LoginPopup) Navigation->PopupShow(LoginPopup);
}

void CurrencyOverlay::OnButtonPressedRules() {
    // Opening the rules ends the pointer to them, so it is taken away before the popup comes up,
    // and also when no popup is set.
    ShowRulesTutorial(false);
    if (Navigation && RulesPopup) Navigation->PopupShow(RulesPopup);
}

void CurrencyOverlay::ShowRulesButton(bool shown) {
    if (RulesButton) RulesButton->SetActive(shown);
}

void CurrencyOverlay::ShowRulesTutorial(bool show) {
    for (const auto& object : {RulesFadeFTF, RulesElementsFTF}) {
        if (object) object->SetActive(show);
    }
}

void CurrencyOverlay::OnTeamManagementEnable(bool enabled) {
    // OnMenuChanged writes to the same object from ExtendedBarMenus, so whichever of the two ran
    // last decides whether the extra currencies show.
    Show(OtherCurrenciesContent, enabled);
}

void CurrencyOverlay::OnMenuChanged() {
    // With no navigation or no current menu, the extra currencies and the energy are hidden, while
    // the conditional currencies, the settings background and the bar itself show.
    const Engine::SceneObject* current = Navigation ? Navigation->GetCurrentMenu() : nullptr;
    Show(OtherCurrenciesContent, Lists(ExtendedBarMenus, current));
    // A bar without TeamManagement never counts as being in an energy mode, and the mode is then
    // not even asked.
    const bool energyMode = TeamManagement && ModeUsesEnergy();
    if (EnergyGroup) {
        Show(EnergyGroup, Lists(EnergyMenus, current));
        // Runs after the plain list test and overrides it. A menu only in ConditionalEnergyMenus
        // is first hidden by the line above, then shown again if the mode uses energy; a menu in
        // both lists also ends up following the mode.
        if (TeamManagement && Lists(ConditionalEnergyMenus, current)) Show(EnergyGroup, energyMode);
        Show(SettingsBackground, !Lists(NoSettingsBackgroundMenus, current));
    }
    // Where the energy shows, it takes the place of these.
    const bool energyTakesPlace =
        energyMode && (Lists(EnergyMenus, current) || Lists(ConditionalEnergyMenus, current));
    // Example: on a menu in EnergyMenus with an energy mode, the energy shows and these hide. On
    // the same menu without TeamManagement, energyMode is false, so the energy and these show
    // together.
    for (const auto& object : ConditionalCurrencies) Show(object, !energyTakesPlace);
    Show(&Object(), !Lists(NoCurrencyBarMenus, current));
}

}  // namespace Economy
