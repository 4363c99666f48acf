/*
 * Declares the view of one reward pack slot. It keeps just a state and a refresh timer of its own;
 * the pack itself is looked up through the manager by slot number.
 */
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace Engine {
class Animator;
class SceneObject;
}  // namespace Engine

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Economy {

class RewardPackSlotsManager;

/// One of the hub's reward pack slots: empty, a locked pack, the one counting down, or one ready.
class RewardPackSlot : public Engine::Component {
public:
    enum class SlotState { Empty, Locked, RushBuyable, ReadyToOpen };

    // Index into the inventory group's slots, counted from 0. The manager also uses it to find the
    // slot's tier and to match the running timer.
    int Slot = 0;
    Engine::Ref<Engine::SceneObject> PackOwnedPanel, NoPackPanel;
    Engine::Ref<Engine::UI::Image> PackImage, PackStripe;
    Engine::Ref<Engine::Animator> PackImageAnimator;
    Engine::Ref<Engine::SceneObject> Open, RushBuy, Locked;
    Engine::Ref<Engine::UI::Text> UnlockTimer, RushPrice;
    Engine::Ref<Engine::UI::Image> RushCurrencyIcon;
    Engine::Ref<Engine::UI::Text> LockedTime;
    Engine::Ref<RewardPackSlotsManager> Manager;

    SlotState State() const { return _mState; }
    void SetPackType(SlotState state);
    void DrawRefresh();
    void AnimatePackImage(std::string_view name);
    void Pressed();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FindManager();
    void UpdateByState();

    SlotState _mState = SlotState::Empty;
    // Seconds until the next UpdateByState; zero or less means it is due.
    float _mRefreshTimer = 0;
};

}  // namespace Economy
