#include "online/adverts/local/placeholder_advert.h"

#include <cmath>
#include <string>

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/navigator.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace Online {

ENGINE_TYPE(PlaceholderAdvert, Engine::Component)
    .Field("Countdown", &PlaceholderAdvert::Countdown)
    .Field("CloseButton", &PlaceholderAdvert::CloseButton)
    .Field("RewardNote", &PlaceholderAdvert::RewardNote);

namespace {

constexpr const char* kRewardComingTerm = "Adverts/RewardSoon";
constexpr const char* kRewardEarnedTerm = "Adverts/RewardEarned";

}  // namespace

void PlaceholderAdvert::Present(bool rewarded) {
    Object().SetActive(true);
    if (RewardNote) {
        RewardNote->Object().SetActive(rewarded);
        RewardNote->SetTerm(kRewardComingTerm);
    }
    if (CloseButton) CloseButton->SetActive(false);
    _shownSeconds = -1;
}

void PlaceholderAdvert::ShowCountdown(float remaining, bool closable) {
    ShowClose(closable);
    const int seconds = static_cast<int>(std::ceil(remaining));
    if (seconds == _shownSeconds || !Countdown) return;
    _shownSeconds = seconds;
    Countdown->SetValue(seconds > 0 ? std::to_string(seconds) : std::string());
    if (seconds <= 0 && RewardNote) RewardNote->SetTerm(kRewardEarnedTerm);
}

void PlaceholderAdvert::ShowClose(bool closable) {
    if (!CloseButton || CloseButton->IsActiveSelf() == closable) return;
    CloseButton->SetActive(closable);
    // The advert covers everything, and the way out is all that is left to do once it may be
    // closed: the mark of the pad and the keys goes there, rather than stay on the product's link.
    Engine::UI::Navigator& navigator = Engine::UI::Navigator::Instance();
    auto* close = CloseButton->GetComponent<Engine::UI::Button>();
    if (closable && close && navigator.IsMarking()) navigator.Focus(*close);
}

void PlaceholderAdvert::Hide() {
    Object().SetActive(false);
}

}  // namespace Online
