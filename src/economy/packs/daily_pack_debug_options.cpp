// The debug console's ways to the daily packs' popups: a day passed, or a popup shown at once.

#include "economy/packs/daily_pack_popups.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "shell/debug/debug_options.h"
#include "shell/menus/menu_navigation.h"

namespace {

constexpr auto kCategory = "Adverts";
constexpr double kSecondsADay = 86400;

template <class Popup>
void ShowPopup() {
    auto* popup = Engine::Scenes::FindComponent<Popup>(Engine::Inactive::Include);
    auto* navigation = Engine::Scenes::FindComponent<MenuNavigation>();
    if (popup && navigation) navigation->PopupShow(&popup->Object());
}

const DebugOptions::Registration kDailyPackOptions({
    // The limiters and the hub then see tomorrow, as they would after a night's wait.
    {.category = kCategory,
     .name = "Next Day",
     .sort = 3,
     .press = [] { Engine::Time::ShiftCalendar(kSecondsADay); }},
    {.category = kCategory,
     .name = "Daily Special Pack",
     .sort = 3,
     .press = ShowPopup<DailySpecialPackPopup>},
    {.category = kCategory,
     .name = "Daily Bonus",
     .sort = 3,
     .press = ShowPopup<DailyBonusReadyPopup>},
});

}  // namespace
