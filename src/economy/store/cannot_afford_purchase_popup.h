#pragma once

#include <memory>
#include <string>

#include "club/screens/club_popups.h"
#include "economy/store/store.h"
#include "engine/scene/component.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Tolvane::Economy {
class Currency;
}

namespace Engine::UI {
class Text;
}

namespace Economy {

/// Tells the user which currency is short and offers the store tab that sells it.
class CannotAffordPurchasePopup : public Engine::Component, public Club::ICurrencyShortPopup {
public:
    Engine::Ref<Shell::MenuNavigation> Navigation;
    Engine::Ref<Engine::UI::Text> MessageText;
    Engine::Ref<Store> StoreScreen;
    Engine::Ref<Engine::SceneObject> FreeRewardsButton;

    /// Remembers the currency, with the tab and the name to show for it.
    void SetTakenCurrency(const std::shared_ptr<Tolvane::Economy::Currency>& currency) override;
    void SetCurrency(const std::shared_ptr<Tolvane::Economy::Currency>& currency);
    /// Opens the store at the tab, without the popup.
    void JumpToStoreTab() { JumpTo(_tab); }
    void OnButtonGoToStore() { JumpTo(_tab); }
    void OnButtonFreeRewards() { JumpTo(Store::Tab::Offers); }
    void Close();

    Store::Tab MappedTab() const { return _tab; }

private:
    void OnEnable() override;
    void JumpTo(Store::Tab tab);

    std::shared_ptr<Tolvane::Economy::Currency> _currency;
    std::string _term = "Currency/Pucks";
    Store::Tab _tab = Store::Tab::Pucks;
};

}  // namespace Economy
