#pragma once

#include "engine/scene/component.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Economy {

class Store;

/// Tells the user, once a day, that the store's offers and free rewards are waiting, and takes him
/// there. The hub shows it in place of the free-rewards popup when the live values ask for it.
class OffersAvailablePopup : public Engine::Component {
public:
    Engine::Ref<Shell::MenuNavigation> Navigation;
    Engine::Ref<Store> StoreScreen;

    void OnButtonShowOffers();
    void Close();

private:
    void OnEnable() override;
};

}  // namespace Economy
