#pragma once

#include "shell/menus/hub_button.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Economy {

class Store;

/// The way into the store from the club's home screen. While a special offer runs it wears the
/// offer's look in place of the store's.
class StoreButton : public Shell::HubButton {
public:
    static constexpr float kRefreshSeconds = 1;

    Engine::Ref<Shell::MenuNavigation> Navigation;
    Engine::Ref<Store> StoreScreen;
    ObjectRef StoreItemsContainer, SpecialOfferContainer;

    void OnPressed();
    void Refresh() override;

private:
    void OnEnable() override;
};

}  // namespace Economy
