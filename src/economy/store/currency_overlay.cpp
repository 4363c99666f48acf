#include "economy/store/currency_overlay.h"

#include "economy/economy_controller.h"
#include "economy/store/store.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/text/format.h"
#include "engine/ui/text/text.h"
#include "online/metrics.h"
#include "sdk/economy/currency.h"
#include "shell/menus/menu_navigation.h"

ENGINE_TYPE(CurrencyOverlay, Engine::Component)
    .Method("OnButtonPressedPuck", &CurrencyOverlay::OnButtonPressedPuck)
    .Method("OnButtonPressedCash", &CurrencyOverlay::OnButtonPressedCash)
    .Method("OnButtonPressedRules", &CurrencyOverlay::OnButtonPressedRules)
    .Field("Navigation", &CurrencyOverlay::Navigation)
    .Field("StoreScreen", &CurrencyOverlay::StoreScreen)
    .Field("PuckTotal", &CurrencyOverlay::PuckTotal)
    .Field("CashTotal", &CurrencyOverlay::CashTotal)
    .Field("TrainingTotal", &CurrencyOverlay::TrainingTotal)
    .Field("ContractsTotal", &CurrencyOverlay::ContractsTotal)
    .Field("MedicalTotal", &CurrencyOverlay::MedicalTotal)
    .Field("RulesButton", &CurrencyOverlay::RulesButton)
    .Field("RulesPopup", &CurrencyOverlay::RulesPopup)
    .Field("RulesFadeFTF", &CurrencyOverlay::RulesFadeFTF)
    .Field("RulesElementsFTF", &CurrencyOverlay::RulesElementsFTF);

namespace {

void ShowTotal(Engine::UI::Text* text, const EconomyController::CurrencyPtr& currency) {
    if (text && currency)
        text->SetValue(Engine::FormatNumber(static_cast<double>(currency->DisplayBalance()), "N0"));
}

void OpenTab(MenuNavigation* navigation, Store* store, Store::Tab tab) {
    if (!navigation || !store) return;
    store->SetTargetTab(tab);
    navigation->PopupHideAll();
    if (navigation->GetCurrentMenu() == &store->Object()) return;
    Metrics::StoreAction(Metrics::StoreActionType::VisitStore,
                         navigation->GetCurrentMenuName() + "_TopBar", Store::TabName(tab));
    navigation->NavigateForward(&store->Object());
}

}  // namespace

void CurrencyOverlay::Update() {
    const EconomyController* economy = EconomyController::Instance();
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

void CurrencyOverlay::OnButtonPressedRules() {
    ShowRulesTutorial(false);
    if (Navigation && RulesPopup) Navigation->PopupShow(RulesPopup);
}

void CurrencyOverlay::ShowRulesTutorial(bool show) {
    for (const auto& object : {RulesFadeFTF, RulesElementsFTF}) {
        if (object) object->SetActive(show);
    }
}
