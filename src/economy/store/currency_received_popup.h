#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/economy/currency.h"

namespace Engine {
class Animator;
}

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Economy {

/// Shows amounts of currency that have arrived, one after another, each for the length of its
/// animation.
class CurrencyReceivedPopup : public Engine::Component {
public:
    using CurrencyPair = Tolvane::Economy::Currency::CurrencyPair;

    Engine::Ref<Engine::UI::Image> CurrencyIcon;
    Engine::Ref<Engine::UI::Text> CurrencyAmount;
    Engine::Ref<Engine::Animator> PopupAnimator;
    /// Used when the animator has no clip.
    float ShowSeconds = 1.2f;

    /// Shows the first pair and keeps the rest of the list to show after it.
    void Show(std::vector<CurrencyPair>& pairs);
    void Show(std::vector<CurrencyPair>&& pairs) { Show(pairs); }
    void Show(const CurrencyPair& pair);
    void Show(const std::string& currencyID, std::int64_t amount);
    void OnAnimationComplete();

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowOne(const std::string& currencyID, std::int64_t amount);

    std::vector<CurrencyPair> _remaining;
    Engine::RoutineHandle _timer;
};

/// The icon of a currency by its id.
std::string CurrencyIconOf(const std::string& currencyID);

}  // namespace Economy
