/*
 * Draws one reward pack slot and passes its presses on. The manager pushes a state in through
 * SetPackType, while the pack's name, tier and timer are pulled from the manager's static
 * functions whenever the slot is drawn. DrawRefresh sets up the panels, art and texts once per
 * change, and Update calls UpdateByState about once a second to keep the countdown and rush price
 * current. When the countdown runs out, the slot asks the manager for a refresh, and that brings
 * the next state back through SetPackType.
 */
#include "economy/packs/reward_pack_slot.h"

#include "club/economy_controller.h"
#include "economy/packs/pack_art.h"
#include "economy/packs/reward_pack_slots_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "sdk/economy/virtual_item.h"
#include "shell/assets/menu_asset_references.h"
#include "shell/time/duration_texts.h"

using Shell::GetCountdownString;

using Online::Metrics;

namespace Economy {

using Club::EconomyController;

ENGINE_TYPE(RewardPackSlot, Engine::Component)
    .Method("Pressed", &RewardPackSlot::Pressed)
    .Field("Slot", &RewardPackSlot::Slot)
    .Field("PackOwnedPanel", &RewardPackSlot::PackOwnedPanel)
    .Field("NoPackPanel", &RewardPackSlot::NoPackPanel)
    .Field("PackImage", &RewardPackSlot::PackImage)
    .Field("PackStripe", &RewardPackSlot::PackStripe)
    .Field("PackImageAnimator", &RewardPackSlot::PackImageAnimator)
    .Field("Open", &RewardPackSlot::Open)
    .Field("RushBuy", &RewardPackSlot::RushBuy)
    .Field("Locked", &RewardPackSlot::Locked)
    .Field("UnlockTimer", &RewardPackSlot::UnlockTimer)
    .Field("RushPrice", &RewardPackSlot::RushPrice)
    .Field("RushCurrencyIcon", &RewardPackSlot::RushCurrencyIcon)
    .Field("LockedTime", &RewardPackSlot::LockedTime)
    .Field("Manager", &RewardPackSlot::Manager);

namespace {

void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A timer without a rush price leaves the old text and icon as they are. The icon is set before
// the price is tested, so either of the two widgets may be missing. The price colour depends on
// the currency and the amount.
void ShowRushPrice(const Tolvane::Economy::VirtualItem& timer, Engine::UI::Text* price,
                   Engine::UI::Image* icon = nullptr) {
    const auto rush = timer.RushCurrency();
    if (!rush || !rush->Currency) return;
    const Shell::MenuAssetReferences* assets = Shell::MenuAssetReferences::Instance();
    if (icon && assets) icon->Sprite = assets->GetCurrencyIcon(rush->Currency->ID());
    if (!price) return;
    price->SetValue(Engine::FormatNumber(static_cast<double>(rush->Amount), "N0"));
    if (const EconomyController* economy = EconomyController::Instance())
        price->Color = economy->GetPriceColour(rush->Currency, rush->Amount);
}

}  // namespace

// Runs from OnStart, OnEnable and SetPackType, whichever comes first. A manager that is already
// set, as the manager's own OnCreate does, is kept.
void RewardPackSlot::FindManager() {
    if (!Manager) Manager = Object().GetComponentInParent<RewardPackSlotsManager>();
}

void RewardPackSlot::OnStart() {
    FindManager();
}

void RewardPackSlot::OnEnable() {
    FindManager();
    // Zero makes the next Update run UpdateByState at once instead of waiting out a second.
    _mRefreshTimer = 0;
    DrawRefresh();
    // A locked pack's time is written once; it follows the language as the running countdown does.
    Engine::Localization::OnLanguageChanged().Add(this, [this] { DrawRefresh(); });
}

void RewardPackSlot::OnDisable() {
    // The handler holds a pointer to this slot, so it must not outlive the time the slot is
    // enabled.
    Engine::Localization::OnLanguageChanged().Remove(this);
}

void RewardPackSlot::SetPackType(SlotState state) {
    FindManager();
    // An unchanged state ends here. This also stops a loop: UpdateByState may call RefreshSlots,
    // which calls SetPackType again on this same slot.
    if (state == _mState) return;
    _mState = state;
    // A hidden slot just remembers its state; OnEnable draws it later.
    if (Object().IsActiveInHierarchy() && Manager) {
        DrawRefresh();
        _mRefreshTimer = 0;
        UpdateByState();
    }
}

void RewardPackSlot::DrawRefresh() {
    using Slots = RewardPackSlotsManager;
    // The panels are switched before the early returns below, so an empty slot still hides the
    // pack's parts.
    Show(PackOwnedPanel, _mState != SlotState::Empty);
    Show(NoPackPanel, _mState == SlotState::Empty);
    Show(Locked, _mState == SlotState::Locked);
    Show(RushBuy, _mState == SlotState::RushBuyable);
    Show(Open, _mState == SlotState::ReadyToOpen);
    if (_mState == SlotState::Empty || !Manager) return;
    const auto packName = Slots::FindSlotVirtualItemPackName(Slot);
    if (!packName) return;

    int tier = Slots::GetSlotTier(Slot);
    // A negative tier is reported and drawn as tier 0, so that the timer id below is built from a
    // usable number.
    if (tier < 0) {
        Metrics::GenericException(
            Engine::Format("RPS DrawRefresh slot:{0}, name:{1}, tier:{2}", Slot, *packName, tier));
        tier = 0;
    }
    const PackLook look = PackLookOf(Slots::GetPackTypeFromName(*packName));
    if (PackImage) PackImage->Color = look.Wrapper;
    if (PackStripe) PackStripe->Color = look.Stripe;
    if (LockedTime) {
        // The waiting time of a locked pack comes from the item its timer would be, looked up by
        // pack name and tier, because no timer has been given yet.
        const std::string timerId =
            Slots::PackItemName(Slots::kPackTimerEconomyNameWithTokens, *packName, tier);
        if (EconomyController::GetVirtualItemInfo(timerId)) {
            LockedTime->SetValue(GetCountdownString(EconomyController::GetDeliveryTime(timerId)));
        } else {
            LockedTime->SetValue("-");
            Metrics::GenericException("RewardPackSlot.DrawRefresh(): no item " + timerId);
        }
    }
    // The rush price belongs to the slot whose timer runs. The icon is set here and not on each
    // tick, as UpdateByState passes no icon.
    if (Slots::TimerSlot() == Slot) {
        if (const auto timer = Slots::FindTimerItem())
            ShowRushPrice(*timer, RushPrice.Get(), RushCurrencyIcon.Get());
    }
}

void RewardPackSlot::AnimatePackImage(std::string_view name) {
    if (PackImageAnimator) PackImageAnimator->Play(name);
}

void RewardPackSlot::Update() {
    // Unscaled time keeps the countdown going when the game's time is slowed or paused. With 0.3
    // left and a frame of 0.5 the timer falls to -0.2, so the slot is updated and the timer starts
    // again from 1.
    _mRefreshTimer -= Engine::Time::UnscaledDelta();
    if (_mRefreshTimer > 0) return;
    _mRefreshTimer = 1;
    UpdateByState();
}

void RewardPackSlot::UpdateByState() {
    using Slots = RewardPackSlotsManager;
    switch (_mState) {
        case SlotState::ReadyToOpen: AnimatePackImage("CardUnlocked"); break;
        case SlotState::Locked: AnimatePackImage("CardLocked"); break;
        case SlotState::RushBuyable: {
            AnimatePackImage("CardUnlocking");
            // The animation plays even if the manager now names another slot, but that slot's time
            // and price must not be written here.
            if (Slots::TimerSlot() != Slot) break;
            const auto timer = Slots::FindTimerItem();
            if (!timer) {
                Metrics::GenericException(
                    "RewardPackSlot.Update(): RewardPackSlotsManager."
                    "FindTimerItem() returned null.");
                Engine::Log::Error(
                    "Trying to refresh individual reward pack slot, but "
                    "RewardPackSlotsManager.FindTimerItem() returned null.");
                break;
            }
            const auto remaining = timer->RemainingDeliveryTime();
            if (UnlockTimer) UnlockTimer->SetValue(GetCountdownString(remaining));
            ShowRushPrice(*timer, RushPrice.Get());
            // At zero or below, the manager may turn the timer into a ready pack. If it can't yet,
            // this slot stays RushBuyable and asks again on the next tick.
            if (remaining.count() <= 0) Slots::RefreshSlots();
            break;
        }
        case SlotState::Empty: break;
    }
}

void RewardPackSlot::Pressed() {
    // The state last set decides which action a press starts; an empty slot ignores it.
    if (!Manager) return;
    switch (_mState) {
        case SlotState::Locked: Manager->LockedPackPressed(*this); break;
        case SlotState::RushBuyable: Manager->RushBuyablePackPressed(*this); break;
        case SlotState::ReadyToOpen: Manager->ReadyToOpenPackSlotIndexPressed(Slot); break;
        case SlotState::Empty: break;
    }
}

}  // namespace Economy
