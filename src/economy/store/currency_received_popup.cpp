/*
 * Shows received amounts one at a time, using activation of its own object as the clock. The Show
 * overloads end in ShowOne, which fills in icon and text and activates the object; OnEnable then
 * starts the animation and a timer. When the timer ends, OnAnimationComplete hides the object and
 * passes the waiting pairs back to Show until none are left.
 */
#include "economy/store/currency_received_popup.h"

#include <limits>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/text/format.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"

namespace Economy {

ENGINE_TYPE(CurrencyReceivedPopup, Engine::Component)
    .Method("OnAnimationComplete", &CurrencyReceivedPopup::OnAnimationComplete)
    .Field("CurrencyIcon", &CurrencyReceivedPopup::CurrencyIcon)
    .Field("CurrencyAmount", &CurrencyReceivedPopup::CurrencyAmount, Engine::kRequired)
    .Field("PopupAnimator", &CurrencyReceivedPopup::PopupAnimator)
    .Field("ShowSeconds", &CurrencyReceivedPopup::ShowSeconds);

std::string CurrencyIconOf(const std::string& currencyID) {
    if (currencyID == "Cash") return "cash";
    if (currencyID == "Pucks") return "puck";
    if (currencyID == "Blueprints") return "blueprint";
    if (currencyID == "Training") return "whistle";
    if (currencyID == "Contracts") return "contract";
    if (currencyID == "Medical") return "medical";
    if (currencyID == "Strategy") return "strategy";
    if (currencyID == "Energy") return "energy";
    // The comparison is exact, case included, so any other id gets the coin.
    return "coin";
}

void CurrencyReceivedPopup::Show(std::vector<CurrencyPair>& pairs) {
    if (pairs.empty()) {
        Engine::Log::Error("This shouldn't be called with null/empty list");
        return;
    }
    const CurrencyPair first = pairs.front();
    // The caller's own list loses its first entry. With amounts 10, 20 and 30, 10 is shown now and
    // 20 and 30 replace whatever was waiting in _remaining.
    pairs.erase(pairs.begin());
    _remaining = pairs;
    ShowOne(first.Currency ? first.Currency->ID() : "", first.Amount);
}

void CurrencyReceivedPopup::Show(const CurrencyPair& pair) {
    if (!pair.Currency) {
        Engine::Log::Error("This shouldn't be called with null currency");
        return;
    }
    std::vector<CurrencyPair> one{pair};
    Show(one);
}

void CurrencyReceivedPopup::Show(const std::string& currencyID, std::int64_t amount) {
    // Leaves _remaining alone, so pairs already waiting follow once this amount is done.
    ShowOne(currencyID, amount);
}

void CurrencyReceivedPopup::ShowOne(const std::string& currencyID, std::int64_t amount) {
    if (CurrencyIcon) CurrencyIcon->Sprite = Engine::UI::Sprite::Find(CurrencyIconOf(currencyID));
    // Shown as a 32-bit amount, as the counters are.
    const auto shown = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(amount, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
    // An amount of 3,000,000,000 has been clamped to 2,147,483,647 by now; a bare cast could have
    // turned it negative.
    CurrencyAmount->SetValue("x" + Engine::FormatNumber(shown, "N0"));
    if (Object().IsActiveSelf()) {
        // Shown again: the timer starts over.
        OnDisable();
        // The old timer must be stopped before this starts another, or it could hide the new
        // amount early.
        OnEnable();
    }
    Object().SetActive(true);
}

void CurrencyReceivedPopup::OnEnable() {
    const float length = PopupAnimator && PopupAnimator->FirstClipLength() > 0
                             ? PopupAnimator->FirstClipLength()
                             : ShowSeconds;
    if (PopupAnimator) PopupAnimator->Play("Anim_IN");
    _timer = CallAfter(length, [this] { OnAnimationComplete(); });
}

void CurrencyReceivedPopup::OnDisable() {
    _timer.Stop();
}

void CurrencyReceivedPopup::OnAnimationComplete() {
    // Hiding comes first so that the next ShowOne finds the object inactive and starts it through
    // a normal activation.
    Object().SetActive(false);
    if (_remaining.empty()) return;
    std::vector<CurrencyPair> next = std::move(_remaining);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before Show
    // refills it with the tail.
    _remaining.clear();
    Show(next);
}

}  // namespace Economy
