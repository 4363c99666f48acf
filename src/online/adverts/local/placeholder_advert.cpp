#include "online/adverts/local/placeholder_advert.h"

#include <cmath>
#include <string>

#include "engine/core/type_table.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"

namespace Online {

ENGINE_TYPE(PlaceholderAdvert, Engine::Component)
    .Field("Countdown", &PlaceholderAdvert::Countdown)
    .Field("CloseButton", &PlaceholderAdvert::CloseButton)
    .Field("RewardNote", &PlaceholderAdvert::RewardNote);

void PlaceholderAdvert::Present(bool rewarded) {
    Object().SetActive(true);
    if (RewardNote) RewardNote->SetActive(rewarded);
    _shownSeconds = -1;
}

void PlaceholderAdvert::ShowCountdown(float remaining, bool closable) {
    if (CloseButton) CloseButton->SetActive(closable);
    const int seconds = static_cast<int>(std::ceil(remaining));
    if (seconds == _shownSeconds || !Countdown) return;
    _shownSeconds = seconds;
    Countdown->SetValue(seconds > 0 ? std::to_string(seconds) : std::string());
}

void PlaceholderAdvert::Hide() {
    Object().SetActive(false);
}

}  // namespace Online
