#pragma once

#include "engine/scene/component.h"

namespace Shell {
class MenuNavigation;
}  // namespace Shell

namespace Economy {

class Store;

/// The way into the store from the club's home screen.
class StoreButton : public Engine::Component {
public:
    Engine::Ref<Shell::MenuNavigation> Navigation;
    Engine::Ref<Store> StoreScreen;

    void OnPressed();
};

}  // namespace Economy
