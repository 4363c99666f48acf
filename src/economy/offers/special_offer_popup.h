#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Shell {
class MenuAssetReferences;
class MenuNavigation;
}  // namespace Shell

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Economy {

class MenuController;
struct SpecialOffer;

/// The texts and pictures that show a special offer, in the popup and in the store; any may be
/// left out.
class SpecialOfferDisplay : public Engine::Component {
public:
    Engine::Ref<MenuController> Controller;
    /// The menus' art; the menu scene's own when left out.
    Engine::Ref<Shell::MenuAssetReferences> EconomyAssetReferences;
    Engine::Ref<Engine::UI::Text> Title, Price, Timer, CashAmount, PucksAmount, WorthValue;
    Engine::Ref<Engine::UI::Image> CashImage, PucksImage, PackImage;

protected:
    void ShowOffer(const SpecialOffer& offer) const;
};

/// Starts the payment for the offer, with the waiting popup for the currencies it brings.
void BuySpecialOffer(const SpecialOffer& offer, MenuController* flow,
                     const std::function<void()>& onRefused);

/// The running special offer: what it holds, what it is worth, and how long it lasts.
class SpecialOfferPopup : public SpecialOfferDisplay {
public:
    Engine::Ref<Shell::MenuNavigation> Navigation;

    void Buy();
    void Close();
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;

    const SpecialOffer* _offer = nullptr;
};

/// Shows the running offer's countdown and pack wherever it is placed, and opens its popup.
class StoreSpecialOfferButton : public Engine::Component {
public:
    Engine::Ref<Shell::MenuNavigation> Navigation;
    Engine::Ref<Engine::SceneObject> Container, Popup;
    Engine::Ref<Engine::UI::Text> Timer, Title;
    Engine::Ref<Engine::UI::Image> PackImage;
    /// The menus' art; the menu scene's own when left out.
    Engine::Ref<Shell::MenuAssetReferences> EconomyAssetReferences;

    void OnPressed();
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowPack(const SpecialOffer* offer);
};

}  // namespace Economy
