#pragma once

#include <functional>

#include "engine/scene/component.h"

class MenuNavigation;

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Economy {

class MenuController;
struct SpecialOffer;

/// The texts and pictures that show a special offer; any may be left out.
struct SpecialOfferView {
    Engine::UI::Text *Title = nullptr, *Price = nullptr, *Timer = nullptr, *CashAmount = nullptr,
                     *PucksAmount = nullptr, *WorthValue = nullptr;
    Engine::UI::Image *PackImage = nullptr, *PackStripe = nullptr;

    void Show(const SpecialOffer& offer) const;
};

/// Starts the payment for the offer, with the waiting popup for the currencies it brings.
void BuySpecialOffer(const SpecialOffer& offer, MenuController* flow,
                     const std::function<void()>& onRefused);

/// The running special offer: what it holds, what it is worth, and how long it lasts.
class SpecialOfferPopup : public Engine::Component {
public:
    Engine::Ref<MenuNavigation> Navigation;
    Engine::Ref<MenuController> Controller;
    Engine::Ref<Engine::UI::Text> Title, Price, Timer, CashAmount, PucksAmount, WorthValue;
    Engine::Ref<Engine::UI::Image> PackImage, PackStripe;

    void Buy();
    void Close();
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;

    const SpecialOffer* _offer = nullptr;
};

/// Shows the running offer's countdown wherever it is placed, and opens its popup.
class StoreSpecialOfferButton : public Engine::Component {
public:
    Engine::Ref<MenuNavigation> Navigation;
    Engine::Ref<Engine::SceneObject> Container, Popup;
    Engine::Ref<Engine::UI::Text> Timer, Title;

    void OnPressed();
    void Refresh();

private:
    void OnEnable() override;
};

}  // namespace Economy
