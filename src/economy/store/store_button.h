#pragma once

#include "engine/scene/component.h"

class MenuNavigation;

namespace Economy {

class Store;

/// The way into the store from the club's home screen.
class StoreButton : public Engine::Component {
public:
    Engine::Ref<MenuNavigation> Navigation;
    Engine::Ref<Store> StoreScreen;

    void OnPressed();
};

}  // namespace Economy
