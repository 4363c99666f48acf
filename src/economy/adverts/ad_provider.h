#pragma once

#include "engine/core/event.h"
#include "engine/core/per_application.h"

class AdvertisementPlacement;

/// Shows adverts. Its events are those of every provider, raised on the main thread.
class AdProvider {
public:
    enum class AdFinishResult { kFailedToShow, kShownNoReward, kShownWithReward };
    using StartEvent = Engine::Event<AdvertisementPlacement*>;
    using FinishEvent = Engine::Event<AdvertisementPlacement*, AdFinishResult>;

    /// An advert has covered the screen.
    static StartEvent& AdStarting() { return Engine::PerApplication<Events>().starting; }
    /// It has closed, or failed to show.
    static FinishEvent& AdFinishing() { return Engine::PerApplication<Events>().finishing; }

private:
    struct Events {
        StartEvent starting;
        FinishEvent finishing;
    };
};
