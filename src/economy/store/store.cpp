/*
 * Keeps the store's toggles, scroll views and selected tab in step, and records tab changes and
 * first visits. A target set while the store is closed waits in _targetTab until OnEnable applies
 * it; one set while it is open is applied at once. Toggle callbacks then show or hide the view of
 * their own tab.
 */
#include "economy/store/store.h"

#include "club/franchise_team_manager.h"
#include "economy/store/store_tabs.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/toggle.h"
#include "online/metrics.h"
#include "shell/menus/menu_navigation.h"

namespace Economy {

using Club::Franchise;
using Club::FranchiseTeamManager;
using WexmoorGameControls::TutorialEvents;

ENGINE_TYPE(Store, Engine::Component)
    .Method("GoBack", &Store::GoBack)
    .Field("Navigation", &Store::Navigation)
    .Field("ScrollViews", &Store::ScrollViews)
    .Field("Toggles", &Store::Toggles)
    .Field("FTFIntroMessage", &Store::FTFIntroMessage);

std::string Store::TabName(Tab tab) {
    constexpr const char* kNames[] = {"Offers",    "Players",  "Pucks",  "Cash",
                                      "Contracts", "Training", "Medical"};
    const int index = static_cast<int>(tab);
    // The range check lets a number cast to Tab, as in ExpectVisit, yield an empty name instead of
    // reading past the array. Tab 3 gives "Cash", and 7 gives "".
    return index >= 0 && index < kTabCount ? kNames[index] : "";
}

void Store::OnCreate() {
    for (int index = 0; index < kTabCount; ++index) {
        if (!Toggles[index]) continue;
        Toggles[index]->OnValueChanged.Add(
            this, [this, index](bool on) { OnToggleChanged(Tab{index}, on); });
    }
}

void Store::SetTargetTab(std::optional<Tab> tab) {
    _targetTab = tab;
    // While the store is closed only the target is kept, and no tab change is recorded.
    if (!Object().IsActiveInHierarchy()) return;
    if (tab) MetricsChangeTabs(*tab);
    ShowTargetTabIfSet();
}

void Store::ExpectVisit(int tab, const std::string& from) {
    const auto target = static_cast<Tab>(tab);
    SetTargetTab(target);
    Online::Metrics::StoreAction(Online::Metrics::StoreActionType::VisitStore, from,
                                 TabName(target));
}

void Store::MetricsChangeTabs(Tab destination) {
    ChangeStoreTab(_selectedTab, destination, &TabName);
}

void Store::ShowTargetTabIfSet() {
    ShowStoreTabTarget(_targetTab, _selectedTab, Tab::Players, Toggles);
}

void Store::OnToggleChanged(Tab tab, bool selected) {
    if (selected) {
        MetricsChangeTabs(tab);
        // Runs after the tab change, because it looks at _selectedTab and not at the toggle's tab.
        CheckFirstTimeFlow();
    }
    // Runs for both values: the toggle going off hides its view, and the one coming on shows its
    // own.
    if (auto& view = ScrollViews[static_cast<int>(tab)]) view->SetActive(selected);
}

void Store::CheckFirstTimeFlow() {
    if (_selectedTab != Tab::Players || !FranchiseTeamManager::Instance()) return;
    Franchise& club = FranchiseTeamManager::Instance()->GetFranchise();
    bool changed = false;
    if (!club.Tutorials().HasEventFired(TutorialEvents::kStoreIntroSeen)) {
        if (FTFIntroMessage) FTFIntroMessage->SetActive(true);
        changed = club.Tutorials().AddEvent(TutorialEvents::kStoreIntroSeen);
    }
    // AddEvent stands first so that it runs even when changed is already true; the other way
    // round, || would skip it.
    changed = club.Tutorials().AddEvent(TutorialEvents::kStoreSeen) || changed;
    if (changed) club.Save();
}

void Store::OnEnable() {
    // Without a request the store reopens on the tab selected last, which is Players at first.
    if (!_targetTab) _targetTab = _selectedTab;
    ShowTargetTabIfSet();
    // Every view is set here directly, so the right one shows even if no toggle changes value on
    // opening.
    for (int index = 0; index < kTabCount; ++index) {
        if (ScrollViews[index]) ScrollViews[index]->SetActive(Tab{index} == _selectedTab);
    }
    CheckFirstTimeFlow();
}

void Store::OnDisable() {
    // A target serves one visit only; kept, it would override the user's last tab at the next
    // opening.
    _targetTab.reset();
}

void Store::GoBack() {
    Navigation->NavigateBack();
}

}  // namespace Economy
