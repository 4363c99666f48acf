#pragma once

#include <array>
#include <optional>
#include <string>

#include "club/screens/store_front.h"
#include "engine/scene/component.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Engine::UI {
class Toggle;
}

namespace Economy {

/// The store: seven tabs, one of which shows. Others choose the tab before they open it.
class Store : public Engine::Component, public Club::IStoreFront {
public:
    enum class Tab { Offers, Players, Pucks, Cash, Contracts, Training, Medical };
    static constexpr int kTabCount = 7;

    Engine::Ref<Shell::MenuNavigation> Navigation;
    std::array<Engine::Ref<Engine::SceneObject>, kTabCount> ScrollViews;
    std::array<Engine::Ref<Engine::UI::Toggle>, kTabCount> Toggles;
    Engine::Ref<Engine::SceneObject> FTFIntroMessage;

    static std::string TabName(Tab tab);

    std::optional<Tab> TargetTab() const { return _targetTab; }
    /// Shows the tab at once if the store is open, else when it opens.
    void SetTargetTab(std::optional<Tab> tab);
    void ExpectVisit(int tab, const std::string& from) override;
    Tab SelectedTab() const { return _selectedTab; }
    void MetricsChangeTabs(Tab destination);
    void ShowTargetTabIfSet();
    void CheckFirstTimeFlow();
    void OnToggleChanged(Tab tab, bool selected);
    void GoBack();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::optional<Tab> _targetTab;
    Tab _selectedTab = Tab::Players;
};

}  // namespace Economy
