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

    void OnButtonPressedPuck();
    void OnButtonPressedCash();

private:
    void Update() override;
};
